// Number readers for table fields.
//
// Both accept white space (space, tab, line feed, vertical tab, form feed, carriage return)
// around the number, so the carriage return that a CRLF text leaves at the end of a row's
// last field reads through. Decimal point is always "." whatever the device's language.
#pragma once
#include <cstdint>
#include <string_view>

namespace tables {

constexpr bool is_field_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Optional sign, then decimal digits; false for anything else or a value outside 32 bits.
bool read_int32(std::string_view field, int32_t& out);

// Optional sign, digits with an optional "." and fraction (at least one digit in all), an
// optional exponent. Infinity, NaN and values beyond single precision are refused.
bool read_float(std::string_view field, float& out);

}  // namespace tables
