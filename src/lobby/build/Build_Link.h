// What the character build's panels ask of the lobby after a purchase (`Build_Hooks`): the
// hero re-reads its stats, the quest counters count the level, the stat sheet redraws. A
// component of the lobby scene that installs itself while it lives.
#pragma once
#include "character/build_hooks.h"
#include "platform/engine/component.h"

class Build_Link : public eh::Component, public Build_Hooks {
public:
    void awake() override;
    void on_destroy() override;

    void Change_Player_Ability() override;
    void TRK_UPGRADE_Ability() override;
    void SetUI_Inven_Stat_Infor() override;
};
