// The check made on every record that comes out of the store (local load, cloud restore,
// upgrade): it is brought back to the shape its constructor gives, keeping what was stored.
//
//   - an array that was null or shorter than constructed is extended with 0 / false after
//     the stored entries; a longer one is kept as stored;
//   - an equipped key of an always-worn kind that reads 0 or less becomes 1;
//   - a count or currency below 0 (or a NaN gold) becomes 0;
//   - a pre-rolled cursor outside 0..100 is set to 100, so the next roll refills the table.
#pragma once
#include <string_view>
#include <vector>

#include "data/record/game_data.h"

// The members it changed, for the log.
std::vector<std::string_view> CheckRecord(GameData& record);
