// What a monster reads of the hero and asks of it, beside the aim point it chases (the
// scene object named "PlayerTarget"): whether the hero is dead (monsters then stand still),
// its kill-heal and bomb specials, and the kill heal and undead period its deaths grant.
//
// The empty slot is the fighting scene's own hero: each body reads or calls
// `Player_Control::instance` (a scene without a hero counts as one whose hero lives without
// specials). A test installs a stand-in of its own.
#pragma once
#include "data/services/service.h"

class Hero_For_Monsters : public Service<Hero_For_Monsters> {
public:
    static constexpr const char* kServiceName = "hero for monsters";

    // `Player_Control::IsDead`.
    virtual bool IsDead() const;
    // `Player_Control::Bool_Sp_Hp_Steel`: a kill heals the hero.
    virtual bool Bool_Sp_Hp_Steel() const;
    // `Player_Control::BULLECT_SP_Bomb_ON`[n], bomb special n = 1..6.
    virtual bool BULLECT_SP_Bomb_ON(int n) const;
    // `Player_Control::Heal_Passive`: the kill heal.
    virtual void Heal_Passive();
    // `Player_Control::Undead_Time`: an undead period (a boss's death: 3 s).
    virtual void Undead_Time(float seconds);
};
