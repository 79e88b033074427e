// One run of the game: stores, device, engine, scenes, then the frames.
#pragma once
#include "app/options.h"

namespace emberhunt {

// Exit codes: 0 done, 2 bad command line, data directory or assets folder, 3 the game data
// failed to load (a broken table, a missing, mistyped or out-of-range setting).
int run_game(const Options& options);

}  // namespace emberhunt
