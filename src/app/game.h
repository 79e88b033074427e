// One run of the game: stores, device, engine, scenes, then the frames.
#pragma once
#include "app/options.h"

namespace emberhunt {

// Exit codes: 0 done, 2 bad command line or data directory, 3 the game data failed to load.
int run_game(const Options& options);

}  // namespace emberhunt
