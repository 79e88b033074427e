// What the fighting objects of the battle scene report to the stage run's controller
// (`GameScript_Battle`): a monster's gold and experience into the run's tallies, its kill,
// the boss's kill with its equipment drops, the boss's time running out and the damage
// dealt to the treasure-chest boss. The run controller installs its implementation when it
// wakes and removes it when it goes; with none installed each report does nothing.
//
// The lobby's hunting ground reports the same events to the lobby (`LobbyServices`) and
// its field (`HuntingFieldServices`); which one a monster means follows
// `State_Main::State_Scene` (see battle/monsters/enemy_reports.h).
#pragma once
#include "data/services/service.h"
#include "platform/core/math.h"

class BattleRunServices : public Service<BattleRunServices> {
public:
    static constexpr const char* kServiceName = "stage run services";

    // `GET_GOLD` += amount.
    virtual void Get_Gold(int /*amount*/) { Skipped("Get_Gold"); }
    // `GET_EXP` += the amount scaled to the hero's level.
    virtual void Get_Exp(int /*amount*/) { Skipped("Get_Exp"); }
    // A normal monster died.
    virtual void tokill_enemy(int /*monster*/) { Skipped("tokill_enemy"); }
    // The boss died: its companions die too and the stage is cleared.
    virtual void tokill_boss(int /*monster*/) { Skipped("tokill_boss"); }
    // Right after the boss's kill: the run's equipment drops at its place.
    virtual void Drop_Equipment_Items(eh::Vec3 /*position*/) { Skipped("Drop_Equipment_Items"); }
    // A boss's time ran out: the run is lost.
    virtual void tofail_boss() { Skipped("tofail_boss"); }
    // The treasure-chest boss's time ran out: the run is won with its damage total.
    virtual void toclear_boss_chestking() { Skipped("toclear_boss_chestking"); }
    // Each blow that lands on the treasure-chest boss.
    virtual void Get_Dam_M5(int /*damage*/) { Skipped("Get_Dam_M5"); }
};
