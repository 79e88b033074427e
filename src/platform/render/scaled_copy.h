// A picture's part scaled to another size and tinted, pixel for pixel as the software
// renderer would draw it (nearest pixel, the tint multiplied in), so it can be kept and drawn
// unscaled and untinted afterwards.
#pragma once
#include <cstdint>
#include <vector>

namespace eh {

struct WordRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Pixels are packed 0xAARRGGBB words; `tint` is one too. The source rectangle must lie inside
// the picture; `out` becomes width x height words.
void scaled_tinted_copy(const uint32_t* words, int picture_width, WordRect source, int width, int height,
                        uint32_t tint, std::vector<uint32_t>& out);

// One word tinted: each channel times the tint's, over 255, rounded down.
inline uint32_t tint_word(uint32_t p, uint32_t tint) {
    auto ch = [](uint32_t w, int shift) { return (w >> shift) & 0xFFu; };
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) out |= (ch(p, shift) * ch(tint, shift) / 255u) << shift;
    return out;
}

}  // namespace eh
