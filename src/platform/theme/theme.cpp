/*
 * Typed look values come out of one JSON document that is loaded on first use and kept in a
 * process-wide slot. The readers walk a '/'-separated path, take null as absent, and give the
 * caller's fallback for a value of the wrong kind after reporting it. Dropping the theme empties
 * the slot, so the next access reads the file again.
 */
#include "platform/theme/theme.h"

#include <memory>

#include <cmath>

#include "platform/settings/settings.h"

namespace eh {

namespace {
std::unique_ptr<Theme>& slot() {
    static std::unique_ptr<Theme> theme;
    return theme;
}

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

const Theme& Theme::get() {
    auto& t = slot();
    if (!t) {
        t = std::make_unique<Theme>();
        t->json_ = Settings::file(kFile).json();
    }
    return *t;
}

// References from an earlier get() end here, so fetch the theme anew afterwards.
void Theme::reload() { slot().reset(); }

const nlohmann::json& Theme::at(std::string_view path) const {
    static const nlohmann::json null_json;
    const nlohmann::json* j = &json_;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string key(path.substr(0, slash));
        if (!j->is_object()) return null_json;
        auto it = j->find(key);
        if (it == j->end()) return null_json;
        j = &*it;
        // The last key needs its own case: npos + 1 wraps to 0, which would keep the same path and
        // never end the loop.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return *j;
}

void Theme::fail(std::string_view path, const std::string& reason) const {
    // A setting read every frame is reported once; a reloaded theme starts with an empty set and
    // reports again.
    if (!reported_.insert(std::string(path)).second) return;
    std::string key(path);
    for (char& c : key)
        if (c == '/') c = '.';
    Settings(nlohmann::json::object(), kFile).fail(key, reason);
}

float Theme::number(std::string_view path, float fallback) const {
    const auto& j = at(path);
    if (j.is_null()) return fallback;
    // The kind is tested first because get<double>() throws on a value that is not a number.
    if (!j.is_number() || !std::isfinite(j.get<double>()) || std::fabs(j.get<double>()) > kNumberLimit) {
        fail(path, "must be a number from -1e6 to 1e6, not " + j.dump());
        return fallback;
    }
    return j.get<float>();
}

Color Theme::color(std::string_view path, Color fallback) const {
    const auto& j = at(path);
    if (j.is_null()) return fallback;
    Color c;
    if (j.is_string() && parse_hex_color(j.get<std::string>(), c)) return c;
    fail(path, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not " + j.dump());
    return fallback;
}

bool parse_hex_color(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color::rgba8(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace eh
