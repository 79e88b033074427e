#include "platform/render/sdl_render_device.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/canvas.h"
#include "platform/render/scaled_copy.h"

namespace eh {

namespace {

class SdlDevice;

// Devices by id, so a texture that goes can have its device finish the frame's drawing that
// still names it (game thread only).
std::unordered_map<uint64_t, SdlDevice*>& devices() {
    static std::unordered_map<uint64_t, SdlDevice*> d;
    return d;
}

uint64_t next_serial() {
    static uint64_t serial = 0;
    return ++serial;
}

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* t, const Bitmap& picture, uint64_t device, bool keep_pixels);
    ~SdlTexture() override;
    SDL_Texture* texture;
    uint64_t serial = next_serial();  // names the texture in the device's caches, never reused
    bool opaque = true;               // every pixel's alpha is 255
    bool solid = true;                // every pixel is the same
    uint32_t first = 0;               // the first pixel (the colour of a solid picture)
    std::vector<uint32_t> pixels;     // kept for scaled and tinted copies (software renderer)
};

Uint8 to8(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<Uint8>(v * 255.0f + 0.5f);
}

SDL_Color to_sdl(Color c) { return {to8(c.r), to8(c.g), to8(c.b), to8(c.a)}; }
uint32_t to_word(SDL_Color c) {
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
}
SDL_Color from_word(uint32_t w) {
    return {static_cast<Uint8>(w >> 16), static_cast<Uint8>(w >> 8), static_cast<Uint8>(w), static_cast<Uint8>(w >> 24)};
}

// A pixel rectangle, [x0, x1) x [y0, y1).
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
    long area() const { return empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    Box cut(const Box& o) const { return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)}; }
};

// The pixels the software renderer writes for a rectangle at scale 1: each of its numbers cut
// to a whole one toward zero.
SDL_Rect written(const Rect& r) {
    return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
}
Box box_of(const SDL_Rect& r) { return {r.x, r.y, r.x + r.w, r.y + r.h}; }
// Every pixel a shape within these float bounds may touch.
Box around(float x0, float y0, float x1, float y1) {
    return {static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1, static_cast<int>(std::ceil(x1)) + 1,
            static_cast<int>(std::ceil(y1)) + 1};
}

// One drawing call of the frame, kept until the frame is drawn.
struct Command {
    enum class Kind : uint8_t { Fill, Outline, Copy, Triangles, Clip };
    explicit Command(Kind k) : kind(k) {}
    Kind kind;
    Rect rect{};         // destination (Clip: the clip)
    SDL_Color color{};   // fill colour or tint
    const SdlTexture* texture = nullptr;
    SDL_Rect source{};
    bool has_source = false;  // Clip: whether a clip is set
    float angle = 0;
    int first = 0, count = 0;  // triangles: their vertices in the frame's list
    Box bounds;                // every pixel the call may touch, cut to the clip
};

// The SDL2 device. On the software renderer at the canvas's own scale the frame is drawn
// at its end, from the calls it was given: a call whose pixels all lie under an opaque
// rectangle drawn later in the frame is left out; opaque fills and pictures are copied
// without blending; a picture of one colour is drawn as a fill; a picture drawn scaled or
// tinted is drawn from a copy made at that size and tint (once it is seen twice), which the
// renderer copies fast. Elsewhere every call draws at once.
class SdlDevice final : public RenderDevice {
public:
    SdlDevice(SDL_Renderer* renderer, SDL_Surface* surface);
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

    // Draws the calls kept so far (a texture they name is going).
    void flush();

private:
    void push(Command c);
    void run(const Command& c);
    void run_copy(const Command& c);
    void fill(const SDL_Rect& r, SDL_Color c);
    // The kept copy of the texture's part at the size and tint; null until it is worth one.
    SDL_Texture* prepared(const SdlTexture& t, const SDL_Rect& source, int w, int h, SDL_Color tint);
    void sweep();
    // Whether the call's pixels are all opaque: the rectangle it covers, else empty.
    Box cover(const Command& c) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the picture of an offscreen device; null for a window's
    bool kept_ = false;     // the frame is kept and drawn at its end (see above)
    Box canvas_;
    Box clip_;              // while recording
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<char> skip_;
    std::vector<Box> covers_;

    struct CopyKey {
        uint64_t serial;
        int sx, sy, sw, sh, w, h;
        uint32_t tint;
        bool operator==(const CopyKey&) const = default;
    };
    struct CopyKeyHash {
        size_t operator()(const CopyKey& k) const {
            uint64_t h = k.serial * 0x9E3779B97F4A7C15ull;
            for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h}) h = (h ^ static_cast<uint32_t>(v)) * 0x100000001B3ull;
            return static_cast<size_t>(h ^ k.tint);
        }
    };
    struct Copy {
        SDL_Texture* texture = nullptr;  // null: seen once so far
        long used = 0;                   // the frame it was last drawn in
    };
    std::unordered_map<CopyKey, Copy, CopyKeyHash> copies_;
    long frame_ = 0;
    long copy_pixels_ = 0;
    std::vector<uint32_t> copy_words_;
};

SdlTexture::SdlTexture(SDL_Texture* t, const Bitmap& picture, uint64_t device, bool keep_pixels)
    : Texture(picture.width(), picture.height(), device), texture(t) {
    const uint32_t* w = picture.words();
    const size_t n = static_cast<size_t>(picture.width()) * static_cast<size_t>(picture.height());
    first = n ? w[0] : 0;
    for (size_t i = 0; i < n && (opaque || solid); ++i) {
        if ((w[i] >> 24) != 0xFF) opaque = false;
        if (w[i] != first) solid = false;
    }
    if (keep_pixels && !solid) pixels.assign(w, w + n);
}

SdlTexture::~SdlTexture() {
    auto it = devices().find(device_id());
    if (it != devices().end()) it->second->flush();
    SDL_DestroyTexture(texture);
}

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

SdlDevice::SdlDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
    devices()[id()] = this;
    SDL_RendererInfo info{};
    int w = 0, h = 0;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) &&
        SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w == kCanvasWidth && h == kCanvasHeight) {
        kept_ = true;
        canvas_ = {0, 0, w, h};
        clip_ = canvas_;
    }
}

SdlDevice::~SdlDevice() {
    devices().erase(id());
    for (auto& [key, copy] : copies_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlDevice::begin_frame(Color clear) {
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = canvas_;
    SDL_Color c = to_sdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlDevice::end_frame() {
    flush();
    ++frame_;
    if (frame_ % 30 == 0) sweep();
    SDL_RenderPresent(renderer_);
}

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
    return std::make_shared<SdlTexture>(t, picture, id(), kept_);
}

void SdlDevice::push(Command c) {
    c.bounds = c.bounds.cut(clip_);
    if (c.kind != Command::Kind::Clip && c.bounds.empty()) return;  // nothing of it shows
    commands_.push_back(c);
}

void SdlDevice::draw_texture(const Texture& texture, const Rect* source, const Rect& dest, Color tint, float angle) {
    if (texture.device_id() != id()) return;
    Command c(Command::Kind::Copy);
    c.rect = dest;
    c.color = to_sdl(tint);
    c.texture = &static_cast<const SdlTexture&>(texture);
    if (source) {
        c.source = {static_cast<int>(source->x), static_cast<int>(source->y), static_cast<int>(source->w + 0.5f),
                    static_cast<int>(source->h + 0.5f)};
        c.has_source = true;
    }
    c.angle = angle;
    if (!kept_) return run(c);
    if (angle == 0) {
        c.bounds = box_of(written(dest));
    } else {
        // The turned rectangle's corners.
        const float a = angle * 3.14159265f / 180.0f, cs = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
        const float hw = (dest.w * cs + dest.h * sn) * 0.5f, hh = (dest.w * sn + dest.h * cs) * 0.5f;
        const float cx = dest.x + dest.w * 0.5f, cy = dest.y + dest.h * 0.5f;
        c.bounds = around(cx - hw, cy - hh, cx + hw, cy + hh);
    }
    push(c);
}

void SdlDevice::fill_rect(const Rect& rect, Color color) {
    Command c(Command::Kind::Fill);
    c.rect = rect;
    c.color = to_sdl(color);
    if (!kept_) return run(c);
    SDL_Rect r = written(rect);
    r.w = std::max(r.w, 1);
    r.h = std::max(r.h, 1);
    c.bounds = box_of(r);
    push(c);
}

void SdlDevice::draw_rect(const Rect& rect, Color color) {
    Command c(Command::Kind::Outline);
    c.rect = rect;
    c.color = to_sdl(color);
    if (!kept_) return run(c);
    c.bounds = around(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    push(c);
}

void SdlDevice::draw_triangles(const Texture* texture, const Vertex* vertices, int vertex_count,
                                     const int* indices, int index_count) {
    if (texture && texture->device_id() != id()) return;
    Command c(Command::Kind::Triangles);
    c.texture = static_cast<const SdlTexture*>(texture);
    c.first = static_cast<int>(vertices_.size());
    const int n = indices ? index_count : vertex_count;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i + 2 < n; i += 3)
        for (int k = 0; k < 3; ++k) {
            const Vertex& v = vertices[indices ? indices[i + k] : i + k];
            vertices_.push_back({{v.position.x, v.position.y}, to_sdl(v.color), {v.uv.x, v.uv.y}});
            x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
            x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
        }
    c.count = static_cast<int>(vertices_.size()) - c.first;
    if (c.count == 0) return;
    if (!kept_) {
        run(c);
        vertices_.clear();
        return;
    }
    c.bounds = around(x0, y0, x1, y1);
    push(c);
}

void SdlDevice::set_clip(std::optional<Rect> clip) {
    Command c(Command::Kind::Clip);
    SDL_Rect r{-2, -2, 1, 1};
    if (clip) {
        r = {static_cast<int>(clip->x), static_cast<int>(clip->y), static_cast<int>(clip->w + 0.5f),
             static_cast<int>(clip->h + 0.5f)};
        if (r.w <= 0 || r.h <= 0) r = {-2, -2, 1, 1};  // an empty clip hides everything
    }
    c.has_source = clip.has_value();
    c.source = r;
    if (!kept_) return run(c);
    clip_ = clip ? box_of(r).cut(canvas_) : canvas_;
    push(c);
}

Box SdlDevice::cover(const Command& c) const {
    if (c.kind == Command::Kind::Fill) {
        if (c.color.a != 255) return {};
        return c.bounds;  // the clip is in the bounds already
    }
    if (c.kind != Command::Kind::Copy || c.angle != 0 || c.color.a != 255) return {};
    const SdlTexture& t = *c.texture;
    if (!t.opaque) return {};
    return c.bounds;
}

void SdlDevice::flush() {
    if (commands_.empty()) return;
    // From the last call back: a call wholly under a large opaque one drawn after it is left out.
    constexpr long kLargeCover = 64 * 64;
    skip_.assign(commands_.size(), 0);
    covers_.clear();
    for (size_t i = commands_.size(); i-- > 0;) {
        const Command& c = commands_[i];
        if (c.kind == Command::Kind::Clip) continue;
        for (const Box& b : covers_)
            if (c.bounds.inside(b)) {
                skip_[i] = 1;
                break;
            }
        if (skip_[i]) continue;
        const Box b = cover(c);
        if (b.area() >= kLargeCover) covers_.push_back(b);
    }
    for (size_t i = 0; i < commands_.size(); ++i)
        if (!skip_[i]) run(commands_[i]);
    commands_.clear();
    vertices_.clear();
}

void SdlDevice::fill(const SDL_Rect& r, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &r);
}

void SdlDevice::run(const Command& c) {
    switch (c.kind) {
        case Command::Kind::Fill: {
            // Opaque: written, not blended (the same pixels, far faster).
            SDL_SetRenderDrawBlendMode(renderer_, kept_ && c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            SDL_RenderFillRectF(renderer_, &r);
            break;
        }
        case Command::Kind::Outline: {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_FRect r{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
            SDL_RenderDrawRectF(renderer_, &r);
            break;
        }
        case Command::Kind::Copy: run_copy(c); break;
        case Command::Kind::Triangles: {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            SDL_Texture* t = c.texture ? c.texture->texture : nullptr;
            if (t) {
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                SDL_SetTextureColorMod(t, 255, 255, 255);
                SDL_SetTextureAlphaMod(t, 255);
            }
            // One call per triangle: SDL's software renderer reads some pairs of triangles in
            // one call as a rectangle and fills the wrong area.
            for (int i = 0; i + 2 < c.count; i += 3)
                SDL_RenderGeometry(renderer_, t, &vertices_[static_cast<size_t>(c.first + i)], 3, nullptr, 0);
            break;
        }
        case Command::Kind::Clip: SDL_RenderSetClipRect(renderer_, c.has_source ? &c.source : nullptr); break;
    }
}

void SdlDevice::run_copy(const Command& c) {
    const SdlTexture& tex = *c.texture;
    SDL_Texture* t = tex.texture;
    if (kept_ && c.angle == 0) {
        const SDL_Rect d = written(c.rect);
        if (d.w <= 0 || d.h <= 0) return;
        SDL_Rect s = c.has_source ? c.source : SDL_Rect{0, 0, tex.width(), tex.height()};
        s.w = std::min(s.w, tex.width() - s.x);
        s.h = std::min(s.h, tex.height() - s.y);
        if (s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0) return;
        if (tex.solid) return fill(d, from_word(tint_word(tex.first, to_word(c.color))));
        const bool plain = c.color.r == 255 && c.color.g == 255 && c.color.b == 255 && c.color.a == 255;
        const bool opaque = tex.opaque && c.color.a == 255;
        if (plain && s.w == d.w && s.h == d.h) {
            SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(t, 255, 255, 255);
            SDL_SetTextureAlphaMod(t, 255);
            SDL_RenderCopy(renderer_, t, &s, &d);
            return;
        }
        if (SDL_Texture* copy = prepared(tex, s, d.w, d.h, c.color)) {
            SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(renderer_, copy, nullptr, &d);
            return;
        }
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(t, c.color.a);
    SDL_FRect d{c.rect.x, c.rect.y, c.rect.w, c.rect.h};
    const SDL_Rect* s = c.has_source ? &c.source : nullptr;
    if (c.angle == 0)
        SDL_RenderCopyF(renderer_, t, s, &d);
    else
        SDL_RenderCopyExF(renderer_, t, s, &d, c.angle, nullptr, SDL_FLIP_NONE);
}

SDL_Texture* SdlDevice::prepared(const SdlTexture& t, const SDL_Rect& s, int w, int h, SDL_Color tint) {
    // Kept copies stay well inside memory: at most about 32 MB of them.
    constexpr long kMaxPixels = 8L << 20;
    if (t.pixels.empty()) return nullptr;
    const CopyKey key{t.serial, s.x, s.y, s.w, s.h, w, h, to_word(tint)};
    auto [it, fresh] = copies_.try_emplace(key);
    Copy& copy = it->second;
    const bool seen_before = !fresh && copy.used != frame_;
    copy.used = frame_;
    if (copy.texture || !seen_before) return copy.texture;
    // A size or tint seen in an earlier frame too: worth a copy.
    const long pixels = static_cast<long>(w) * h;
    if (copy_pixels_ + pixels > kMaxPixels) return nullptr;
    scaled_tinted_copy(t.pixels.data(), t.width(), {s.x, s.y, s.w, s.h}, w, h, key.tint, copy_words_);
    SDL_Texture* made = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!made) return nullptr;
    SDL_UpdateTexture(made, nullptr, copy_words_.data(), w * 4);
    copy.texture = made;
    copy_pixels_ += pixels;
    return made;
}

void SdlDevice::sweep() {
    // Copies not drawn for two seconds go.
    for (auto it = copies_.begin(); it != copies_.end();) {
        if (frame_ - it->second.used > 120) {
            if (it->second.texture) {
                SDL_DestroyTexture(it->second.texture);
                copy_pixels_ -= static_cast<long>(it->first.w) * it->first.h;
            }
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

Bitmap SdlDevice::read_pixels() {
    flush();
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
