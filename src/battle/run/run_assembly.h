// The stage run's part of the battle scene: the spawn points of the boss and its companions
// (the scene settings' "Run" section), the run's set-up (`Battle_Enemey_Manager`) and its
// controller (`GameScript_Battle`) on one object "Battle_Run", and the battle screen
// (ui/screens/GAME_M_1.json) bound to both under `canvas`.
#pragma once

namespace eh {
class Engine;
class GameObject;
class Settings;
}  // namespace eh

// "Run": {"boss": [x, z], "enemies": [[x, z], ...]} (at most five companions' points).
void Assemble_Dungeon_Run(eh::Engine& engine, eh::GameObject& canvas, const eh::Settings& run);
