// The two fighting scenes: the lobby with its hunting ground, and the battle of a stage run.
#pragma once
#include "platform/engine/engine.h"

namespace emberhunt {

// "GAME_Lobby", so far: its scene kind, the effect spawner and number pools, and the
// placeholder that follows its settings.
void assemble_lobby(eh::Engine& engine);
// "GAME_M_1": its scene kind, the effect spawner and number pools, the walled arena and the
// hero with its joystick, auto-play and camera.
void assemble_battle(eh::Engine& engine);

}  // namespace emberhunt
