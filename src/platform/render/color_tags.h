// Colour tags in label text: "[RRGGBB]" sets the colour (keeping the current alpha),
// "[RRGGBBAA]" sets colour and alpha, "[-]" returns to the colour before the last tag.
// Hex digits in either case; anything else in brackets is plain text. "[[" is a plain "[",
// so any text (one downloaded, one typed) shows as it is once escaped.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace eh {

struct TextRun {
    std::string text;
    Color color;
    bool tagged = false;  // the colour came from a tag, not from the base colour
    bool operator==(const TextRun&) const = default;
};

// Splits the text into runs of one colour; `base` colours untagged text. Adjacent runs of
// the same colour are merged; empty runs are dropped.
std::vector<TextRun> parse_color_tags(std::string_view text, Color base);
// The text with every valid tag removed.
std::string strip_color_tags(std::string_view text);
// The text with every "[" doubled: shown, it reads exactly as given, tags and all.
std::string escape_color_tags(std::string_view text);

}  // namespace eh
