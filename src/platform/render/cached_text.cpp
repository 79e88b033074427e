#include "platform/render/cached_text.h"

#include "platform/render/font_library.h"

namespace eh {

const Texture* CachedText::get(RenderDevice& device, const std::string& text, const TextStyle& style, Color base) {
    if (!device.draws()) return nullptr;
    if (valid_ && device_ == device.id() && text == text_ && style == style_ && (!tagged_ || base == base_))
        return texture_.get();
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
    TTF_Font* font = FontLibrary::get().slot(style.font_slot, style.size);
    if (!font || runs.empty()) return nullptr;
    ++renders_;
    SDL_Surface* s = rasterise_text(font, layout_text(font, runs, style.wrap_width), style.align, style.line_spacing);
    if (!s) return nullptr;
    texture_ = device.create_texture(s);
    SDL_FreeSurface(s);
    return texture_.get();
}

}  // namespace eh
