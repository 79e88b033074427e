// Number texts in the device's number culture, and the widget toolkit's colour tags.
//
// Shared by every rule that writes a number for the player. The group and decimal
// separators come from the device (`eh::Device::get().number_culture()`), never from the
// chosen game language.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace rules {

// v rounded to `decimals` places, halves away from zero (on the exact binary value), with
// the group separator every three digits: "1,234,567.89". A result that is all zeros has
// no minus sign.
std::string Number_Text(double v, int decimals);

// The shortest text that reads back as the same float, with the culture's decimal
// separator: 50 → "50", 12.5 → "12.5", 0.1 → "0.1". Exponent form ("1E+15", "1E-05") for a
// decimal exponent of 15 or more, or of -5 or less; NaN → "NaN", infinities → "Infinity" /
// "-Infinity".
std::string Float_Text(float v);

// A plain int with no grouping: -12 → "-12".
std::string Int_Text(long long v);

// "[RRGGBB]" for a colour (components 0..1, rounded to 0..255) and the closing tag "[-]".
std::string Color_Tag(const eh::Color& c);
inline constexpr std::string_view kColorTagEnd = "[-]";

}  // namespace rules
