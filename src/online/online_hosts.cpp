/*
 * Addresses and limits are built in layers: the struct's defaults, then the settings file, then
 * the server override held in a function-local static. Read hands out a copy, so Set_Server
 * affects only the copies read after it. The override replaces the three service addresses but
 * leaves Link_Hosts alone, so the link check keeps following the settings.
 */
#include "online/online_hosts.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/net/web_address.h"
#include "platform/settings/settings.h"

namespace {
std::string& server_override() {
    static std::string base;
    return base;
}
// Strips every trailing slash: "host//" becomes "host", and a text of slashes alone becomes empty,
// which counts as no server.
std::string without_slash(std::string s) {
    while (!s.empty() && s.back() == '/') s.pop_back();
    return s;
}
}  // namespace

void Online_Hosts::Set_Server(std::string base) { server_override() = without_slash(std::move(base)); }
const std::string& Online_Hosts::Server() { return server_override(); }

Online_Hosts Online_Hosts::Read() {
    Online_Hosts h;
    const eh::Settings s = eh::Settings::file("settings/online.json");
    h.Sheet_Host = without_slash(s.text("Sheet_Host"));
    // Kept as written, unlike the two hosts, because an id is appended straight to it.
    h.File_Store = s.text("File_Store");
    h.Coupon_Host = without_slash(s.text("Coupon_Host"));
    h.Timeout = s.number("Timeout", h.Timeout, 0.1, 600);
    // The upper bound, 64 << 20, is 67108864 and fits an int32_t, so the casts lose nothing within
    // the range.
    h.Max_Picture_Bytes = static_cast<size_t>(s.whole("Max_Picture_Bytes", static_cast<int32_t>(h.Max_Picture_Bytes), 1024, 64 << 20));
    h.Max_Picture_Side = s.whole("Max_Picture_Side", h.Max_Picture_Side, 16, 8192);
    h.Coupon_Max_Count = s.whole("Coupon_Max_Count", h.Coupon_Max_Count, 1, 1000000000);
    if (s.has("Link_Hosts")) {
        const nlohmann::json& hosts = s.raw("Link_Hosts");
        bool ok = hosts.is_array();
        if (ok)
            for (const nlohmann::json& x : hosts) {
                if (!x.is_string() || x.get<std::string>().empty()) ok = false;
                else h.Link_Hosts.push_back(x.get<std::string>());
            }
        if (!ok) s.fail("Link_Hosts", "must be a list of host names");
    }
    if (const std::string& base = server_override(); !base.empty()) {
        h.Sheet_Host = base;
        // A base of "host" gives "host/file/"; the base has already lost its own slashes, so none
        // is doubled.
        h.File_Store = base + "/file/";
        h.Coupon_Host = base;
    }
    return h;
}

bool Online_Hosts::Link_Allowed(const std::string& url) const {
    const std::optional<eh::WebAddress> a = eh::parse_web_address(url);
    if (!a || a->scheme != "https") return false;
    // The whole host must match: a listed domain does not admit its subdomains, and an empty list
    // admits nothing.
    for (const std::string& host : Link_Hosts)
        if (a->host == host) return true;
    return false;
}

bool Online_Hosts::Open_Link(const std::string& url, const char* who) const {
    if (!Link_Allowed(url)) {
        const std::optional<eh::WebAddress> a = eh::parse_web_address(url);
        eh::log::warn(std::string(who) + ": a link to " + (a ? a->scheme + "://" + a->host : std::string("no web address")) +
                      " is not opened: links open over https on the allowed hosts only");
        return false;
    }
    return eh::Device::get().open_url(url);
}
