#include "platform/render/sdl_render_device.h"

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/canvas.h"

namespace eh {

namespace {

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* t, int w, int h, uint64_t device) : Texture(w, h, device), texture(t) {}
    ~SdlTexture() override { SDL_DestroyTexture(texture); }
    SDL_Texture* texture;
};

Uint8 to8(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

SDL_Color to_sdl(Color c) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)}; }

class SdlDevice final : public RenderDevice {
public:
    SdlDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {}
    ~SdlDevice() override;

    bool draws() const override { return true; }
    void begin_frame(Color clear) override;
    void end_frame() override;
    std::shared_ptr<Texture> create_texture(const Bitmap& picture) override;
    void draw_texture(const Texture& texture, const Rect* source, const Rect& dest, Color tint, float angle) override;
    void fill_rect(const Rect& rect, Color color) override;
    void draw_rect(const Rect& rect, Color color) override;
    void draw_triangles(const Texture* texture, const Vertex* vertices, int vertex_count, const int* indices,
                        int index_count) override;
    void set_clip(std::optional<Rect> clip) override;
    Bitmap read_pixels() override;

private:
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the picture of an offscreen device; null for a window's
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace

std::unique_ptr<RenderDevice> SdlRenderDevice::for_window(uint32_t window_id) {
    SDL_Window* window = SDL_GetWindowFromID(window_id);
    if (!window) {
        log::error(std::string("renderer: no window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log::error(std::string("renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(r, kCanvasWidth, kCanvasHeight);  // letterboxed to the window
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlDevice>(r, nullptr);
}

std::unique_ptr<RenderDevice> SdlRenderDevice::offscreen(int width, int height) {
    if (width <= 0) width = kCanvasWidth;
    if (height <= 0) height = kCanvasHeight;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) {
        log::error(std::string("offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        log::error(std::string("software renderer: ") + SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    if (width != kCanvasWidth || height != kCanvasHeight) SDL_RenderSetLogicalSize(r, kCanvasWidth, kCanvasHeight);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::make_unique<SdlDevice>(r, s);
}

SdlDevice::~SdlDevice() {
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlDevice::begin_frame(Color clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = to_sdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlDevice::end_frame() { SDL_RenderPresent(renderer_); }

std::shared_ptr<Texture> SdlDevice::create_texture(const Bitmap& picture) {
    if (picture.empty()) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(picture.words()), picture.width(),
                                                              picture.height(), 32, picture.width() * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        log::error(std::string("texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!t) {
        log::error(std::string("texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(t, picture.width(), picture.height(), id());
}

void SdlDevice::draw_texture(const Texture& texture, const Rect* source, const Rect& dest, Color tint,
                                   float angle) {
    if (texture.device_id() != id()) return;
    SDL_Texture* t = static_cast<const SdlTexture&>(texture).texture;
    SDL_Color c = to_sdl(tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_FRect d{dest.x, dest.y, dest.w, dest.h};
    SDL_Rect s;
    if (source) s = {static_cast<int>(source->x), static_cast<int>(source->y), static_cast<int>(source->w + 0.5f),
                     static_cast<int>(source->h + 0.5f)};
    if (angle == 0)
        SDL_RenderCopyF(renderer_, t, source ? &s : nullptr, &d);
    else
        SDL_RenderCopyExF(renderer_, t, source ? &s : nullptr, &d, angle, nullptr, SDL_FLIP_NONE);
}

void SdlDevice::fill_rect(const Rect& rect, Color color) {
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlDevice::draw_rect(const Rect& rect, Color color) {
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderDrawRectF(renderer_, &r);
}

void SdlDevice::draw_triangles(const Texture* texture, const Vertex* vertices, int vertex_count,
                                     const int* indices, int index_count) {
    if (texture && texture->device_id() != id()) return;
    scratch_.resize(static_cast<size_t>(vertex_count));
    for (int i = 0; i < vertex_count; ++i) {
        const Vertex& v = vertices[i];
        scratch_[static_cast<size_t>(i)] = {{v.position.x, v.position.y}, to_sdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* t = texture ? static_cast<const SdlTexture*>(texture)->texture : nullptr;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    // One call per triangle: SDL's software renderer reads some pairs of triangles in one
    // call as a rectangle and fills the wrong area.
    int n = indices ? index_count : vertex_count;
    for (int i = 0; i + 2 < n; i += 3) {
        SDL_Vertex tri[3];
        for (int k = 0; k < 3; ++k) tri[k] = scratch_[static_cast<size_t>(indices ? indices[i + k] : i + k)];
        SDL_RenderGeometry(renderer_, t, tri, 3, nullptr, 0);
    }
}

void SdlDevice::set_clip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w + 0.5f),
               static_cast<int>(clip->h + 0.5f)};
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};  // an empty clip hides everything
    SDL_RenderSetClipRect(renderer_, &r);
}

Bitmap SdlDevice::read_pixels() {
    if (surface_) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!s) return {};
        SDL_LockSurface(s);
        Bitmap b = Bitmap::from_words(s->w, s->h, s->pixels, s->pitch);
        SDL_UnlockSurface(s);
        SDL_FreeSurface(s);
        return b;
    }
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return {};
    Bitmap b(w, h);
    if (b.empty() || SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, b.words(), w * 4) != 0) return {};
    return b;
}

}  // namespace eh
