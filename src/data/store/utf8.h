// UTF-8 decoding with replacement: each ill-formed sequence (its maximal valid prefix, or a
// lone byte that cannot start one) becomes one U+FFFD.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace utf8 {

inline constexpr uint32_t kReplacement = 0xFFFD;

// Decodes the character at `pos` and moves `pos` past it (past the ill-formed part when the
// bytes there do not form a character, returning U+FFFD).
uint32_t decode_one(std::string_view bytes, size_t& pos);

// The bytes read as text and written back as well-formed UTF-8.
std::string sanitize(std::string_view bytes);

void append(std::string& out, uint32_t code_point);

}  // namespace utf8
