// The drawing back end of headless runs: accepts every call and draws nothing.
#pragma once
#include "platform/render/render_device.h"

namespace eh {

// Textures come back null and pixels empty, so callers must cope with both; the one state kept is
// a count of frames.
class HeadlessRenderDevice final : public RenderDevice {
public:
    bool draws() const override { return false; }
    // Counted at the start, so a frame begun but not ended is included.
    void begin_frame(Color) override { ++frames_; }
    void end_frame() override {}
    std::shared_ptr<Texture> create_texture(const Bitmap&) override { return nullptr; }
    void draw_texture(const Texture&, const Rect*, const Rect&, Color, float) override {}
    void fill_rect(const Rect&, Color) override {}
    void draw_rect(const Rect&, Color) override {}
    void draw_triangles(const Texture*, const Vertex*, int, const int*, int) override {}
    void set_clip(std::optional<Rect>) override {}
    // Empty, which makes save_png log an error and return false.
    Bitmap read_pixels() override { return {}; }
    long frames() const { return frames_; }

private:
    long frames_ = 0;
};

}  // namespace eh
