// The look and feel values of the presentation layer, read once from assets/ui/theme.json.
#pragma once
#include <nlohmann/json.hpp>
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

    const nlohmann::json& json() const { return json_; }
    // A value at a '/'-separated path ("ui/drag_threshold"), or the fallback when absent.
    float number(std::string_view path, float fallback) const;
    Color color(std::string_view path, Color fallback) const;
    const nlohmann::json& at(std::string_view path) const;  // null json when absent

private:
    nlohmann::json json_;
};

// "#RRGGBB" or "#RRGGBBAA" (either case, '#' optional); false when the text is not one.
bool parse_hex_color(std::string_view text, Color& out);

}  // namespace eh
