// The companions a fighting scene's hero carries, and the hero's look rig.
//
// Allies: the three elemental drones under the hero (in the weapon-special slots 11..13, off
// until the worn sword has their special), each with its aim and its shot ("shot_drone_fire"
// ...), naming the condition of its element for its shots; the sword soul under the hero with
// one model per sword soul of the table; the pet, which walks beside the hero on the
// navigation (off while no pet is worn), its shot "shot_pet" and its skill, a snare round the
// hero that slows the monsters in it ("pet_skill"). The templates of the two turrets are registered
// beside them ("ally_tower", "ally_tower_enemy") for a stage to stand up, and the sword
// soul's buff volume ("ally_buff_volume"), which fills the spawner's `OB_BUFF_SKILL` when its
// shipped lists leave it empty.
//
// The look: weapons, glow tiers, shields, wings and the skin's badge, one model per key of
// each table (the item's picture in its rarity colour), switched by the hero's stat load.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/component.h"

namespace eh {
class Engine;
class GameObject;
}  // namespace eh
class Player_Control;

namespace ally_names {
inline constexpr const char* Pet = "Pet";
inline constexpr const char* Pet_Follow = "Pet_Follow";
inline constexpr const char* Pet_Skill = "pet_skill";
inline constexpr const char* Tower = "ally_tower";
inline constexpr const char* Tower_Enemy = "ally_tower_enemy";
inline constexpr const char* Sword_Soul = "OB_SWORDSOUL";
inline constexpr const char* Buff_Volume = "ally_buff_volume";
}  // namespace ally_names

// The model lists of the look rig and the sword soul, one model per key of a table, made once
// the tables have loaded (they load when the scene starts, after it is assembled): the hero's
// first stat load fills them.
class Look_Models : public eh::Component {
public:
    std::vector<std::function<void()>> pending;
    void Fill();
};

void Assemble_Allies(eh::Engine& engine, eh::GameObject& hero_object, Player_Control& hero);
void Assemble_Hero_Look(eh::GameObject& hero_object, Player_Control& hero);
