// Lays out coloured text runs in lines (word wrap, CJK characters break anywhere, '\n'
// forces a break) and rasterises them once into a surface.
#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <vector>

#include "platform/ui/color_tags.h"

namespace eh {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextLine {
    std::vector<TextRun> pieces;
    int width = 0;
};

// Splits runs into lines no wider than `wrap_width` pixels (0: no wrapping).
std::vector<TextLine> layout_text(TTF_Font* font, const std::vector<TextRun>& runs, int wrap_width);
// The lines drawn into a new 32-bit surface (caller frees); null when there is nothing to draw.
SDL_Surface* rasterise_text(TTF_Font* font, const std::vector<TextLine>& lines, HAlign align, float line_spacing = 1);

}  // namespace eh
