/*
 * Fills the output row by row, taking for each target pixel one source pixel found by fixed-point
 * stepping, then multiplying in the tint.
 */
#include "platform/render/scaled_copy.h"

#include <cstddef>

namespace eh {

void scaled_tinted_copy(const uint32_t* words, int picture_width, WordRect source, int width, int height,
                        uint32_t tint, std::vector<uint32_t>& out) {
    out.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (width <= 0 || height <= 0 || source.w <= 0 || source.h <= 0) return;
    // 16.16 steps through the source from the middle of the first step, as the renderer's
    // nearest-pixel scaling walks it.
    const uint32_t step_x = static_cast<uint32_t>((static_cast<uint64_t>(source.w) << 16) / static_cast<uint64_t>(width));
    const uint32_t step_y = static_cast<uint32_t>((static_cast<uint64_t>(source.h) << 16) / static_cast<uint64_t>(height));
    // A tint of all ones leaves every channel as it was (v * 255 / 255), so the multiplication is
    // skipped.
    const bool plain = tint == 0xFFFFFFFFu;
    // With 2 source rows drawn onto 4, the step is 0x8000 and the start 0x4000, so rows 0, 0, 1, 1
    // are read.
    uint32_t pos_y = step_y / 2;
    uint32_t* o = out.data();
    for (int y = 0; y < height; ++y, pos_y += step_y) {
        int sy = static_cast<int>(pos_y >> 16);
        if (sy >= source.h) sy = source.h - 1;
        // Includes source.x, so sx counts from the part's left edge.
        const uint32_t* row = words + static_cast<size_t>(source.y + sy) * static_cast<size_t>(picture_width) + source.x;
        uint32_t pos_x = step_x / 2;
        for (int x = 0; x < width; ++x, pos_x += step_x) {
            int sx = static_cast<int>(pos_x >> 16);
            if (sx >= source.w) sx = source.w - 1;
            *o++ = plain ? row[sx] : tint_word(row[sx], tint);
        }
    }
}

}  // namespace eh
