// The hero's hit objects as shipped data: assets/battle/shots.json, "templates", each a named
// template registered with the engine when a fighting scene is assembled, so the spawner's
// lists (the hero's shot `OB_MELEE`, later the skills and specials) and the hero's sword
// circles name them like any other template.
//
// An entry is one object of a kind, with the keys of its kind:
//   every kind  "kind", "look" (an effect template drawn as its look), "radius" (its trigger
//               sphere), "remove_after" (seconds; 0: only contacts remove it), "hit" (the
//               template of its hit effect or explosion)
//   "shot"      (`Bim_New`) "speed" (the launch force), "mass", "gravity", "drag", "melee",
//               "explosion", "fixed_damage" (a whole number: the fixed damage it always deals),
//               "hold_collider" (seconds its collider stays off after it is made)
//   "spread"    (`Bim_Shotgun`) "damage_up", "knock_power", "delay" (seconds between
//               releases; absent: all fly together), "children": shots, each with "at"
//               ([x, y, z] from the spread) and "turn" (degrees about the vertical)
//   "bomb"      (`Bomb`) nothing more
//   "throw"     (`Bomb_Throw`) "speed", "mass", "gravity", "drag", "fuse" (seconds, 2),
//               "explode_on_enemy", "lands" (a solid ball that rests on the ground)
//   "sword"     (`Elemental_Sword`) "elements" (of "fire", "ice", "electric", "dark"),
//               "orbit" (the blade's distance from the centre), "height", "spin" (degrees a
//               second about the vertical)
// A shot hears monsters, the ground and the walls; the others hear monsters only. A key the
// kind does not know, a value of the wrong type or range, and a "look" or "hit" naming no
// template are setting errors of the file (start-up stops).
#pragma once
#include <string>
#include <vector>

namespace eh {
class Engine;
class Settings;
}  // namespace eh

namespace shot_templates {

inline constexpr const char* kFile = "battle/shots.json";

// Registers every entry of `templates` (a reader over an object of name: entry) that reads;
// each one that does not is a setting error. Returns whether all read. The effect templates
// (the looks) must be registered first.
bool Register(eh::Engine& engine, const eh::Settings& templates);
// The shipped file's templates.
bool Register_Shipped(eh::Engine& engine);
// The names registered so far, in name order.
std::vector<std::string> Names();

}  // namespace shot_templates
