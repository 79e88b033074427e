// The look and feel values of the presentation layer, read once from assets/ui/theme.json.
#pragma once
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace eh {

class Theme {
public:
    // The theme of the current asset root, loaded on first use.
    static const Theme& get();
    // Drops the loaded theme (tests that change the asset root).
    static void reload();

    static constexpr const char* kFile = "ui/theme.json";
    // Every number of the theme lies within this (sizes, seconds, rates), so callers may
    // turn one into an int.
    static constexpr double kNumberLimit = 1e6;

    const nlohmann::json& json() const { return json_; }
    // A value at a '/'-separated path ("ui/drag_threshold"), or the fallback when absent. A
    // value of the wrong kind, or a number beyond the limit, is a setting error (reported
    // once per path) and gives the fallback.
    float number(std::string_view path, float fallback) const;
    Color color(std::string_view path, Color fallback) const;
    const nlohmann::json& at(std::string_view path) const;  // null json when absent

private:
    void fail(std::string_view path, const std::string& reason) const;
    nlohmann::json json_;
    mutable std::set<std::string, std::less<>> reported_;
};

// "#RRGGBB" or "#RRGGBBAA" (either case, '#' optional); false when the text is not one.
bool parse_hex_color(std::string_view text, Color& out);

}  // namespace eh
