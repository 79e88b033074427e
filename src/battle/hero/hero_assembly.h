// The hero of a fighting scene as the scene assembles it: the hero's object ("Player",
// tagged "Player") with its character controller, look (picture "hero"), controller, its
// child points ("PlayerTarget", "ItemBox_Player", "Player_Pos", the body, boss, muzzle and
// ping points), its blob shadow, range ring, undead glow, the glows of its conditions, buffs
// and potions, target detector and pickup volume;
// beside it the start point (`Pos_Manager`), the auto-play, the target marker, the camera rig
// with the world camera and the camera shaker, and the on-screen joystick under its interface
// camera. Its settings are the scene's "Hero" and "Touch_Joystick" sections:
//
//     "Hero": {"start": [0, 0, 0], "detector_radius": 4, "pickup_radius": 1.2, "pet": 1},
//
// ("pet": the scene's own pet, shown while the hero wears none; 0 or absent: none). The
// hero's look rig and its allies come with it (battle/allies/ally_assembly.h).
//     "Touch_Joystick": {"placementSnap": 1, "tapZone": [0, 0, 7, 6]}
#pragma once

namespace eh {
class Engine;
class GameObject;
class Settings;
}  // namespace eh
class Player_Control;

// Names of what the assembly makes, for the scenes and the tests.
namespace hero_names {
inline constexpr const char* Hero = "Player";
inline constexpr const char* Joystick_Root = "UI_Joystick";
inline constexpr const char* Joystick = "UI_Joystick/Camera_UI/Touch_Joystick";
inline constexpr const char* Start = "Pos_Manager/Pos_Player_Start";
}  // namespace hero_names

// The glows under the hero of its conditions, buffs and running potions (hero_glows.cpp),
// all off until the hero shows them.
void Build_Hero_Glows(eh::GameObject& hero_object, Player_Control& hero);

// `settings` is the scene's settings (its "Hero" and "Touch_Joystick" sections are read).
Player_Control& Assemble_Hero(eh::Engine& engine, const eh::Settings& settings);
