/*
 * Turns a table field into a number or refuses the field as a whole. Both readers trim, take the
 * sign themselves and accept nothing left over, and they write `out` only on success.
 */
#include "data/tables/csv_numbers.h"

#include <charconv>
#include <cmath>
#include <string>

namespace tables {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_field_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_field_space(s.back())) s.remove_suffix(1);
    return s;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool read_int32(std::string_view field, int32_t& out) {
    std::string_view s = trim(field);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return false;
    int64_t value = 0;
    for (char c : s) {
        if (!is_digit(c)) return false;
        value = value * 10 + (c - '0');
        // The bound is 2^31 rather than INT32_MAX so that "-2147483648" reaches the range test
        // below, which refuses the same digits without the minus. Stopping here also keeps a long
        // run of digits from overflowing the 64-bit value.
        if (value > int64_t{1} << 31) return false;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return false;
    out = static_cast<int32_t>(value);
    return true;
}

bool read_float(std::string_view field, float& out) {
    std::string_view s = trim(field);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        // The sign must go because from_chars takes no leading "+".
        s.remove_prefix(1);
    }
    // Check the shape first: from_chars alone would also take "inf", "nan" and hex forms.
    size_t i = 0, digits = 0;
    while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) ++i, ++digits;
    }
    // "5." and ".5" pass, a lone "." does not.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t exp_digits = 0;
        while (i < s.size() && is_digit(s[i])) ++i, ++exp_digits;
        if (exp_digits == 0) return false;
    }
    if (i != s.size()) return false;

    float value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero; too large is refused.
        std::string copy(s);
        // from_chars gives the same error for too large and too small, so the size as a double
        // decides: "1e-50" becomes zero, "1e50" is refused. strtod needs a terminated string,
        // which a view into a row is not, hence the copy.
        const double wide = std::strtod(copy.c_str(), nullptr);
        if (std::fabs(wide) >= 1.0) return false;
        value = 0.0f;
    } else if (ec != std::errc() || end != s.data() + s.size()) {
        return false;
    }
    out = negative ? -value : value;
    return true;
}

}  // namespace tables
