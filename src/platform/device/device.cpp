// The device facade, the scripted facilities of tests and headless runs, and the URL gate.
#include "platform/device/device.h"

#include <string_view>

namespace eh {

namespace {

DeviceFacilities* g_device = nullptr;

constexpr int64_t kTicksPerSecond = 10'000'000;

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool is_web_url(const std::string& url) {
    // Only printable ASCII: no spaces, no control characters, nothing an opener could read
    // as a second argument or a line break. Other characters must be percent-encoded.
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false;
    std::string_view rest = url;
    if (starts_with_ignoring_case(rest, "https://")) {
        rest.remove_prefix(8);
    } else if (starts_with_ignoring_case(rest, "http://")) {
        rest.remove_prefix(7);
    } else {
        return false;
    }
    // A host must follow the scheme.
    return !rest.empty() && rest[0] != '/' && rest[0] != '?' && rest[0] != '#';
}

int64_t ScriptedDevice::local_ticks() const { return ticks_from_local(now); }

bool ScriptedDevice::open_url(const std::string& url) {
    if (!is_web_url(url) || refuse_links) return false;
    last_url = url;
    return true;
}

void ScriptedDevice::advance_seconds(int64_t seconds) {
    int offset = now.utc_offset_minutes;
    now = local_from_ticks(ticks_from_local(now) + seconds * kTicksPerSecond);
    now.utc_offset_minutes = offset;
}

void Device::install(DeviceFacilities* device) { g_device = device; }

DeviceFacilities& Device::get() {
    static ScriptedDevice fallback;
    return g_device ? *g_device : fallback;
}

}  // namespace eh
