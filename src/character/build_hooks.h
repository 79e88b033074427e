// What the character build's panels ask of the layers above them after a purchase: the
// hero derives its numbers again, the quest counters count an ability, stat or skill level,
// and the stat sheet redraws. The lobby installs its implementation while it runs; the empty
// slot does nothing (with a log line), so a panel works in a scene without a hero.
#pragma once
#include "data/services/service.h"

class Build_Hooks : public Service<Build_Hooks> {
public:
    static constexpr const char* kServiceName = "build hooks";
    // An ability, skill or collection changed: the hero re-reads its stats.
    virtual void Change_Player_Ability() { Skipped("Change_Player_Ability"); }
    // One ability, stat or skill level bought (the quest counters).
    virtual void TRK_UPGRADE_Ability() { Skipped("TRK_UPGRADE_Ability"); }
    // The stat sheet of the information panel redraws.
    virtual void SetUI_Inven_Stat_Infor() { Skipped("SetUI_Inven_Stat_Infor"); }
};
