// The check-in's rules: what each day pays, the calendar-day test on local tick counts, the
// week of claims and the time to the next local midnight.
#include <gtest/gtest.h>

#include "economy/checkin/check_in_rules.h"
#include "platform/device/device.h"

namespace {

int64_t At(int y, int mo, int d, int h, int mi, int s = 0) {
    eh::LocalTime t;
    t.year = y;
    t.month = mo;
    t.day = d;
    t.hour = h;
    t.minute = mi;
    t.second = s;
    return eh::ticks_from_local(t);
}

TEST(CheckInRules, EachDayOfTheWeekPaysItsMaterial) {
    struct Case {
        int d, material, count;
    } cases[] = {{0, 91, 2}, {1, 92, 2}, {2, 93, 2}, {3, 94, 5}, {4, 92, 3}, {5, 93, 3}, {6, 95, 1}, {7, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(check_in::Reward(c.d).material, c.material) << c.d;
        EXPECT_EQ(check_in::Reward(c.d).count, c.count) << c.d;
    }
}

TEST(CheckInRules, DaysCountByTheCalendarDateNotByTwentyFourHours) {
    struct Case {
        int64_t last, now, days;
    } cases[] = {
        {At(2026, 3, 2, 23, 59), At(2026, 3, 3, 0, 1), 1},  // two minutes, a new date
        {At(2026, 3, 2, 0, 0), At(2026, 3, 2, 23, 59, 59), 0},
        {At(2026, 2, 28, 12, 0), At(2026, 3, 3, 8, 0), 3},  // across the month's end
        {At(2026, 12, 31, 22, 0), At(2027, 1, 1, 1, 0), 1},
        {At(2026, 3, 3, 0, 1), At(2026, 3, 2, 23, 59), -1},  // the clock set back
    };
    for (const Case& c : cases) EXPECT_EQ(check_in::Days_Between(c.last, c.now), c.days);
}

TEST(CheckInRules, TheWeekMarksEachClaimAndDaySevenStartsItAgain) {
    check_in::Cycle c;
    c = check_in::After_Claim(c);
    EXPECT_TRUE(c.claimed[0]);
    EXPECT_EQ(c.next, 1);
    for (int d = 1; d < 6; ++d) c = check_in::After_Claim(c);
    EXPECT_EQ(c.next, 6);
    EXPECT_TRUE(c.claimed[5]);
    c = check_in::After_Claim(c);  // day 7
    EXPECT_EQ(c.next, 0);
    for (bool mark : c.claimed) EXPECT_FALSE(mark);
    // An edited day index outside the week counts as day 1.
    check_in::Cycle odd;
    odd.next = 12;
    odd = check_in::After_Claim(odd);
    EXPECT_TRUE(odd.claimed[0]);
    EXPECT_EQ(odd.next, 1);
}

TEST(CheckInRules, TheTimeLeftRunsToTheNextLocalMidnight) {
    eh::LocalTime t;
    struct Case {
        int h, m, s;
        int64_t left;
        const char* text;
    } cases[] = {{23, 59, 59, 1, "00:00:01"}, {12, 0, 0, 43200, "12:00:00"}, {0, 0, 0, 86400, "24:00:00"},
                 {8, 54, 10, 54350, "15:05:50"}};
    for (const Case& c : cases) {
        t.hour = c.h;
        t.minute = c.m;
        t.second = c.s;
        EXPECT_EQ(check_in::Seconds_To_Midnight(t), c.left);
        EXPECT_EQ(check_in::Clock_Text(check_in::Seconds_To_Midnight(t)), c.text);
    }
}

}  // namespace
