/*
 * Forwards each question or request to the current Player_Control, looked up on every call;
 * without one the questions answer false and the requests do nothing.
 */
#include "battle/monsters/monster_hero.h"

#include "battle/hero/Player_Control.h"

namespace {
Player_Control* Hero() { return Player_Control::instance.get(); }
}  // namespace

bool Hero_For_Monsters::IsDead() const {
    const Player_Control* p = Hero();
    return p && p->IsDead;
}

bool Hero_For_Monsters::Bool_Sp_Hp_Steel() const {
    const Player_Control* p = Hero();
    return p && p->Bool_Sp_Hp_Steel;
}

bool Hero_For_Monsters::BULLECT_SP_Bomb_ON(int n) const {
    const Player_Control* p = Hero();
    // The range test comes before the read, so an n outside 0..kHeroSpecials-1 answers false.
    return p && n >= 0 && n < kHeroSpecials && p->BULLECT_SP_Bomb_ON[static_cast<size_t>(n)];
}

void Hero_For_Monsters::Heal_Passive() {
    if (Player_Control* p = Hero()) p->Heal_Passive();
}

void Hero_For_Monsters::Undead_Time(float seconds) {
    if (Player_Control* p = Hero()) p->Undead_Time(seconds);
}
