// Clock ticks: 100 ns units counted from 0001-01-01 00:00 on the proleptic Gregorian calendar.
#include <cstdint>

#include "platform/device/device.h"

namespace eh {

namespace {

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01, the origin of the day count below.
constexpr int64_t kDaysYear1To1970 = 719'162;

int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date; the 400-year cycle of 146097 days makes it exact for
// any year, before year 1 included.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = floor_div(y, 400);
    const int64_t yoe = y - era * 400;                                 // [0, 399]
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;  // [0, 365]
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;         // [0, 146096]
    return era * 146097 + doe - 719'468;
}

void civil_from_days(int64_t z, int& year, int& month, int& day) {
    z += 719'468;
    const int64_t era = floor_div(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(era * 400 + yoe + (month <= 2));
}

}  // namespace

int64_t ticks_from_local(const LocalTime& t) {
    // A month outside 1..12 carries into the year; days, hours and smaller units add linearly,
    // so 31 January + 1 day is 1 February.
    int64_t month0 = static_cast<int64_t>(t.month) - 1;
    int64_t year = t.year + floor_div(month0, 12);
    month0 -= floor_div(month0, 12) * 12;
    int64_t days = days_from_civil(year, month0 + 1, 1) + kDaysYear1To1970 + (t.day - 1);
    int64_t ms = (((days * 24 + t.hour) * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
    return ms * kTicksPerMillisecond;
}

LocalTime local_from_ticks(int64_t ticks) {
    LocalTime t;
    int64_t days = floor_div(ticks, kTicksPerDay);
    int64_t ms = (ticks - days * kTicksPerDay) / kTicksPerMillisecond;
    civil_from_days(days - kDaysYear1To1970, t.year, t.month, t.day);
    t.hour = static_cast<int>(ms / 3'600'000);
    t.minute = static_cast<int>(ms / 60'000 % 60);
    t.second = static_cast<int>(ms / 1000 % 60);
    t.millisecond = static_cast<int>(ms % 1000);
    // 0001-01-01 was a Monday.
    t.day_of_week = static_cast<int>((days % 7 + 7 + 1) % 7);
    t.utc_offset_minutes = 0;  // ticks carry no zone
    return t;
}

}  // namespace eh
