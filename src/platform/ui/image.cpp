#include "platform/ui/image.h"

#include <SDL2/SDL_image.h>

#include "platform/core/log.h"

namespace eh {

Image::~Image() { clear(); }

void Image::clear() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    texture_.reset();
}

bool Image::take(SDL_Surface* loaded) {
    if (!loaded) {
        log::warn(std::string("image: ") + IMG_GetError());
        return false;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) return false;
    clear();
    surface_ = s;
    return true;
}

bool Image::load_file(const std::string& path) { return take(IMG_Load(path.c_str())); }

bool Image::load_bytes(const std::vector<unsigned char>& bytes) {
    if (bytes.empty()) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return take(IMG_Load_RW(rw, 1));
}

Vec2 Image::native_size() const {
    return surface_ ? Vec2{static_cast<float>(surface_->w), static_cast<float>(surface_->h)} : Vec2{};
}

void Image::draw(RenderDevice& device, const WidgetDraw& d) {
    if (!surface_) return;
    if (!texture_ || texture_->device_id() != device.id()) texture_ = device.create_texture(surface_);
    if (texture_) draw_texture(device, *texture_, nullptr, d, local_rect());
}

}  // namespace eh
