// The random side of a stage run's set-up, as pure rules over the draws: the consolation
// index of a missed equipment drop and the run's three rolls (the special material, drop 1
// and drop 2), made once when the run is set up.
#pragma once
#include <cstdint>
#include <functional>

#include "battle/run/dungeon_modes.h"

namespace run_drops {

// A uniform float in [0, 100], both ends included.
using Draw = std::function<float()>;
// The drop-bonus rule: a chance with the hero's item-drop bonus and the double-drop event.
using Bonus = std::function<float(float)>;

// The key a missed drop of key `n` at `percent` still gives: for i = 0 .. n-2, while no try
// has succeeded, a draw r; the try succeeds when i x percent >= r and gives n - i. Key n
// itself comes only from a draw of exactly 0; the result is at least 1 (1 for n below 2).
int32_t Get_Drop_Lower_Item(int32_t n, float percent, const Draw& draw);

struct Rolled {
    bool sp_material = false;     // the special material drops with the boss
    Run_Drop drop_1, drop_2;      // index 0: no drop
};

// The three rolls r1, r2, r3 (drawn first, in that order), then drop 1's consolation draws
// when its roll missed. `owned_2` is whether drop 2's item was owned when the run began: a
// charm already owned is never dropped again.
Rolled Roll(const Stage_Setup& setup, bool owned_2, const Bonus& bonus, const Draw& draw);

}  // namespace run_drops
