#include "platform/render/color_tags.h"

#include "platform/theme/theme.h"

namespace eh {

namespace {
// The length of the tag at `text[i]` (0 when none) and the colour it sets.
size_t tag_at(std::string_view text, size_t i, bool& pop, Color& color, bool& has_alpha) {
    if (text[i] != '[') return 0;
    if (text.substr(i, 3) == "[-]") {
        pop = true;
        return 3;
    }
    for (size_t n : {6u, 8u}) {
        if (i + n + 1 < text.size() && text[i + n + 1] == ']') {
            Color c;
            if (parse_hex_color(text.substr(i + 1, n), c)) {
                pop = false;
                color = c;
                has_alpha = n == 8;
                return n + 2;
            }
        }
    }
    return 0;
}
}  // namespace

std::vector<TextRun> parse_color_tags(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<std::pair<Color, bool>> stack{{base, false}};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        const auto& [c, tagged] = stack.back();
        if (!runs.empty() && runs.back().color == c && runs.back().tagged == tagged)
            runs.back().text += current;
        else
            runs.push_back({current, c, tagged});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[' && i + 1 < text.size() && text[i + 1] == '[') {
            current += '[';
            i += 2;
            continue;
        }
        bool pop = false, has_alpha = false;
        Color c;
        size_t n = tag_at(text, i, pop, c, has_alpha);
        if (n == 0) {
            current += text[i++];
            continue;
        }
        flush();
        if (pop) {
            if (stack.size() > 1) stack.pop_back();
        } else {
            if (!has_alpha) c.a = stack.back().first.a;
            stack.emplace_back(c, true);
        }
        i += n;
    }
    flush();
    return runs;
}

std::string strip_color_tags(std::string_view text) {
    std::string out;
    for (const auto& r : parse_color_tags(text, Color::white())) out += r.text;
    return out;
}

std::string escape_color_tags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '[') out += '[';
    }
    return out;
}

}  // namespace eh
