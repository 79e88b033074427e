// The battle scene of a stage run (the lobby, with its hunting ground, is in lobby_scenes).
#pragma once
#include "platform/engine/engine.h"

namespace emberhunt {

// "GAME_M_1": its scene kind, the effect spawner and number pools, the roster's monster
// templates, the walled arena, the hero with its joystick, auto-play and camera, and the
// monsters its settings place.
void assemble_battle(eh::Engine& engine);

}  // namespace emberhunt
