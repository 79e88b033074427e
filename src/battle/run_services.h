// What only the stage run's controller (`GameScript_Battle`) takes from the fighting objects
// of the battle scene: the boss's equipment drops at its place, the treasure-chest boss's
// time running out (the run is won with its damage total) and the damage of each blow that
// lands on that chest. The run controller installs its implementation when it wakes and
// removes it when it goes; with none installed each report does nothing.
//
// The gains and the kill and boss reports that the lobby takes in its hunting ground go
// through `LobbyServices` in a stage run too: the run controller serves them, booking them
// into the run's tallies. Whom a monster reports to follows `State_Main::State_Scene` (see
// battle/monsters/enemy_reports.h).
#pragma once
#include "data/services/service.h"
#include "platform/core/math.h"

class BattleRunServices : public Service<BattleRunServices> {
public:
    static constexpr const char* kServiceName = "stage run services";

    // Right after the boss's kill: the run's equipment drops at its place.
    virtual void Drop_Equipment_Items(eh::Vec3 /*position*/) { Skipped("Drop_Equipment_Items"); }
    // The treasure-chest boss's time ran out: the run is won with its damage total.
    virtual void toclear_boss_chestking() { Skipped("toclear_boss_chestking"); }
    // Each blow that lands on the treasure-chest boss.
    virtual void Get_Dam_M5(int /*damage*/) { Skipped("Get_Dam_M5"); }
};
