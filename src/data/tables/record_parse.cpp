/*
 * Makes a raw field readable inside a one-line message, keeping at most its first 40 bytes.
 */
#include "data/tables/record_parse.h"

#include <cstdio>

namespace tables {

std::string quote_field(std::string_view field) {
    constexpr size_t kMax = 40;
    std::string out = "\"";
    size_t n = 0;
    for (char c : field) {
        if (n++ == kMax) {
            out += "...";
            break;
        }
        if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (static_cast<unsigned char>(c) < 0x20) {
            // The cast to unsigned keeps bytes from 0x80 up, as in UTF-8 text, from counting as
            // control bytes.
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(c));
            out += buf;
        } else out += c;
    }
    out += '"';
    return out;
}

}  // namespace tables
