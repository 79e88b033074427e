/*
 * Turns a tick count into text and back. Writing uses one fixed layout; reading trims spaces,
 * tries that layout first, then picks the bare numbers out of the text and orders them by culture.
 * Both readers end in checked_ticks, so an impossible date gives no value.
 */
#include "data/clock/save_time_text.h"

#include <charconv>
#include <cstdio>
#include <vector>

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

// A broken-down time is accepted only when it names a real moment (no 31 April, no 25:00).
std::optional<int64_t> checked_ticks(int year, int month, int day, int hour, int minute, int second, int64_t fraction) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    eh::LocalTime t;
    t.year = year;
    t.month = month;
    t.day = day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    int64_t ticks = eh::ticks_from_local(t);
    eh::LocalTime back = eh::local_from_ticks(ticks);
    // Day 31 passes the range test in any month, so the date goes to ticks and back; one that
    // returns as another day is refused.
    if (back.year != year || back.month != month || back.day != day) return std::nullopt;
    return ticks + fraction;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::optional<int64_t> parse_fixed(std::string_view s) {
    // yyyy-MM-ddTHH:mm:ss[.f{1,7}]
    auto num = [&](size_t at, size_t len, int& out) {
        if (at + len > s.size()) return false;
        for (size_t i = at; i < at + len; ++i)
            if (!is_digit(s[i])) return false;
        std::from_chars(s.data() + at, s.data() + at + len, out);
        return true;
    };
    int y, mo, d, h, mi, se;
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return std::nullopt;
    if (!num(0, 4, y) || !num(5, 2, mo) || !num(8, 2, d) || !num(11, 2, h) || !num(14, 2, mi) || !num(17, 2, se))
        return std::nullopt;
    int64_t fraction = 0;
    if (s.size() > 19) {
        // Length 20 is a dot with no digit after it, and 27 is the 19 fixed characters, the dot
        // and seven digits.
        if (s[19] != '.' || s.size() == 20 || s.size() > 27) return std::nullopt;
        // The first fraction digit is worth 1,000,000 ticks and each next one a tenth of that, so
        // ".25" gives 2,000,000 + 500,000 ticks, a quarter of a second.
        int64_t scale = 1'000'000;
        for (size_t i = 20; i < s.size(); ++i, scale /= 10) {
            if (!is_digit(s[i])) return std::nullopt;
            fraction += (s[i] - '0') * scale;
        }
    }
    return checked_ticks(y, mo, d, h, mi, se, fraction);
}

// The culture's general form: six numbers (date then time) and maybe an AM/PM marker.
std::optional<int64_t> parse_culture(std::string_view s, const eh::NumberCulture& culture) {
    std::vector<std::string_view> numbers;
    bool am = false, pm = false;
    size_t i = 0;
    while (i < s.size()) {
        if (is_digit(s[i])) {
            size_t j = i;
            while (j < s.size() && is_digit(s[j])) ++j;
            numbers.push_back(s.substr(i, j - i));
            i = j;
            continue;
        }
        std::string_view rest = s.substr(i);
        for (std::string_view m : {"AM", "am", "\xEC\x98\xA4\xEC\xA0\x84", "\xE5\x8D\x88\xE5\x89\x8D", "\xE4\xB8\x8A\xE5\x8D\x88"})
            if (rest.starts_with(m)) am = true;
        for (std::string_view m : {"PM", "pm", "\xEC\x98\xA4\xED\x9B\x84", "\xE5\x8D\x88\xE5\xBE\x8C", "\xE4\xB8\x8B\xE5\x8D\x88"})
            if (rest.starts_with(m)) pm = true;
        ++i;
    }
    if (numbers.size() < 5 || numbers.size() > 7) return std::nullopt;
    std::vector<int> v;
    for (auto n : numbers) {
        // Four digits at most keeps the conversion within int and refuses longer digit runs, which
        // cannot be a date part.
        if (n.size() > 4) return std::nullopt;
        int x = 0;
        std::from_chars(n.data(), n.data() + n.size(), x);
        v.push_back(x);
    }
    if (v.size() == 5) v.push_back(0);  // a form without seconds
    int y, mo, d;
    // A leading four-digit number is taken as the year whatever the culture. Otherwise 3/4/2026 is
    // 4 March under en-US and 3 April elsewhere.
    if (numbers[0].size() == 4) {
        y = v[0], mo = v[1], d = v[2];
    } else if (culture.name == "en-US" || culture.name.starts_with("en-US")) {
        mo = v[0], d = v[1], y = v[2];
    } else {
        d = v[0], mo = v[1], y = v[2];
    }
    int h = v[3];
    if (am || pm) {
        if (h < 1 || h > 12) return std::nullopt;
        // With a marker, 6 PM becomes 18, 12 PM stays 12 and 12 AM becomes 0.
        if (pm && h < 12) h += 12;
        if (am && h == 12) h = 0;
    }
    return checked_ticks(y, mo, d, h, v[4], v[5], 0);
}

}  // namespace

std::string FormatSaveTime(int64_t ticks) {
    eh::LocalTime t = eh::local_from_ticks(ticks);
    // The part below a second comes from the ticks themselves, which keeps the full seven digits.
    int64_t fraction = ticks % kTicksPerSecond;
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", t.year, t.month, t.day, t.hour, t.minute,
                  t.second, static_cast<long long>(fraction));
    return buf;
}

std::optional<int64_t> ParseSaveTime(std::string_view text, const eh::NumberCulture& culture) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // Text the fixed form refuses still gets a second try: "2026-01-31T18:05" is too short for it,
    // but reads below as five numbers with seconds 0.
    if (auto t = parse_fixed(text)) return t;
    return parse_culture(text, culture);
}
