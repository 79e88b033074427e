/*
 * Checks the device layer from the bottom up: conversion between calendar time and ticks, the
 * scripted clock, the filter for web addresses, the reading of locale names, then the desktop
 * device built on these, and last the facade that hands out the installed device. The desktop
 * tests steer the real process environment (locale variables, TZ, PATH) through ScopedEnv and keep
 * device files in temporary folders. Variables must be set before the device is made or used, and
 * ScopedEnv must outlive the checks that depend on them.
 */
#include "platform/device/device.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/locale.h"
#include "support/temp_dir.h"

namespace eh {
namespace {

// A tick is 100 ns, so a day is 24 * 3600 * 10,000,000 ticks.
constexpr int64_t kTicksPerDay = 864'000'000'000;

// Fields are stored as given, with no range check, which lets the carry-over test pass month 13 or
// day 60. The weekday and the UTC offset keep their defaults.
LocalTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    LocalTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s, t.millisecond = ms;
    return t;
}

// Weekday and UTC offset are left out, since times built by at() do not set them. Tests that care
// compare those two on their own.
void expect_same_time(const LocalTime& a, const LocalTime& b) {
    EXPECT_EQ(a.year, b.year);
    EXPECT_EQ(a.month, b.month);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.hour, b.hour);
    EXPECT_EQ(a.minute, b.minute);
    EXPECT_EQ(a.second, b.second);
    EXPECT_EQ(a.millisecond, b.millisecond);
}

TEST(Ticks, KnownDates) {
    struct Case {
        LocalTime time;
        int64_t ticks;
        int day_of_week;
    };
    // Ticks count from midnight of 1 January of year 1, and weekdays from Sunday as 0: that first
    // day is a Monday, 1, and 1 January 1970 a Thursday, 4. The rows sit around leap rules (1900
    // has no 29 February, 2000 has one) and at both ends of the range. A time of 999 ms ends in
    // 9,990,000 ticks, as LocalTime holds nothing finer than a millisecond.
    const Case cases[] = {
        {at(1, 1, 1), 0, 1},
        {at(1900, 3, 1, 6, 30), 599'317'290'000'000'000, 4},
        {at(1970, 1, 1), 621'355'968'000'000'000, 4},
        {at(2000, 2, 29, 23, 59, 59, 999), 630'874'655'999'990'000, 2},
        {at(2025, 1, 1), 638'712'864'000'000'000, 3},
        {at(2026, 1, 1), 639'028'224'000'000'000, 4},
        {at(9999, 12, 31, 23, 59, 59, 999), 3'155'378'975'999'990'000, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time.year);
        EXPECT_EQ(ticks_from_local(c.time), c.ticks);
        LocalTime back = local_from_ticks(c.ticks);
        expect_same_time(back, c.time);
        EXPECT_EQ(back.day_of_week, c.day_of_week);
    }
}

bool is_leap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }
// Months run from 1 to 12; anything else would read outside the table.
int days_in_month(int y, int m) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && is_leap(y) ? 29 : kDays[m - 1];
}

// Walks every day from year 1 to 9999: each is the calendar successor of the one before, and
// its ticks convert back.
TEST(Ticks, EveryDayFollowsTheCalendarAndConvertsBack) {
    // Day 0 is 1 January of year 1 and serves as the first predecessor, so the loop begins at day
    // 1.
    LocalTime prev = local_from_ticks(0);
    int64_t days = 1;
    for (;; ++days) {
        // Day n is read n milliseconds past its midnight, so the time of day varies along with the
        // date: day 3,652,058 is read at 01:00:52.058. The offset is a whole number of
        // milliseconds, without which the ticks could not convert back exactly.
        const int64_t ticks = days * kTicksPerDay + (days % 86'400'000) * 10'000;
        LocalTime t = local_from_ticks(ticks);
        if (t.year > 9999) break;
        LocalTime next = prev;
        if (++next.day > days_in_month(next.year, next.month)) {
            next.day = 1;
            if (++next.month > 12) next.month = 1, ++next.year;
        }
        // The expected date comes from the calendar rules above, independently of the conversion
        // under test. FAIL leaves the test at the first wrong day, so one error does not repeat
        // for millions of days.
        if (t.year != next.year || t.month != next.month || t.day != next.day ||
            t.day_of_week != (prev.day_of_week + 1) % 7 || ticks_from_local(t) != ticks) {
            FAIL() << "day " << days << " reads " << t.year << "-" << t.month << "-" << t.day;
        }
        prev = t;
    }
    // Counting from 0, this is the index of the first day of year 10000, and so the number of days
    // before it: 9999 * 365 plus 2424 leap days.
    EXPECT_EQ(days, 3'652'059);  // the days of years 1 to 9999
}

TEST(Ticks, FieldsOutsideTheirRangeCarryOver) {
    EXPECT_EQ(ticks_from_local(at(2025, 13, 1)), ticks_from_local(at(2026, 1, 1)));
    EXPECT_EQ(ticks_from_local(at(2026, 0, 1)), ticks_from_local(at(2025, 12, 1)));
    // Day 60 of January less its 31 days is 29 February, as 2024 is a leap year.
    EXPECT_EQ(ticks_from_local(at(2024, 1, 60)), ticks_from_local(at(2024, 2, 29)));
    // Hour 24 carries into the next day and second 60 into the next minute, both in one
    // conversion.
    EXPECT_EQ(ticks_from_local(at(2026, 1, 1, 24, 0, 60)), ticks_from_local(at(2026, 1, 2, 0, 1, 0)));
}

TEST(ScriptedDevice, ClockMovesAcrossDaysAndYearsAndKeepsItsZone) {
    ScriptedDevice d;
    d.now = at(2026, 12, 31, 23, 59, 30, 250);
    d.now.utc_offset_minutes = 540;
    d.advance_seconds(45);
    expect_same_time(d.now, at(2027, 1, 1, 0, 0, 15, 250));
    // 1 January 2027 is a Friday. The weekday was never set in this test, so the clock must work
    // it out when it moves.
    EXPECT_EQ(d.now.day_of_week, 5);
    EXPECT_EQ(d.now.utc_offset_minutes, 540);
    EXPECT_EQ(d.local_ticks(), ticks_from_local(at(2027, 1, 1, 0, 0, 15, 250)));
    // Going back 365 days reaches 1 January 2026, and one more the last day of 2025, a Wednesday.
    d.advance_seconds(-86'400 * 366);
    expect_same_time(d.now, at(2025, 12, 31, 0, 0, 15, 250));
    EXPECT_EQ(d.now.day_of_week, 3);
}

TEST(Urls, OnlyWebAddressesMayBeOpened) {
    // The scheme may be in either case, but must stand at the very start and be followed by two
    // slashes and a host. Spaces, control characters and bytes outside ASCII are refused anywhere;
    // a percent escape such as %20 is fine.
    const std::map<std::string, bool> cases{
        {"https://example.com/privacy", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/a?b=c#d", true},
        {"Http://x", true},
        {"https://example.com/a%20b", true},
        {"https://", false},
        {"http:///path", false},
        {"https:example.com", false},
        {"ftp://example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"", false},
        {"example.com", false},
        {"-https://example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {"https://ex\xC3\xA4mple.com", false},
    };
    for (const auto& [url, ok] : cases) EXPECT_EQ(is_web_url(url), ok) << url;

    ScriptedDevice d;
    EXPECT_TRUE(d.open_url("https://example.com/notice"));
    EXPECT_FALSE(d.open_url("file:///etc/passwd"));
    // A refused address leaves the last opened one in place.
    EXPECT_EQ(d.last_url, "https://example.com/notice");
}

TEST(Locale, LanguageRegionAndCulture) {
    const std::string nbsp = "\xC2\xA0";
    struct Case {
        const char* locale;
        const char* language;
        const char* region;
        std::string group, decimal;
    };
    // The encoding after the dot and the modifier after @ play no part. Chinese is split by
    // region: TW and HK give the traditional script, the other rows the simplified one. An unknown
    // language reads as English yet keeps its region, as xx_YY shows, while the numeric region 419
    // gives no country.
    const Case cases[] = {
        {"ko_KR.UTF-8", "Korean", "kr", ",", "."},
        {"ja_JP.eucJP", "Japanese", "jp", ",", "."},
        {"zh_TW.UTF-8", "ChineseTraditional", "tw", ",", "."},
        {"zh_HK", "ChineseTraditional", "hk", ",", "."},
        {"zh_CN.GB18030", "ChineseSimplified", "cn", ",", "."},
        {"zh_SG", "ChineseSimplified", "sg", ",", "."},
        {"zh", "ChineseSimplified", "", ",", "."},
        {"fr_FR@euro", "French", "fr", nbsp, ","},
        {"fr_CA.UTF-8", "French", "ca", nbsp, ","},
        {"es_ES.UTF-8", "Spanish", "es", ".", ","},
        {"de_DE.UTF-8", "German", "de", ".", ","},
        {"pt_BR.UTF-8", "Portuguese", "br", ".", ","},
        {"ru_RU.UTF-8", "Russian", "ru", nbsp, ","},
        {"en_US.UTF-8", "English", "us", ",", "."},
        {"en_GB", "English", "gb", ",", "."},
        {"sv_SE.UTF-8", "Swedish", "se", nbsp, ","},
        {"it_IT", "Italian", "it", ".", ","},
        {"de-AT", "German", "at", ".", ","},
        {"es_419", "Spanish", "", ".", ","},
        {"C", "English", "", ",", "."},
        {"C.UTF-8", "English", "", ",", "."},
        {"POSIX", "English", "", ",", "."},
        {"", "English", "", ",", "."},
        {"xx_YY", "English", "yy", ",", "."},
        {"garbage!", "English", "", ",", "."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(language_from_locale(c.locale), c.language);
        EXPECT_EQ(region_from_locale(c.locale), c.region);
        NumberCulture culture = culture_from_locale(c.locale);
        EXPECT_EQ(culture.group_separator, c.group);
        EXPECT_EQ(culture.decimal_separator, c.decimal);
    }
    // The culture's name joins language and region with a hyphen, or is the language alone where
    // no region is given. The C locale takes the name en-US.
    EXPECT_EQ(culture_from_locale("de_DE.UTF-8").name, "de-DE");
    EXPECT_EQ(culture_from_locale("ja").name, "ja");
    EXPECT_EQ(culture_from_locale("C").name, "en-US");
}

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        // Just the first call for a name saves the old value. A second one, as with LC_ALL below,
        // would otherwise save the test's own value and leave it behind. An empty optional records
        // that the variable was not set, which differs from being set to an empty string.
        if (!saved_.count(name)) {
            const char* old = std::getenv(name);
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
        // The C library keeps the zone it last read from TZ, so it must read the restored value
        // again.
        tzset();
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DesktopDevice, LocaleGivesLanguageCountryAndCultureAndOverridesWin) {
    test::TempDir dir;
    ScopedEnv env;
    // LC_ALL and LC_MESSAGES are removed because a value from the machine running the test would
    // go before LANG.
    env.set("LC_ALL", nullptr);
    env.set("LC_MESSAGES", nullptr);
    env.set("LC_NUMERIC", "de_DE.UTF-8");
    env.set("LANG", "ko_KR.UTF-8");
    auto device = make_desktop_device(dir.path(), "", "");
    EXPECT_EQ(device->system_language(), "Korean");
    EXPECT_EQ(device->network_country_code(), "kr");
    // The comma comes from the German LC_NUMERIC; the Korean LANG would give a point.
    EXPECT_EQ(device->number_culture().decimal_separator, ",");
    EXPECT_EQ(device->device_model(), "Desktop");
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    // rfind with position 0 can match at the start alone, so this is a prefix test.
    EXPECT_EQ(device->operating_system().rfind(u.sysname, 0), 0u) << device->operating_system();

    // LC_ALL goes before both LANG and LC_NUMERIC, so the grouping mark changes from the German
    // one to the French no-break space.
    env.set("LC_ALL", "fr_FR.UTF-8");
    device = make_desktop_device(dir.path(), "", "");
    EXPECT_EQ(device->system_language(), "French");
    EXPECT_EQ(device->network_country_code(), "fr");
    EXPECT_EQ(device->number_culture().group_separator, "\xC2\xA0");

    // The last two arguments are the language and country overrides, and they win even though
    // LC_ALL is still French. The language may also be given as a locale name, as in the zh_TW
    // case below.
    device = make_desktop_device(dir.path(), "Japanese", "gb");
    EXPECT_EQ(device->system_language(), "Japanese");
    EXPECT_EQ(device->network_country_code(), "gb");
    device = make_desktop_device(dir.path(), "zh_TW", "");
    EXPECT_EQ(device->system_language(), "ChineseTraditional");
}

TEST(DesktopDevice, IdIsMadeOncePerDataDirectory) {
    test::TempDir a, b;
    const std::string id = make_desktop_device(a.path(), "", "")->unique_id();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    EXPECT_EQ(make_desktop_device(a.path(), "", "")->unique_id(), id);
    EXPECT_NE(make_desktop_device(b.path(), "", "")->unique_id(), id);

    // Content that does not read as an id is replaced by a new one. The last check shows that the
    // new id was stored, not just made up for that one device.
    std::ofstream(a.file("device_id")) << "not an id";
    const std::string remade = make_desktop_device(a.path(), "", "")->unique_id();
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_EQ(make_desktop_device(a.path(), "", "")->unique_id(), remade);
}

TEST(DesktopDevice, AnIdPathThatIsNoFileNeitherHoldsStartUpNorIsReplaced) {
    // A pipe with no writer would block a plain open for ever; a folder cannot be read.
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        test::TempDir dir;
        const std::string path = dir.file("device_id");
        ASSERT_EQ(std::string(kind) == "fifo" ? mkfifo(path.c_str(), 0600) : mkdir(path.c_str(), 0700), 0);
        const std::string id = make_desktop_device(dir.path(), "", "")->unique_id();
        EXPECT_EQ(id.size(), 32u);
        // lstat looks at the path itself without following a link, so the check would notice if
        // the pipe or folder had been swapped for something else.
        struct stat st {};
        ASSERT_EQ(lstat(path.c_str(), &st), 0);
        EXPECT_TRUE(std::string(kind) == "fifo" ? S_ISFIFO(st.st_mode) : S_ISDIR(st.st_mode));
    }
}

TEST(DesktopDevice, ClockFollowsTheZone) {
    test::TempDir dir;
    ScopedEnv env;
    // POSIX zone strings count hours west of UTC as positive, so JST-9 lies nine hours east, which
    // is +540 minutes.
    env.set("TZ", "JST-9");
    tzset();
    auto device = make_desktop_device(dir.path(), "", "");
    // Unix seconds become ticks by adding the ticks of 1970 and multiplying by 10,000,000 per
    // second.
    const int64_t utc_ticks = ticks_from_local(at(1970, 1, 1)) + static_cast<int64_t>(std::time(nullptr)) * 10'000'000;
    EXPECT_EQ(device->local_now().utc_offset_minutes, 540);
    // The tolerance of 2e7 ticks is two seconds. It covers std::time dropping the fraction of a
    // second and the clock moving on between the two readings.
    EXPECT_NEAR(static_cast<double>(device->local_ticks() - utc_ticks), 9.0 * 3600 * 1e7, 2e7);
    LocalTime now = device->local_now();
    // Values this large are rounded to steps of 128 ticks as doubles, which is tiny beside the two
    // seconds allowed.
    EXPECT_NEAR(static_cast<double>(ticks_from_local(now)), static_cast<double>(device->local_ticks()), 2e7);
    EXPECT_EQ(now.day_of_week, local_from_ticks(ticks_from_local(now)).day_of_week);
}

TEST(DesktopDevice, RefusesLinksThatAreNotWebAddressesAndQuits) {
    test::TempDir dir;
    auto device = make_desktop_device(dir.path(), "", "");
    EXPECT_FALSE(device->open_url("file:///etc/passwd"));
    EXPECT_FALSE(device->open_url("--help"));
    EXPECT_FALSE(device->quit_requested());
    // Quitting raises a request that can be read back; the process itself goes on.
    device->quit();
    EXPECT_TRUE(device->quit_requested());
}

// A stand-in opener on PATH records its arguments: the address arrives as one argument, as
// written, with no shell in between.
TEST(DesktopDevice, OpensWebLinksWithTheOpenerWithoutAShell) {
    test::TempDir dir;
    const std::string record = dir.file("opened");
    {
        // The inner block closes the script before it is run, so its text is fully written and the
        // file is no longer open for writing.
        std::ofstream script(dir.file("xdg-open"));
        // printf repeats its format for each argument, giving the argument count and then every
        // argument, each followed by a bar. The record is written under another name and then
        // moved, so the polling loop below cannot read half of it.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << record << ".tmp\"\nmv \"" << record << ".tmp\" \"" << record
               << "\"\n";
    }
    ASSERT_EQ(chmod(dir.file("xdg-open").c_str(), 0755), 0);
    ScopedEnv env;
    const char* path = std::getenv("PATH");
    // The test's folder goes first so that its xdg-open is found before a real one. The rest of
    // PATH stays, because the script needs mv.
    env.set("PATH", (dir.path() + ":" + (path ? path : "/usr/bin:/bin")).c_str());
    auto device = make_desktop_device(dir.path(), "", "");

    // A shell would act on the ampersand, the semicolon, the $( ) and the backticks, so an address
    // that arrives unchanged has not passed through one.
    const std::string url = "https://example.com/?a=1&b=$(touch%20x);c`id`";
    ASSERT_TRUE(device->open_url(url));
    std::string seen;
    // The record may appear after open_url has returned, so it is polled for up to 500 * 10 ms, or
    // five seconds.
    for (int i = 0; i < 500 && seen.empty(); ++i) {
        std::ifstream in(record);
        std::getline(in, seen);
        if (seen.empty()) usleep(10'000);
    }
    EXPECT_EQ(seen, "1|" + url + "|");

    // PATH now names a folder that does not exist, so no opener is found and the call must report
    // failure.
    env.set("PATH", dir.file("empty").c_str());
    EXPECT_FALSE(device->open_url(url));
}

TEST(DeviceFacade, FallsBackOnAScriptedDevice) {
    Device::install(nullptr);
    EXPECT_NE(dynamic_cast<ScriptedDevice*>(&Device::get()), nullptr);
    ScriptedDevice mine;
    mine.language = "Korean";
    Device::install(&mine);
    EXPECT_EQ(Device::get().system_language(), "Korean");
    // The facade was given a plain pointer to a local object, so it has to be taken out before
    // that object goes out of scope.
    Device::install(nullptr);
    EXPECT_NE(&Device::get(), &mine);
}

}  // namespace
}  // namespace eh
