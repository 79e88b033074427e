// Text in the widget's rectangle: colour tags, alignment, wrapping at the width, and the font
// slot of the language. The text is rasterised once and cached until something that
// changes its pixels changes.
#pragma once
#include <string>

#include "platform/render/cached_text.h"
#include "platform/ui/widget.h"

namespace eh {

class Label : public Widget {
public:
    Label();
    explicit Label(std::string text) : Label() { text_ = std::move(text); }

    const std::string& text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }
    int font_slot() const { return style_.font_slot; }
    void set_font_slot(int slot) { style_.font_slot = slot; }
    int font_size() const { return style_.size; }
    void set_font_size(int size) { style_.size = size; }
    HAlign align() const { return style_.align; }
    void set_align(HAlign a) { style_.align = a; }
    VAlign vertical_align() const { return valign_; }
    void set_vertical_align(VAlign v) { valign_ = v; }
    // Wraps lines at the widget's width.
    bool wrap() const { return wrap_; }
    void set_wrap(bool on) { wrap_ = on; }
    float line_spacing() const { return style_.line_spacing; }
    void set_line_spacing(float s) { style_.line_spacing = s; }

    void draw(RenderDevice& device, const WidgetDraw& d) override;
    // The size of the last drawn text in pixels (0, 0 before the first draw).
    Vec2 printed_size() const { return printed_; }
    // The size the text takes laid out in this label's style (wrapped at its width when
    // wrapping is on), without drawing it, so a scroll view can be given the whole text's
    // height; (0, 0) for empty text or without a font.
    Vec2 measure() const;
    long renders() const { return cache_.renders(); }
    // The font size the text is drawn at: its own size, or smaller when the text does not
    // fit the box at it (wider than the box, or wrapped into more lines than the box is tall,
    // a single line always fitting a box lower than it), down to kMinFitShare of it. A
    // label never clips or spills into its neighbours.
    int fitted_font_size() const;
    static constexpr float kMinFitShare = 0.5f;

private:
    std::string text_;
    TextStyle style_;
    VAlign valign_ = VAlign::Middle;
    bool wrap_ = false;
    Vec2 printed_;
    CachedText cache_;
    // The last fit worked out, and what it was worked out for.
    struct Fit {
        std::string text;
        TextStyle style;
        Vec2 box;
        bool wrap = false;
        uint64_t fonts = 0;
        int size = 0;
    };
    mutable Fit fit_;
};

}  // namespace eh
