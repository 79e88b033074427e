// Lays out coloured text runs in lines (word wrap; Chinese and Japanese characters break
// anywhere, but closing punctuation, the small kana and the long-vowel mark stay with what
// stands before them; Korean breaks at its spaces like Latin text; '\n' forces a break) and
// rasterises them once into a picture. A line is as wide as what is drawn of it.
#pragma once
#include <string>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/color_tags.h"
#include "platform/render/font_library.h"

namespace eh {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextLine {
    std::vector<TextRun> pieces;
    int width = 0;  // pixels, as drawn
};

// The width of the text as drawn with the faces (glyphs the primary lacks from the fallback).
int measure_text(const FontFaces& faces, const std::string& utf8);
// Splits runs into lines no wider than `wrap_width` pixels (0: no wrapping).
std::vector<TextLine> layout_text(const FontFaces& faces, const std::vector<TextRun>& runs, int wrap_width);
// The lines drawn into a new picture; empty when there is nothing to draw.
Bitmap rasterise_text(const FontFaces& faces, const std::vector<TextLine>& lines, HAlign align,
                      float line_spacing = 1);

}  // namespace eh
