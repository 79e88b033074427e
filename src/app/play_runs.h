// Dungeon runs played from the command line (`--play MODE STAGE [--repeat N]`): each run
// loads the battle scene with the hand-off keys written as the lobby writes them, the hero
// fights in the automatic mode, the battle's tutorial is closed as a player would close it,
// and the run ends as the game ends it (the payout after the clear banner; the defeat panel's
// exit, which saves its red dot). One JSON line per run on stdout:
//
//   {"run":1,"mode":1,"stage":1,"outcome":"clear","seconds":41.5,"kills":6,"gold":120,
//    "experience":35,"materials":{"3":1},"items":[{"type":1,"index":2,"new":true}]}
//
// gold, experience, materials and items are what the run paid into the record (nothing for a
// defeat). A ticketed mode with no ticket left prints "no_ticket" and ends the runs.
#pragma once
#include <string>

#include "app/options.h"

class GameScript_Battle;
namespace eh {
class Engine;
class Presenter;
}  // namespace eh

namespace emberhunt {

// The runs after the boot scene's first frame. Returns the exit code: 0 when the runs
// finished (whatever their outcome), 2 when the mode or stage does not exist.
int play_runs(eh::Engine& engine, eh::Presenter& presenter, const Options& options);

// One run's line (the JSON above), from the run controller of a finished run.
std::string run_line(int run, const GameScript_Battle& battle);

}  // namespace emberhunt
