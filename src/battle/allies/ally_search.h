// The search the allies share (the drones' and the sword soul's aim, the pet): the nearest
// object tagged "Enemy" within `range` of `from` (inclusive) whose monster controller is
// awake and not dead; the first in creation order wins a tie.
#pragma once
#include "platform/core/math.h"

namespace eh {
class Engine;
class GameObject;
class Transform;
}  // namespace eh

namespace allies {

eh::GameObject* Nearest_Living_Monster(const eh::Engine& engine, eh::Vec3 from, float range);
// Whether `monster` carries a monster controller in the dead state.
bool Is_Dead(const eh::GameObject& monster);
// Turns `turret` toward `point` kept at the turret's own height (a level turn).
void Level_Look(eh::Transform& turret, eh::Vec3 point);
// Whether the fight is frozen (`State_Main::game_state` not 0).
bool Frozen();

}  // namespace allies
