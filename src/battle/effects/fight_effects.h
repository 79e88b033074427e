// The effect spawner and the number pools of a fighting scene (the lobby and the battle):
// the shipped effect templates registered, the spawner with its shipped lists, the pools
// with their shipped number templates, the slash sound. The scene assembler calls it; they
// wake with the scene, the pools filling themselves then.
#pragma once

namespace eh {
class Engine;
}
class ItemManager;

// Returns the scene's spawner (it becomes `ItemManager::instance` when the scene wakes).
ItemManager& Assemble_Fight_Effects(eh::Engine& engine);
