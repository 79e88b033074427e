#include "platform/render/cached_text.h"

#include "platform/render/font_library.h"

namespace eh {

const Texture* CachedText::get(RenderDevice& device, const std::string& text, const TextStyle& style, Color base) {
    if (!device.draws()) return nullptr;
    const uint64_t fonts = FontLibrary::get().generation();
    if (valid_ && device_ == device.id() && fonts_ == fonts && text == text_ && style == style_ &&
        (!tagged_ || base == base_))
        return texture_.get();
    fonts_ = fonts;
    text_ = text;
    style_ = style;
    base_ = base;
    device_ = device.id();
    valid_ = true;
    texture_.reset();
    auto runs = parse_color_tags(text, Color::white());
    tagged_ = false;
    for (const auto& r : runs) tagged_ = tagged_ || r.tagged;
    if (tagged_) runs = parse_color_tags(text, {base.r, base.g, base.b, 1});
    FontFaces faces = FontLibrary::get().slot(style.font_slot, style.size);
    if (!faces || runs.empty()) return nullptr;
    ++renders_;
    Bitmap picture = rasterise_text(faces, layout_text(faces, runs, style.wrap_width), style.align, style.line_spacing);
    if (picture.empty()) return nullptr;
    texture_ = device.create_texture(picture);
    return texture_.get();
}

}  // namespace eh
