/*
 * Text is laid out with the style's font, shrunk step by step until it fits the widget's box, and
 * drawn from a cached texture aligned within that box. The fitted size is remembered together with
 * everything it was computed from, so unchanged text skips the search.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/render/color_tags.h"
#include "platform/render/font_library.h"
#include "platform/render/text_renderer.h"
#include "platform/theme/theme.h"

namespace eh {

Label::Label() {
    // The theme limits its numbers to a range that an int can hold, so the cast is well defined.
    style_.size = static_cast<int>(Theme::get().number("text/default_size", 24));
    style_.line_spacing = Theme::get().number("text/line_spacing", 1);
    set_size({200, 40});
}

// Measures at the style's own size, not the fitted one.
Vec2 Label::measure() const {
    if (text_.empty()) return {0, 0};
    FontFaces faces = FontLibrary::get().slot(style_.font_slot, style_.size);
    if (!faces) return {0, 0};
    const auto lines = layout_text(faces, parse_color_tags(text_, Color::white()), wrap_ ? static_cast<int>(size().x) : 0);
    int width = 0;
    for (const TextLine& line : lines) width = line.width > width ? line.width : width;
    // The same line height the rasterised text has.
    const int skip = static_cast<int>(faces.primary->line_skip() * style_.line_spacing + 0.5f);
    return {static_cast<float>(width), static_cast<float>(skip * static_cast<int>(lines.size()))};
}

int Label::fitted_font_size() const {
    const Vec2 box = size();
    if (text_.empty() || box.x <= 0) return style_.size;
    const uint64_t fonts = FontLibrary::get().generation();
    // Any changed input forces a new search, including the font generation. A stored size of 0 is
    // not a hit.
    if (fit_.size > 0 && fit_.text == text_ && fit_.style == style_ && fit_.box.x == box.x && fit_.box.y == box.y &&
        fit_.wrap == wrap_ && fit_.fonts == fonts)
        return fit_.size;
    const auto runs = parse_color_tags(text_, Color::white());
    const int smallest = std::max(1, static_cast<int>(static_cast<float>(style_.size) * kMinFitShare));
    int size = style_.size;
    float one_line = 0;  // the height of one line at the label's own size
    // Tries one size at a time downwards. The smallest size ends the loop without being measured,
    // so text may still exceed the box there.
    for (; size > smallest; --size) {
        FontFaces faces = FontLibrary::get().slot(style_.font_slot, size);
        if (!faces) break;
        const auto lines = layout_text(faces, runs, wrap_ ? static_cast<int>(box.x) : 0);
        int width = 0;
        for (const TextLine& line : lines) width = std::max(width, line.width);
        const float skip = static_cast<float>(static_cast<int>(faces.primary->line_skip() * style_.line_spacing + 0.5f));
        if (size == style_.size) one_line = skip;
        const float height = skip * static_cast<float>(lines.size());
        // A box lower than one full-size line still admits that height: with box.y 20 and a line
        // of 30, one line of 30 passes, and so do two of 15. The half pixel absorbs rounding.
        if (static_cast<float>(width) <= box.x + 0.5f && height <= std::max(box.y, one_line) + 0.5f) break;
    }
    fit_ = {text_, style_, box, wrap_, fonts, size};
    return size;
}

void Label::draw(RenderDevice& device, const WidgetDraw& d) {
    if (text_.empty()) return;
    TextStyle style = style_;
    style.size = fitted_font_size();
    style.wrap_width = wrap_ ? static_cast<int>(size().x) : 0;
    const Texture* tex = cache_.get(device, text_, style, color());
    if (!tex) return;
    float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    printed_ = {w, h};
    Rect r = local_rect();
    float x = style.align == HAlign::Left ? r.x : style.align == HAlign::Center ? r.x + (r.w - w) * 0.5f : r.x + r.w - w;
    // y grows upwards, so Top subtracts the text height from the upper edge: for r.y -20, r.h 40
    // and h 24, Top gives -4, Middle -12 and Bottom -20.
    float y = valign_ == VAlign::Top ? r.y + r.h - h : valign_ == VAlign::Middle ? r.y + (r.h - h) * 0.5f : r.y;
    WidgetDraw dd = d;
    // Tagged text carries its colours; only the alpha of the tree applies.
    if (cache_.tagged()) dd.tint = {1, 1, 1, d.tint.a};
    draw_texture(device, *tex, nullptr, dd, {x, y, w, h});
}

}  // namespace eh
