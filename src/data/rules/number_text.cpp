/*
 * Turns numbers and colours into text for the player by working on strings of decimal digits.
 * Number_Text prints far more places than asked for, rounds the digit string by hand, then puts in
 * the separators. Float_Text takes the shortest digits that identify the float and places the
 * decimal point itself. Both work on the absolute value and add the sign separately, and both take
 * separators from the device culture at the time of the call, so nothing is cached between calls.
 */
#include "data/rules/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/device/device.h"

namespace rules {

namespace {

// Inserts the group separator into a run of decimal digits.
std::string Group_Digits(const std::string& digits, const std::string& separator) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A separator goes in when the digits still to come are a multiple of three: in "1234567"
        // before the 2 (six left) and the 5 (three left). The test on i prevents one at the front.
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

// Adds one unit in the last place to a string of decimal digits.
void Increment_Digits(std::string& digits) {
    // Carries from the right: "1299" becomes "1300". If every digit is 9, a leading 1 makes the
    // string longer, "999" to "1000".
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string Number_Text(double v, int decimals) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The limit of 20 places also keeps the printed text within the buffer below.
    decimals = decimals < 0 ? 0 : decimals > 20 ? 20 : decimals;
    const eh::NumberCulture culture = eh::Device::get().number_culture();

    // The exact expansion well past the rounding place: the first digit after it decides,
    // and a tie (5 followed by zeros) goes up, away from zero.
    const int extra = 40;
    const double a = std::fabs(v);
    char buffer[512];  // the largest double has 309 whole digits; 60 places at most follow
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + extra, a);
    const std::string text = buffer;

    // Relies on the C library printing '.' as its decimal point; the culture's separator is added
    // only at the end.
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = text.substr(point + 1);
    // The digits are joined without the point so that a carry can run from the fraction into the
    // whole part: 9.996 at two places is "999", rounds to "1000" and becomes "10.00".
    std::string kept = whole + fraction.substr(0, static_cast<size_t>(decimals));
    if (fraction[static_cast<size_t>(decimals)] >= '5') Increment_Digits(kept);

    // Measured after rounding, because a carry may have added a digit.
    const size_t whole_length = kept.size() - static_cast<size_t>(decimals);
    std::string out = Group_Digits(kept.substr(0, whole_length), culture.group_separator);
    if (decimals > 0) out += culture.decimal_separator + kept.substr(whole_length);

    // Tested on the rounded digits, so -0.004 at two places gives "0.00".
    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    if (v < 0 && !zero) out.insert(out.begin(), '-');
    return out;
}

std::string Float_Text(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to zero and gets no minus sign.
    if (v == 0.0f) return "0";
    const eh::NumberCulture culture = eh::Device::get().number_culture();

    // Shortest round-trip digits in scientific form: d.ddddde±x.
    char buffer[64];
    // The value must stay a float here: as a double, 0.1f would print its extra binary digits.
    // 12.5 becomes "1.25e+01", that is digits "125" and exponent 1.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::scientific);
    const std::string sci(buffer, result.ptr);
    const size_t e = sci.find('e');
    std::string digits;
    for (size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    const int exponent = std::atoi(sci.c_str() + e + 1);
    const std::string sign = v < 0 ? "-" : "";

    if (exponent >= 15 || exponent <= -5) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1) out += culture.decimal_separator + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        // The exponent has at least two digits, so 5 is written "05".
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    std::string whole, fraction;
    if (exponent >= 0) {
        // The whole part has exponent + 1 digits. Digits "5" with exponent 1 are padded to "50",
        // and "125" splits into "12" and "5".
        const size_t w = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= w) {
            whole = digits + std::string(w - digits.size(), '0');
        } else {
            whole = digits.substr(0, w);
            fraction = digits.substr(w);
        }
    } else {
        whole = "0";
        // Puts back the zeros after the point: 0.05 has digits "5" and exponent -2, so one zero
        // goes in front.
        fraction = std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    std::string out = sign + whole;
    if (!fraction.empty()) out += culture.decimal_separator + fraction;
    return out;
}

std::string Int_Text(long long v) { return std::to_string(v); }

std::string Color_Tag(const eh::Color& c) {
    auto byte = [](float x) {
        // Clamping keeps each component to two hex digits, so 1.2 gives FF; 0.5 rounds to 128 and
        // gives 80.
        const float clamped = x < 0 ? 0.0f : x > 1 ? 1.0f : x;
        return static_cast<int>(std::lround(clamped * 255.0f));
    };
    char text[16];
    std::snprintf(text, sizeof text, "[%02X%02X%02X]", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

}  // namespace rules
