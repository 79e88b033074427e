// Web addresses taken apart, and which of them the game may reach.
//
// The game talks plain http only to this machine (a server run beside it, the tests' own
// servers); every other host is reached over https with the certificate checked. Addresses
// with a user part ("https://a@b/") are refused outright: what the host is must be plain.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eh {

struct WebAddress {
    std::string scheme;  // "http" or "https", lower case
    std::string host;    // lower case; an IPv6 host keeps its brackets ("[::1]")
    int port = 0;        // 0 when the address names none
    std::string rest;    // the path, query and fragment ("/a?b"), "" when none
};

// The address taken apart; nullopt for anything that is not a plain http or https address
// (another scheme, a user part, an empty or malformed host, a bad port).
std::optional<WebAddress> parse_web_address(std::string_view address);
// "localhost", 127.0.0.0/8 and [::1].
bool is_loopback_host(std::string_view host);
// https to any host, http only to a loopback host.
bool is_allowed_transport(std::string_view address);

}  // namespace eh
