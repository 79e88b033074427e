/*
 * Cuts single cells out of tab-separated text and turns them into a small number or a displayable
 * string. Nothing here keeps state or reports an error: bad input gives no cell, 0 or shorter
 * text. Event_Value() and Clean_Text() both rely on utf8_length() to step over whole characters.
 */
#include "online/sheet/sheet_cells.h"

#include <cstdint>

namespace sheet_cells {

namespace {
// The length of the UTF-8 character at s[i] (1..4), or 0 when the bytes are not one.
size_t utf8_length(std::string_view s, size_t i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits give the length. For C3 A9, C3 >> 5 is 6, so n is 2, and the loop
    // builds (3 << 6) | 0x29 = U+00E9.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    uint32_t cp = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 0x2) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 AF decodes to 0x2F, below the two-byte minimum 0x80, and is refused.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

// The result is a view into `sheet`, valid only as long as that text is unchanged.
std::optional<std::string_view> Cell(std::string_view sheet, int column, int row) {
    if (column < 1 || row < 1) return std::nullopt;
    size_t start = 0;
    for (int r = 1; r < row; ++r) {
        const size_t lf = sheet.find('\n', start);
        if (lf == std::string_view::npos) return std::nullopt;
        start = lf + 1;
    }
    // A sheet ending in a line feed has no empty line after it.
    if (start >= sheet.size() && row > 1) return std::nullopt;
    size_t end = sheet.find('\n', start);
    if (end == std::string_view::npos) end = sheet.size();
    std::string_view line = sheet.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    size_t field = 0;
    for (int c = 1; c < column; ++c) {
        const size_t tab = line.find('\t', field);
        if (tab == std::string_view::npos) return std::nullopt;
        field = tab + 1;
    }
    const size_t tab = line.find('\t', field);
    // After a trailing tab, field equals the line's length and substr() gives an empty cell.
    return line.substr(field, tab == std::string_view::npos ? std::string_view::npos : tab - field);
}

int Event_Value(std::string_view text) {
    if (text.empty()) return 0;
    const size_t lead = utf8_length(text, 0);
    if (lead == 0) return 0;
    const std::string_view digits = text.substr(lead);
    if (digits.empty()) return 0;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
        // Checking after each digit keeps value at 999 or less, so a long run of digits cannot
        // overflow.
        if (value > kMaxEventValue) return 0;
    }
    return value;
}

std::string Clean_Text(std::string_view text, size_t max_bytes) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8_length(text, i);
        if (n == 0) {
            // Skipping a single byte lets reading resume at the next valid character.
            ++i;
            continue;
        }
        const auto b = static_cast<unsigned char>(text[i]);
        std::string_view ch = text.substr(i, n);
        i += n;
        if (n == 1 && b == '\t') ch = " ";
        else if (n == 1 && b != '\n' && (b < 0x20 || b == 0x7F)) continue;
        // C1 controls (U+0080..U+009F).
        else if (n == 2 && b == 0xC2 && static_cast<unsigned char>(ch[1]) < 0xA0) continue;
        // Stops instead of skipping, so a shorter character further on cannot slip in after a gap.
        if (out.size() + ch.size() > max_bytes) break;
        out += ch;
    }
    return out;
}

}  // namespace sheet_cells
