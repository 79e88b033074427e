// The next number of the record's pre-rolled table, for rolls that must come out the same
// after the game is closed and reopened.
#pragma once

namespace rules {

// A number in [0, 100] from the pre-rolled table (which refills, and saves, every 100 rolls).
float Next_Pre_Rolled();

}  // namespace rules
