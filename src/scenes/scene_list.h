// Every scene of the game, registered by name with the function that assembles it.
#pragma once
#include "platform/engine/engine.h"

namespace emberhunt {

inline constexpr const char* kBootScene = "0_Logo";

void register_scenes(eh::Engine& engine);

}  // namespace emberhunt
