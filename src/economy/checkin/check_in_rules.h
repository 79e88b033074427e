// The seven-day check-in's rules as plain functions: the reward of each day, the
// calendar-day test on the device's local clock, the cycle of claimed days and the time
// left to the next local midnight.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace eh {
struct LocalTime;
}

namespace check_in {

inline constexpr int kDays = 7;

struct Day_Reward {
    int32_t material = 0, count = 0;
};
// The reward of day index d (0..6); nothing for any other d.
Day_Reward Reward(int d);

// Whole calendar days from the local date of `last` to the local date of `now` (both tick
// counts of local time, 100 ns since year 1): the times of day play no part, so 23:59 and
// 00:01 of the next day are one day apart. Negative when `now` lies on an earlier date.
int64_t Days_Between(int64_t last, int64_t now);

// The week of claims: which days of the cycle are marked and which one is next.
struct Cycle {
    std::array<bool, kDays> claimed{};
    int next = 0;  // 0..6
};
// Marks the next day; after day 7 the cycle starts again at day 1 with no marks.
// A next index outside 0..6 (an edited record) counts as day 1.
Cycle After_Claim(Cycle c);

// Seconds from `now` to the next local midnight (1..86400).
int64_t Seconds_To_Midnight(const eh::LocalTime& now);
// "hh:mm:ss" of a number of seconds (two digits each).
std::string Clock_Text(int64_t seconds);

}  // namespace check_in
