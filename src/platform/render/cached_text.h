// Text rasterised once and kept until something that changes its pixels changes.
#pragma once
#include <memory>
#include <string>

#include "platform/render/render_device.h"
#include "platform/render/text_renderer.h"

namespace eh {

struct TextStyle {
    int font_slot = 0;
    int size = 24;
    int wrap_width = 0;  // pixels; 0 for no wrapping
    HAlign align = HAlign::Left;
    float line_spacing = 1;
    bool operator==(const TextStyle&) const = default;
};

class CachedText {
public:
    // The texture of the text in the style. Untagged text is drawn white (the caller tints
    // it); when the text has colour tags, `base` colours its untagged runs and is part of
    // the cache key. Null when nothing is drawn (headless, no font, empty text).
    const Texture* get(RenderDevice& device, const std::string& text, const TextStyle& style, Color base);
    // Whether the last text had colour tags (its colour is baked in).
    bool tagged() const { return tagged_; }
    // How many times the text was rasterised (for tests and benchmarks).
    long renders() const { return renders_; }
    void clear() { texture_.reset(); valid_ = false; }

private:
    std::shared_ptr<Texture> texture_;
    std::string text_;
    TextStyle style_;
    Color base_;
    uint64_t device_ = 0;
    uint64_t fonts_ = 0;  // the font library's generation it was drawn with
    bool valid_ = false;
    bool tagged_ = false;
    long renders_ = 0;
};

}  // namespace eh
