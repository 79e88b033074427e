// What the hero's hit objects share: the conditions a contact inflicts, and the copies they
// spawn armed with their packet (an explosion, a hit effect).
#pragma once
#include <array>
#include <string>

#include "data/game_types.h"
#include "platform/core/math.h"

namespace eh {
class Engine;
class GameObject;
}  // namespace eh

// The conditions a hit object inflicts, by `ConditionIndex`.
using Shot_Conditions = std::array<bool, condition_index::kCount>;

namespace shot_contact {

// Switches condition `index` on; an index outside 0..9 changes nothing.
void Switch_On(Shot_Conditions& on, int index);
// "Condition_Hit" {i, the rules' duration of i} to `monster` for each condition on, in rising i.
void Send_Conditions(eh::GameObject& monster, const Shot_Conditions& on);
// "Set_Sp_On"(i) to `to` for each condition on, in rising i.
void Pass_Conditions(eh::GameObject& to, const Shot_Conditions& on);
// A copy of template `name` at `position` with `rotation`; null for an empty or unknown name.
eh::GameObject* Spawn(eh::Engine& engine, const std::string& name, eh::Vec3 position, eh::Quat rotation);
// The same copy sent "Set_Damage"(packet).
eh::GameObject* Spawn_Armed(eh::Engine& engine, const std::string& name, eh::Vec3 position, eh::Quat rotation,
                            const DamagePacket& packet);

}  // namespace shot_contact
