// The rules of the stored JSON dialect, byte for byte.
//
// Numbers:
//   - 32-bit integers: decimal digits, "-" when negative.
//   - 64-bit integers: bare digits when the value survives a trip through a double printed
//     with 15 significant digits; otherwise a JSON string of the digits.
//   - float and double: the shortest text that reads back to the same value, "." as the
//     decimal point. Exponent rule: with the value written as d.ddd x 10^e, the plain form
//     is used for -5 < e < 15 ("0.0001", "123456789012345"), the exponent form otherwise
//     ("1E-05", "1.5E+20": upper-case E, a sign, at least two exponent digits). NaN and the
//     infinities are written as null. The reader accepts both forms.
// Text: characters 0x20-0x7E are copied except '<', '"' and '\'; '"' and '\' are escaped with
// a backslash; \b \t \n \f \r for those controls; everything else as \uXXXX (upper-case hex),
// a character above U+FFFF as a surrogate pair of two escapes. A byte that is not part of
// well-formed UTF-8 is written as \uFFFD.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace json_text {

void append_int(std::string& out, int32_t value);
void append_long(std::string& out, int64_t value);
void append_float(std::string& out, float value);
void append_double(std::string& out, double value);
void append_string(std::string& out, std::string_view utf8);

// Whether a 64-bit value is written bare (see above).
bool long_written_bare(int64_t value);

}  // namespace json_text
