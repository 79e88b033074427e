/*
 * Appends numbers and text to a caller's string in the stored JSON dialect, without clearing what
 * is already there. Integers go through std::to_chars, with long_written_bare deciding whether a
 * 64-bit value needs quotes. Both real types share append_real, which takes the shortest digits
 * and places the point itself, and text is decoded through utf8::decode_one before it is escaped.
 * No state is kept between calls.
 */
#include "data/store/json_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/store/utf8.h"

namespace json_text {

void append_int(std::string& out, int32_t value) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, r.ptr);
}

// Rebuilds the printed value in 128-bit integers and compares it with the original.
// 123456789012345 has 15 digits and comes back equal, so it is bare; 9007199254740993 prints as
// 9.00719925474099e+15, comes back as 9007199254740990 and is quoted.
bool long_written_bare(int64_t value) {
    // The double nearest to the value, printed with 15 significant digits, read back exactly.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", static_cast<double>(value));
    const char* p = buf;
    bool negative = *p == '-';
    if (negative) ++p;
    __int128 digits = 0;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.') digits = digits * 10 + (*p - '0');
    // The digits were gathered without their point, so 14 decimals are taken off the exponent. For
    // 5 the digits are 500000000000000 and the exponent is -14, which divides back to 5.
    int exponent = std::atoi(p + 1) - 14;
    if (exponent >= 0) {
        // Keeps the product inside 128 bits: 15 digits times 10^19 stays below 10^34.
        if (exponent > 19) return false;
        for (int i = 0; i < exponent; ++i) digits *= 10;
    } else {
        __int128 scale = 1;
        for (int i = 0; i < -exponent; ++i) scale *= 10;
        if (digits % scale != 0) return false;
        digits /= scale;
    }
    if (negative) digits = -digits;
    return digits == static_cast<__int128>(value);
}

void append_long(std::string& out, int64_t value) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    if (long_written_bare(value)) {
        out.append(buf, r.ptr);
    } else {
        out.push_back('"');
        out.append(buf, r.ptr);
        out.push_back('"');
    }
}

namespace {

// Lays out the shortest digits of a finite value by the exponent rule above.
template <class T>
void append_real(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const char* p = buf;
    const char* end = r.ptr;
    if (*p == '-') {
        out.push_back('-');
        ++p;
    }
    char digits[40];
    int n = 0;
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    int exponent = 0;
    // std::from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it
    // to read.
    std::from_chars(p + 1 + (p[1] == '+'), end, exponent);

    if (exponent > -5 && exponent < 15) {
        if (exponent >= 0) {
            // Zeros fill the places the digits do not reach: digit "1" with exponent 2 gives
            // "100". Digits "12345" with exponent 3 give "1234", then ".5" from the branch below.
            for (int i = 0; i <= exponent; ++i) out.push_back(i < n ? digits[i] : '0');
            if (n > exponent + 1) {
                out.push_back('.');
                out.append(digits + exponent + 1, static_cast<size_t>(n - exponent - 1));
            }
        } else {
            out += "0.";
            // The exponent counts the zeros after the point plus one: 1e-04 gets three zeros and
            // becomes "0.0001".
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out.append(digits, static_cast<size_t>(n));
        }
        return;
    }
    out.push_back(digits[0]);
    if (n > 1) {
        out.push_back('.');
        out.append(digits + 1, static_cast<size_t>(n - 1));
    }
    out.push_back('E');
    out.push_back(exponent < 0 ? '-' : '+');
    int e = exponent < 0 ? -exponent : exponent;
    char ebuf[8];
    auto er = std::to_chars(ebuf, ebuf + sizeof ebuf, e);
    // std::to_chars writes no leading zero, so one is added to reach two exponent digits, as in
    // "1E-05".
    if (e < 10) out.push_back('0');
    out.append(ebuf, er.ptr);
}

void append_escape(std::string& out, uint32_t unit) {
    static const char hex[] = "0123456789ABCDEF";
    char buf[6] = {'\\', 'u', hex[(unit >> 12) & 15], hex[(unit >> 8) & 15], hex[(unit >> 4) & 15], hex[unit & 15]};
    out.append(buf, 6);
}

}  // namespace

void append_float(std::string& out, float value) { append_real(out, value); }
void append_double(std::string& out, double value) { append_real(out, value); }

void append_string(std::string& out, std::string_view text) {
    out.push_back('"');
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c <= 0x7E) {
            if (c == '"' || c == '\\') {
                out.push_back('\\');
                out.push_back(static_cast<char>(c));
            } else if (c == '<') {
                append_escape(out, c);
            } else {
                out.push_back(static_cast<char>(c));
            }
            ++i;
            continue;
        }
        switch (c) {
            case '\b': out += "\\b"; ++i; continue;
            case '\t': out += "\\t"; ++i; continue;
            case '\n': out += "\\n"; ++i; continue;
            case '\f': out += "\\f"; ++i; continue;
            case '\r': out += "\\r"; ++i; continue;
            default: break;
        }
        // Control characters without a short form, 0x7F and all bytes from 0x80 up come here.
        // decode_one moves i by at least one byte, so the loop ends on ill-formed text too.
        uint32_t cp = utf8::decode_one(text, i);
        if (cp > 0xFFFF) {
            // U+1F600 less 0x10000 is 0xF600; its upper ten bits give D83D and its lower ten DE00.
            cp -= 0x10000;
            append_escape(out, 0xD800 + (cp >> 10));
            append_escape(out, 0xDC00 + (cp & 0x3FF));
        } else {
            append_escape(out, cp);
        }
    }
    out.push_back('"');
}

}  // namespace json_text
