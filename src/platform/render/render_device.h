// The one drawing interface: an SDL2 back end (a window's renderer, or a software renderer
// into a surface) and a headless back end that draws nothing. Coordinates are device
// coordinates of the canvas (see canvas.h).
#pragma once
#include <memory>
#include <optional>

#include "platform/core/math.h"
#include "platform/render/bitmap.h"
#include "platform/render/texture.h"

namespace eh {

struct Vertex {
    Vec2 position;  // device coordinates
    Color color;
    Vec2 uv;        // texture coordinates 0..1 (ignored without a texture)
};

class RenderDevice {
public:
    RenderDevice();
    virtual ~RenderDevice() = default;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    // False for the headless back end: callers may skip building what would be drawn.
    virtual bool draws() const = 0;

    virtual void begin_frame(Color clear) = 0;
    virtual void end_frame() = 0;

    // Uploads a copy of the picture; null when the device keeps no pictures.
    virtual std::shared_ptr<Texture> create_texture(const Bitmap& picture) = 0;
    // `source` in texture pixels (whole texture when null); `angle` in degrees, clockwise on
    // the device, about the destination's centre.
    virtual void draw_texture(const Texture& texture, const Rect* source, const Rect& dest, Color tint,
                              float angle = 0) = 0;
    virtual void fill_rect(const Rect& rect, Color color) = 0;
    virtual void draw_rect(const Rect& rect, Color color) = 0;
    // Triangles: every three indices (or vertices when `indices` is null) make one.
    virtual void draw_triangles(const Texture* texture, const Vertex* vertices, int vertex_count,
                                const int* indices, int index_count) = 0;
    // Later draws are cut to `clip` until it is reset with nullopt.
    virtual void set_clip(std::optional<Rect> clip) = 0;

    // A copy of the last drawn canvas; empty headless.
    virtual Bitmap read_pixels() = 0;

    uint64_t id() const { return id_; }

private:
    uint64_t id_;
};

// Writes the device's canvas to a PNG file; false (and a log line) when it cannot.
bool save_png(RenderDevice& device, const char* path);

}  // namespace eh
