#include "platform/render/sdl_render_device.h"

#include <SDL2/SDL_image.h>

#include <atomic>
#include <string>

#include "platform/core/log.h"
#include "platform/render/canvas.h"

namespace eh {

namespace {

std::atomic<uint64_t> g_device_ids{0};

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

}  // namespace

RenderDevice::RenderDevice() : id_(++g_device_ids) {}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::for_window(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        log::error(std::string("renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(r, kCanvasWidth, kCanvasHeight);  // letterboxed to the window
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(r, nullptr));
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::offscreen(int width, int height) {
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
    return std::unique_ptr<SdlRenderDevice>(new SdlRenderDevice(r, s));
}

SdlRenderDevice::~SdlRenderDevice() {
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderDevice::begin_frame(Color clear) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = to_sdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::end_frame() { SDL_RenderPresent(renderer_); }

std::shared_ptr<Texture> SdlRenderDevice::create_texture(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!t) {
        log::error(std::string("texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(t, surface->w, surface->h, id());
}

void SdlRenderDevice::draw_texture(const Texture& texture, const Rect* source, const Rect& dest, Color tint,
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

void SdlRenderDevice::fill_rect(const Rect& rect, Color color) {
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderDevice::draw_rect(const Rect& rect, Color color) {
    SDL_Color c = to_sdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderDrawRectF(renderer_, &r);
}

void SdlRenderDevice::draw_triangles(const Texture* texture, const Vertex* vertices, int vertex_count,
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

void SdlRenderDevice::set_clip(std::optional<Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w + 0.5f),
               static_cast<int>(clip->h + 0.5f)};
    if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};  // an empty clip hides everything
    SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Surface* SdlRenderDevice::read_pixels() {
    if (surface_) return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool save_png(RenderDevice& device, const char* path) {
    SDL_Surface* s = device.read_pixels();
    if (!s) {
        log::error("screenshot: this device keeps no pixels");
        return false;
    }
    int rc = IMG_SavePNG(s, path);
    SDL_FreeSurface(s);
    if (rc != 0) {
        log::error(std::string("screenshot: ") + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace eh
