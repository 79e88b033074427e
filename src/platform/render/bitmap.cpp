#include "platform/render/bitmap.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"

namespace eh {

namespace {
uint32_t pack(Pixel p) {
    return static_cast<uint32_t>(p.a) << 24 | static_cast<uint32_t>(p.r) << 16 | static_cast<uint32_t>(p.g) << 8 | p.b;
}
Pixel unpack(uint32_t w) {
    return {static_cast<uint8_t>(w >> 16), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w),
            static_cast<uint8_t>(w >> 24)};
}

// The surface as a picture; the surface is freed. Empty when there is none.
std::optional<Bitmap> take_surface(SDL_Surface* loaded, std::string* error) {
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!s) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    SDL_LockSurface(s);
    Bitmap b = Bitmap::from_words(s->w, s->h, s->pixels, s->pitch);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return b;
}
}  // namespace

Pixel Pixel::of(Color c) {
    auto to8 = [](float v) { return static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255 + 0.5f); };
    return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0),
      words_(static_cast<size_t>(width_) * static_cast<size_t>(height_), pack(fill)) {}

Pixel Bitmap::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return unpack(words_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]);
}

void Bitmap::set(int x, int y, Pixel p) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    words_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = pack(p);
}

void Bitmap::fill(Pixel p) { std::fill(words_.begin(), words_.end(), pack(p)); }

void Bitmap::paste(const Bitmap& source, int x, int y, bool blend) {
    for (int sy = 0; sy < source.height_; ++sy) {
        int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < source.width_; ++sx) {
            int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            Pixel s = source.at(sx, sy);
            if (!blend || s.a == 255) {
                set(tx, ty, s);
                continue;
            }
            if (s.a == 0) continue;
            // Straight alpha laid over straight alpha.
            Pixel d = at(tx, ty);
            float sa = s.a / 255.0f, da = d.a / 255.0f;
            float oa = sa + da * (1 - sa);
            auto mix = [&](uint8_t sc, uint8_t dc) {
                return static_cast<uint8_t>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f);
            };
            set(tx, ty, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), static_cast<uint8_t>(oa * 255 + 0.5f)});
        }
    }
}

int Bitmap::count_opaque(int x, int y, int w, int h, uint8_t min_alpha) const {
    int n = 0;
    for (int yy = y < 0 ? 0 : y; yy < y + h && yy < height_; ++yy)
        for (int xx = x < 0 ? 0 : x; xx < x + w && xx < width_; ++xx)
            if (at(xx, yy).a > min_alpha) ++n;
    return n;
}

Bitmap Bitmap::from_words(int width, int height, const void* rows, int pitch) {
    Bitmap b(width, height);
    if (b.empty() || !rows) return b;
    for (int y = 0; y < b.height_; ++y)
        std::memcpy(&b.words_[static_cast<size_t>(y) * static_cast<size_t>(b.width_)],
                    static_cast<const unsigned char*>(rows) + static_cast<size_t>(y) * static_cast<size_t>(pitch),
                    static_cast<size_t>(b.width_) * sizeof(uint32_t));
    return b;
}

std::optional<Bitmap> load_picture_file(const std::string& path, std::string* error) {
    return take_surface(IMG_Load(path.c_str()), error);
}

std::optional<Bitmap> load_picture_bytes(const std::vector<unsigned char>& bytes, std::string* error) {
    if (bytes.empty()) {
        if (error) *error = "no bytes";
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return take_surface(IMG_Load_RW(rw, 1), error);
}

std::optional<Bitmap> load_svg_picture(const std::string& svg, int size, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    return take_surface(drawn, error);
}

bool save_png(const Bitmap& picture, const std::string& path) {
    if (picture.empty()) {
        log::error("png: an empty picture");
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.words()), picture.width(),
                                                        picture.height(), 32, picture.width() * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        log::error(std::string("png: ") + SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) {
        log::error(std::string("png: ") + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eh
