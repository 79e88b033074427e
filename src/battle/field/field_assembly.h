// The hunting ground of the lobby scene as the scene assembles it: the walled field (its
// "Arena" settings, as the battle scene's arena), the spawn areas of its "Spawners" section
// and the field's manager on the object the scene gives it (the lobby's hub, so that the
// lobby screen's stage arrows reach it):
//
//     "Spawners": {"north_west": {"at": [-12, 7], "size": [8, 6], "period": 3, "wave": 3}, ...}
//
// Each entry is one `EnemySpawner` named by its key, standing 5 above the ground at (x, z),
// its area `size` wide along x and z, a wave of `wave` monsters every `period` seconds.
#pragma once

namespace eh {
class Engine;
class GameObject;
class Settings;
}  // namespace eh
class Lobby_Enemey_Manager;

// `settings` is the scene's settings (its "Arena" and "Spawners" sections are read).
Lobby_Enemey_Manager& Assemble_Hunting_Field(eh::Engine& engine, const eh::Settings& settings, eh::GameObject& host);
