#include "platform/render/text_renderer.h"

#include <cstdint>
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

// Korean letters: Korean is written in words with spaces between them, and breaks there.
bool hangul(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) || (cp >= 0xA960 && cp <= 0xA97F) ||
           (cp >= 0xAC00 && cp <= 0xD7FF) || (cp >= 0xFFA0 && cp <= 0xFFDC);
}

// Characters after which a line may break even without a space (Chinese and Japanese).
bool breaks_anywhere(uint32_t cp) {
    if (hangul(cp)) return false;
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF) ||
           (cp >= 0x3000 && cp <= 0x303F);
}

// Japanese marks that lean on the character before them: the small kana, the long-vowel
// mark and the repeat marks never start a line.
bool leans_back(uint32_t cp) {
    switch (cp) {
        case 0x3041: case 0x3043: case 0x3045: case 0x3047: case 0x3049:  // ぁぃぅぇぉ
        case 0x3063: case 0x3083: case 0x3085: case 0x3087: case 0x308E:  // っゃゅょゎ
        case 0x3095: case 0x3096:                                         // ゕゖ
        case 0x30A1: case 0x30A3: case 0x30A5: case 0x30A7: case 0x30A9:  // ァィゥェォ
        case 0x30C3: case 0x30E3: case 0x30E5: case 0x30E7: case 0x30EE:  // ッャュョヮ
        case 0x30F5: case 0x30F6:                                         // ヵヶ
        case 0x30FC: case 0xFF70:                                         // ー ｰ
        case 0x3005: case 0x309D: case 0x309E: case 0x30FD: case 0x30FE:  // 々ゝゞヽヾ
            return true;
        default: return (cp >= 0x31F0 && cp <= 0x31FF) || (cp >= 0xFF67 && cp <= 0xFF6F);  // small kana blocks
    }
}

// Punctuation that closes what stands before it: never the first thing of a line.
bool closes(uint32_t cp) {
    switch (cp) {
        case ')': case ']': case '}': case ',': case '.': case '!': case '?': case ':': case ';':
        case 0x3001: case 0x3002:  // 、。
        case 0x3009: case 0x300B: case 0x300D: case 0x300F: case 0x3011: case 0x3015: case 0x3017:  // 〉》」』】〕〗
        case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:  // ），．！？：；
        case 0xFF3D: case 0xFF5D:  // ］｝
        case 0x2026:               // …
            return true;
        default: return leans_back(cp);
    }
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
            } else if (closes(cp) && cur.text.empty() && !out.empty() && !out.back().newline && !out.back().space) {
                // Stays with the word or character it closes (a break may follow it).
                out.back().text += run.text.substr(i, n);
            } else if (breaks_anywhere(cp) && !closes(cp)) {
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

// Splits the text into stretches drawn by one face each: what the primary face lacks comes
// from the fallback.
template <class Fn>
void for_each_stretch(const FontFaces& faces, const std::string& s, Fn&& fn) {
    if (!faces.fallback) {
        if (!s.empty()) fn(faces.primary, s);
        return;
    }
    std::string stretch;
    Font* current = nullptr;
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8_length(static_cast<unsigned char>(s[i]));
        uint32_t cp = decode(s, i, n);
        Font* f = cp <= ' ' || faces.primary->has_glyph(cp) || !faces.fallback->has_glyph(cp) ? faces.primary
                                                                                              : faces.fallback;
        if (f != current && !stretch.empty()) {
            fn(current, stretch);
            stretch.clear();
        }
        current = f;
        stretch += s.substr(i, n);
        i += n;
    }
    if (!stretch.empty()) fn(current, stretch);
}

int measure(const FontFaces& faces, const std::string& s) {
    int w = 0;
    for_each_stretch(faces, s, [&](Font* f, const std::string& part) { w += f->measure(part); });
    return w;
}

// The line's width with the token's text added (as it would be drawn: a piece of the same
// colour is drawn as one string with it).
int width_with(const FontFaces& faces, const TextLine& line, const Token& t, const std::string& text) {
    if (!line.pieces.empty() && line.pieces.back().color == t.color && line.pieces.back().tagged == t.tagged)
        return line.width - measure(faces, line.pieces.back().text) + measure(faces, line.pieces.back().text + text);
    return line.width + measure(faces, text);
}

void append(const FontFaces& faces, TextLine& line, const Token& t) {
    line.width = width_with(faces, line, t, t.text);
    if (!line.pieces.empty() && line.pieces.back().color == t.color && line.pieces.back().tagged == t.tagged)
        line.pieces.back().text += t.text;
    else
        line.pieces.push_back({t.text, t.color, t.tagged});
}

}  // namespace

int measure_text(const FontFaces& faces, const std::string& utf8) { return faces ? measure(faces, utf8) : 0; }

std::vector<TextLine> layout_text(const FontFaces& faces, const std::vector<TextRun>& runs, int wrap_width) {
    std::vector<TextLine> lines(1);
    if (!faces) return lines;
    for (const Token& t : tokenise(runs)) {
        if (t.newline) {
            lines.emplace_back();
            continue;
        }
        if (wrap_width > 0 && lines.back().width > 0 && width_with(faces, lines.back(), t, t.text) > wrap_width) {
            // A trailing space does not count against the width of the line it ends.
            std::string trimmed = t.space ? t.text.substr(0, t.text.size() - 1) : t.text;
            if (width_with(faces, lines.back(), t, trimmed) > wrap_width) lines.emplace_back();
        }
        if (wrap_width > 0 && lines.back().width == 0 && measure(faces, t.text) > wrap_width && t.text.size() > 1) {
            // A word wider than the line breaks between characters, but never before a mark
            // that stays with what stands before it.
            std::string part;
            for (size_t i = 0; i < t.text.size();) {
                size_t n = utf8_length(static_cast<unsigned char>(t.text[i]));
                std::string next = part + t.text.substr(i, n);
                if (!part.empty() && measure(faces, next) > wrap_width && !closes(decode(t.text, i, n))) {
                    append(faces, lines.back(), Token{part, t.color, t.tagged});
                    lines.emplace_back();
                    part = t.text.substr(i, n);
                } else {
                    part = next;
                }
                i += n;
            }
            if (!part.empty()) append(faces, lines.back(), Token{part, t.color, t.tagged});
            continue;
        }
        append(faces, lines.back(), t);
    }
    return lines;
}

Bitmap rasterise_text(const FontFaces& faces, const std::vector<TextLine>& lines, HAlign align, float line_spacing) {
    if (!faces) return {};
    // Every piece drawn first: the picture is as wide as the widest line drawn.
    std::vector<std::vector<Bitmap>> drawn(lines.size());
    std::vector<int> widths(lines.size(), 0);
    int width = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        for (const auto& piece : lines[i].pieces)
            for_each_stretch(faces, piece.text, [&](Font* f, const std::string& part) {
                drawn[i].push_back(f->render(part, Pixel::of(piece.color)));
                widths[i] += drawn[i].back().width();
            });
        width = widths[i] > width ? widths[i] : width;
    }
    int skip = static_cast<int>(faces.primary->line_skip() * line_spacing + 0.5f);
    int height = skip * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) return {};
    Bitmap out(width, height);
    int y = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = align == HAlign::Left ? 0 : align == HAlign::Center ? (width - widths[i]) / 2 : width - widths[i];
        for (const Bitmap& b : drawn[i]) {
            // Copied, not blended: the line keeps the glyphs' own straight alpha.
            out.paste(b, x, y);
            x += b.width();
        }
        y += skip;
    }
    return out;
}

}  // namespace eh
