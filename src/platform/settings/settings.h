// The one typed reader of shipped settings: the JSON files under the asset root (a scene's
// scenes/NAME.json, the table, store and app settings, the theme).
//
//     eh::Settings s = eh::Settings::of_scene(engine);
//     loader->Time_Next = s.whole("Time_Next", 1, 0, 3600);
//     policy->Next_Scene = s.text("Next_Scene", "2_Start");
//
// An absent optional key gives its fallback. A missing required key, a value of the wrong
// type, a number that is not finite or lies outside its range, and a file that is not valid
// JSON are setting errors: each is logged with the file and the key, handed to the failure
// handler (the executable's stops start-up with exit code 3), and the read gives the
// fallback, so the code that reads on never meets an unchecked value.
#pragma once
#include <cfloat>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eh {

class Engine;

struct SettingError {
    std::string file;    // under the asset root: "scenes/3_Notice.json"
    std::string key;     // dotted from the file's top: "DataManager.ThisScene"; empty for the file
    std::string reason;  // "must be a whole number from 0 to 3600, not 1e+300"
    // "scenes/3_Notice.json: Time_Next must be a whole number from 0 to 3600, not 1e+300"
    std::string message() const;
};

class Settings {
public:
    // How deep a settings file may nest objects and lists inside one another; a file nested
    // deeper is a setting error naming the key where it passes the limit.
    static constexpr size_t kMaxNesting = 100;

    // A settings file under the asset root. An absent file reads as empty (every key takes
    // its fallback) unless `required`; a file that is not JSON, or whose top is not an
    // object, is an error.
    static Settings file(std::string relative, bool required = false);
    // The settings of the scene being assembled (the engine read scenes/NAME.json).
    static Settings of_scene(const Engine& engine);
    // Settings already in memory, named after the file they came from.
    Settings(nlohmann::json object, std::string file, std::string path = {});

    const std::string& file_name() const { return file_; }
    // The JSON this reader covers (an object; empty when the file or section is absent).
    const nlohmann::json& json() const { return *node_; }
    bool has(std::string_view key) const;

    // A nested object; absent gives an empty reader, any other kind of value is an error.
    Settings section(std::string_view key) const;

    std::string text(std::string_view key, std::string fallback = {}) const;
    // Text that must be present (and may not be empty when `non_empty`).
    std::string required_text(std::string_view key, bool non_empty = true) const;
    // Required, non-empty text whose value no message ever shows (a pass phrase).
    std::string secret_text(std::string_view key) const;
    bool flag(std::string_view key, bool fallback) const;
    // An integral number within [lo, hi] (a JSON 3.0 counts as 3).
    int32_t whole(std::string_view key, int32_t fallback, int64_t lo = INT32_MIN, int64_t hi = INT32_MAX) const;
    // A finite number within [lo, hi], read as single precision.
    float number(std::string_view key, float fallback, double lo = -FLT_MAX, double hi = FLT_MAX) const;
    // The raw value for a caller that checks a structured value itself (null when absent).
    const nlohmann::json& raw(std::string_view key) const;

    // Reports a caller's own finding about a key (a list of the wrong length ...).
    void fail(std::string_view key, std::string reason) const;
    // The dotted key of `key` within the file.
    std::string where(std::string_view key) const;
    // Whether any read through this reader, its sections included, reported an error, and
    // the first such error.
    bool ok() const { return !first_->has_value(); }
    const std::optional<SettingError>& first_error() const { return *first_; }

    using FailureHandler = std::function<void(const SettingError&)>;
    // The handler told of each setting error; returns the previous one.
    static FailureHandler set_failure_handler(FailureHandler handler);
    // The last setting error of the run (tests), and a reset of it.
    static const std::optional<SettingError>& last_failure();
    static void clear_last_failure();

private:
    Settings(std::shared_ptr<const nlohmann::json> owner, const nlohmann::json* node, std::string file,
             std::string path, std::shared_ptr<std::optional<SettingError>> first);
    const nlohmann::json* find(std::string_view key) const;

    std::shared_ptr<const nlohmann::json> owner_;
    const nlohmann::json* node_;
    std::string file_;
    std::string path_;  // dotted prefix of this section, empty at the top
    std::shared_ptr<std::optional<SettingError>> first_;
};

}  // namespace eh
