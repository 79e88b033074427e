// The one place that decides whom a monster reports to, by `State_Main::State_Scene`:
// - Lobby (the hunting ground): the lobby controller (`LobbyServices`) and the field
//   (`HuntingFieldServices`);
// - Battle (a stage run): the run controller, through the same `LobbyServices` (which it
//   serves there, booking into the run's tallies) and `BattleRunServices`;
// - any other scene kind: nobody.
#pragma once
#include "platform/core/math.h"

namespace enemy_reports {

// A death that pays (not a copy): gold and experience, then in the hunting ground the
// field's equipment and material drops at the monster's place.
void Pay(int gold, int exp, bool boss, eh::Vec3 position);
// A normal monster's kill.
void Kill_Enemy(int monster);
// A boss's kill; in a stage run followed by the run's equipment drops at its place.
void Kill_Boss(int monster, eh::Vec3 position);
// A boss's time ran out (the treasure-chest boss of a stage run wins it instead).
void Boss_Time_Out(bool chest);
// A blow that landed on the treasure-chest boss (stage runs only).
void Chest_Damage(int damage);

}  // namespace enemy_reports
