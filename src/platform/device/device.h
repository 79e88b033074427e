// Device facilities: clock, language, culture, country, identity, links and quitting.
//
// One interface that the runner installs (the desktop one in play, a scripted one in tests),
// reached through `Device::get()`.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eh {

// Local wall-clock time broken down, with the zone's offset from UTC.
struct LocalTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    int utc_offset_minutes = 0;
    int day_of_week = 1;  // 0 Sunday .. 6 Saturday
};

// How numbers are written on this device.
struct NumberCulture {
    std::string name = "en-US";
    std::string group_separator = ",";
    std::string decimal_separator = ".";
    // The culture named in English: "German (Germany)", "Russian" for a culture of a
    // language alone.
    std::string english_name = "English (United States)";
};

class DeviceFacilities {
public:
    virtual ~DeviceFacilities() = default;
    virtual LocalTime local_now() const = 0;
    // Ticks of 100 ns since 0001-01-01 00:00 in local time.
    virtual int64_t local_ticks() const = 0;
    // The system language's English name: "English", "Korean", "Japanese", "ChineseSimplified",
    // "ChineseTraditional", "French", "Spanish", "German", "Portuguese", "Russian", ...
    virtual std::string system_language() const = 0;
    // The network country code in lower case ("kr", "de"); empty when unknown.
    virtual std::string network_country_code() const = 0;
    virtual NumberCulture number_culture() const = 0;
    // Makes numbers of this run follow another culture (a scene may ask for one).
    virtual void set_number_culture(const NumberCulture& culture) = 0;
    virtual std::string operating_system() const = 0;
    virtual std::string device_model() const = 0;
    virtual std::string unique_id() const = 0;
    // Opens an http or https address in the browser; anything else is refused (returns false).
    virtual bool open_url(const std::string& url) = 0;
    // Asks the application to quit at the end of the frame.
    virtual void quit() = 0;
    virtual bool quit_requested() const = 0;
};

// Scriptable facilities for tests and headless runs: every value is a plain field.
class ScriptedDevice : public DeviceFacilities {
public:
    LocalTime now{2026, 1, 1, 12, 0, 0, 0, 0, 4};
    std::string language = "English";
    std::string country;
    NumberCulture culture;
    std::string os = "Headless";
    std::string model = "Headless";
    std::string id = "test-device";
    std::string last_url;
    bool refuse_links = false;  // a device with no browser: every link fails to open
    bool quit_flag = false;

    LocalTime local_now() const override { return now; }
    int64_t local_ticks() const override;
    std::string system_language() const override { return language; }
    std::string network_country_code() const override { return country; }
    NumberCulture number_culture() const override { return culture; }
    void set_number_culture(const NumberCulture& c) override { culture = c; }
    std::string operating_system() const override { return os; }
    std::string device_model() const override { return model; }
    std::string unique_id() const override { return id; }
    bool open_url(const std::string& url) override;
    void quit() override { quit_flag = true; }
    bool quit_requested() const override { return quit_flag; }

    // Moves the scripted clock by whole seconds (negative moves it back).
    void advance_seconds(int64_t seconds);
};

// The desktop facilities: clock and zone from the C library, language, culture and country
// from the user's locale, a random id made once and kept in `data_dir`.
std::unique_ptr<DeviceFacilities> make_desktop_device(const std::string& data_dir,
                                                      const std::string& language_override,
                                                      const std::string& country_override);

// The per-user folder for an application's data (on Linux ~/.local/share/ORG/APP), made
// when missing, without a trailing slash; empty when there is none.
std::string user_data_dir(const std::string& organisation, const std::string& application);

// Ticks of 100 ns since year 1 for a broken-down local time (proleptic Gregorian).
int64_t ticks_from_local(const LocalTime& t);
LocalTime local_from_ticks(int64_t ticks);
// Maps a POSIX locale name ("ko_KR.UTF-8", "zh_TW") to the language name used above.
std::string language_from_locale(const std::string& locale);
// The region part of a POSIX locale name in lower case ("de_DE.UTF-8" -> "de"), or empty.
std::string region_from_locale(const std::string& locale);
// Whether a URL may be opened: http or https only.
bool is_web_url(const std::string& url);

class Device {
public:
    static void install(DeviceFacilities* device);
    static DeviceFacilities& get();
};

}  // namespace eh
