// The battle scene of a stage run (the lobby, with its hunting ground, is in lobby_scenes).
#pragma once
#include "platform/engine/engine.h"

namespace emberhunt {

// "GAME_M_1": its scene kind, the effect spawner and number pools, the walled arena and the
// hero with its joystick, auto-play and camera.
void assemble_battle(eh::Engine& engine);

}  // namespace emberhunt
