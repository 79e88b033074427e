/*
 * Splits an address into scheme, host, port and rest, and decides from those parts whether it may
 * be contacted. parse_web_address cuts from left to right and gives up at the first part it cannot
 * accept. is_allowed_transport builds on it, so an address that does not parse is refused, and
 * plain http passes only when the parsed host is a loopback one.
 */
#include "platform/net/web_address.h"

#include <cctype>
#include <charconv>

namespace eh {

namespace {
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool host_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Four dotted decimal parts of 0..255.
bool dotted_quad(std::string_view host, int& first) {
    int parts = 0;
    size_t i = 0;
    // The bound includes host.size() so that a trailing dot is seen as an empty last part:
    // "1.2.3." fails instead of ending after three parts.
    while (i <= host.size()) {
        size_t end = host.find('.', i);
        if (end == std::string_view::npos) end = host.size();
        const std::string_view part = host.substr(i, end - i);
        int value = -1;
        if (part.empty() || part.size() > 3) return false;
        auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Comparing p with the part's end rejects digits followed by something else, such as
        // "12a".
        if (ec != std::errc() || p != part.data() + part.size() || value > 255) return false;
        if (parts == 0) first = value;
        ++parts;
        if (end == host.size()) break;
        i = end + 1;
    }
    return parts == 4;
}
}  // namespace

std::optional<WebAddress> parse_web_address(std::string_view address) {
    WebAddress a;
    const size_t colon = address.find("://");
    if (colon == std::string_view::npos) return std::nullopt;
    a.scheme = lower(address.substr(0, colon));
    if (a.scheme != "http" && a.scheme != "https") return std::nullopt;
    std::string_view rest = address.substr(colon + 3);
    const size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    a.rest = end == std::string_view::npos ? std::string() : std::string(rest.substr(end));
    if (authority.find('@') != std::string_view::npos) return std::nullopt;
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 host contains colons itself, so its closing bracket has to be found before a port
    // can be looked for.
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = authority.substr(0, close + 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
        }
        // Checks the characters between the brackets, not whether they form a valid IPv6 address.
        for (char c : host.substr(1, host.size() - 2))
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return std::nullopt;
        if (host.size() <= 2) return std::nullopt;
    } else {
        // Splits at the first colon; in "a:1:2" the port text is "1:2", which the number check
        // below rejects.
        const size_t p = authority.find(':');
        if (p != std::string_view::npos) {
            host = authority.substr(0, p);
            port = authority.substr(p + 1);
            if (port.empty()) return std::nullopt;
        }
        if (host.empty() || host.front() == '.' || host.front() == '-') return std::nullopt;
        for (char c : host)
            if (!host_char(c)) return std::nullopt;
    }
    if (!port.empty()) {
        auto [p, ec] = std::from_chars(port.data(), port.data() + port.size(), a.port);
        // The whole text must be a number from 1 to 65535; one too large for an int fails through
        // ec.
        if (ec != std::errc() || p != port.data() + port.size() || a.port < 1 || a.port > 65535) return std::nullopt;
    }
    a.host = lower(host);
    return a;
}

bool is_loopback_host(std::string_view host) {
    const std::string h = lower(host);
    if (h == "localhost" || h == "[::1]") return true;
    int first = -1;
    // first is meaningful only once dotted_quad has returned true, so the order of the two tests
    // matters.
    return dotted_quad(h, first) && first == 127;
}

bool is_allowed_transport(std::string_view address) {
    const std::optional<WebAddress> a = parse_web_address(address);
    if (!a) return false;
    return a->scheme == "https" || is_loopback_host(a->host);
}

}  // namespace eh
