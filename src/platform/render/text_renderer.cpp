#include "platform/render/text_renderer.h"

#include <string>

namespace eh {

namespace {

size_t utf8_length(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    return 1;
}

uint32_t decode(const std::string& s, size_t i, size_t n) {
    uint32_t cp = static_cast<unsigned char>(s[i]);
    if (n == 1) return cp;
    cp &= 0xFFu >> (n + 1);
    for (size_t k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Characters after which a line may break even without a space.
bool breaks_anywhere(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x3000 && cp <= 0x303F);
}

struct Token {
    std::string text;
    Color color;
    bool tagged;
    bool newline = false;
    bool space = false;  // ends with a space: a break may follow
};

std::vector<Token> tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (const auto& run : runs) {
        Token cur{"", run.color, run.tagged};
        auto push = [&] {
            if (!cur.text.empty()) out.push_back(cur);
            cur = Token{"", run.color, run.tagged};
        };
        for (size_t i = 0; i < run.text.size();) {
            size_t n = utf8_length(static_cast<unsigned char>(run.text[i]));
            uint32_t cp = decode(run.text, i, n);
            if (cp == '\n') {
                push();
                out.push_back(Token{"", run.color, run.tagged, true});
            } else if (cp == ' ') {
                cur.text += ' ';
                cur.space = true;
                push();
            } else if (breaks_anywhere(cp)) {
                push();
                cur.text = run.text.substr(i, n);
                push();
            } else {
                cur.text += run.text.substr(i, n);
            }
            i += n;
        }
        push();
    }
    return out;
}

int measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (!s.empty()) TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return w;
}

void append(TextLine& line, const Token& t, int width) {
    if (!line.pieces.empty() && line.pieces.back().color == t.color && line.pieces.back().tagged == t.tagged)
        line.pieces.back().text += t.text;
    else
        line.pieces.push_back({t.text, t.color, t.tagged});
    line.width += width;
}

}  // namespace

std::vector<TextLine> layout_text(TTF_Font* font, const std::vector<TextRun>& runs, int wrap_width) {
    std::vector<TextLine> lines(1);
    if (!font) return lines;
    for (const Token& t : tokenise(runs)) {
        if (t.newline) {
            lines.emplace_back();
            continue;
        }
        int w = measure(font, t.text);
        TextLine& line = lines.back();
        if (wrap_width > 0 && line.width > 0 && line.width + w > wrap_width) {
            // A trailing space does not count against the width of the line it ends.
            int trimmed = t.space ? measure(font, t.text.substr(0, t.text.size() - 1)) : w;
            if (line.width + trimmed > wrap_width) {
                lines.emplace_back();
            }
        }
        if (wrap_width > 0 && lines.back().width == 0 && w > wrap_width && t.text.size() > 1) {
            // A word wider than the line breaks between characters.
            std::string part;
            for (size_t i = 0; i < t.text.size();) {
                size_t n = utf8_length(static_cast<unsigned char>(t.text[i]));
                std::string next = part + t.text.substr(i, n);
                if (!part.empty() && measure(font, next) > wrap_width) {
                    append(lines.back(), Token{part, t.color, t.tagged}, measure(font, part));
                    lines.emplace_back();
                    part = t.text.substr(i, n);
                } else {
                    part = next;
                }
                i += n;
            }
            if (!part.empty()) append(lines.back(), Token{part, t.color, t.tagged}, measure(font, part));
            continue;
        }
        append(lines.back(), t, w);
    }
    return lines;
}

SDL_Surface* rasterise_text(TTF_Font* font, const std::vector<TextLine>& lines, HAlign align, float line_spacing) {
    if (!font) return nullptr;
    int width = 0;
    for (const auto& l : lines) width = l.width > width ? l.width : width;
    int skip = static_cast<int>(TTF_FontLineSkip(font) * line_spacing + 0.5f);
    int height = skip * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, 0);
    int y = 0;
    for (const auto& line : lines) {
        int x = align == HAlign::Left ? 0 : align == HAlign::Center ? (width - line.width) / 2 : width - line.width;
        for (const auto& piece : line.pieces) {
            auto to8 = [](float v) { return static_cast<Uint8>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f); };
            SDL_Color c{to8(piece.color.r), to8(piece.color.g), to8(piece.color.b), to8(piece.color.a)};
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, piece.text.c_str(), c);
            if (!s) continue;
            if (c.a != 255) SDL_SetSurfaceAlphaMod(s, c.a);
            // Copied, not blended: the line surface keeps the glyphs' own straight alpha.
            SDL_SetSurfaceBlendMode(s, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_Rect dst{x, y, s->w, s->h};
            SDL_BlitSurface(s, nullptr, out, &dst);
            x += s->w;
            SDL_FreeSurface(s);
        }
        y += skip;
    }
    return out;
}

}  // namespace eh
