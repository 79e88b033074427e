/*
 * Computes the check-in from values passed in and returns results without keeping any state: ticks
 * become day numbers, a cycle comes back advanced, and a clock time becomes a countdown.
 */
#include "economy/checkin/check_in_rules.h"

#include <algorithm>

#include "platform/device/device.h"

namespace check_in {

namespace {
constexpr int64_t kTicksPerDay = 864'000'000'000;
// {material, count} by day index, so day 4 at index 3 pays five of material 94.
constexpr Day_Reward kRewards[kDays] = {{91, 2}, {92, 2}, {93, 2}, {94, 5}, {92, 3}, {93, 3}, {95, 1}};

int64_t Day_Number(int64_t ticks) {
    // Whole days since year 1, rounding down for the (unused) negative counts.
    return ticks >= 0 ? ticks / kTicksPerDay : -((-ticks + kTicksPerDay - 1) / kTicksPerDay);
}

std::string Two(int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

Day_Reward Reward(int d) { return d >= 0 && d < kDays ? kRewards[d] : Day_Reward{}; }

int64_t Days_Between(int64_t last, int64_t now) { return Day_Number(now) - Day_Number(last); }

Cycle After_Claim(Cycle c) {
    const int d = c.next >= 0 && c.next < kDays ? c.next : 0;
    c.claimed[static_cast<size_t>(d)] = true;
    c.next = d + 1;
    // After index 6, next would be 7, so it wraps to 0 and the mark just set is cleared with the
    // rest.
    if (c.next > kDays - 1) {
        c.next = 0;
        c.claimed.fill(false);
    }
    return c;
}

int64_t Seconds_To_Midnight(const eh::LocalTime& now) {
    // Clamping keeps the result in range: 23:59:59 leaves 1, and a leap second of 60 counts as 59.
    const int64_t into_day = int64_t{std::clamp(now.hour, 0, 23)} * 3600 + std::clamp(now.minute, 0, 59) * 60 +
                             std::clamp(now.second, 0, 59);
    return 86400 - into_day;
}

std::string Clock_Text(int64_t seconds) {
    seconds = std::max<int64_t>(0, seconds);
    // Hours do not wrap, so a full day reads "24:00:00".
    return Two(seconds / 3600) + ":" + Two(seconds % 3600 / 60) + ":" + Two(seconds % 60);
}

}  // namespace check_in
