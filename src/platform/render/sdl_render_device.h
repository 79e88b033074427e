// The SDL2 drawing back end: a window's renderer (scaled to fit with letterboxing), or a
// software renderer drawing into a surface of the canvas size (no video driver needed).
#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "platform/render/render_device.h"

namespace eh {

class SdlRenderDevice final : public RenderDevice {
public:
    // A renderer of the window, vertical sync off; the canvas is scaled to fit the window.
    static std::unique_ptr<SdlRenderDevice> for_window(SDL_Window* window);
    // A software renderer on a surface of width x height (the canvas by default).
    static std::unique_ptr<SdlRenderDevice> offscreen(int width = 0, int height = 0);
    ~SdlRenderDevice() override;

    bool draws() const override { return true; }
    void begin_frame(Color clear) override;
    void end_frame() override;
    std::shared_ptr<Texture> create_texture(SDL_Surface* surface) override;
    void draw_texture(const Texture& texture, const Rect* source, const Rect& dest, Color tint, float angle) override;
    void fill_rect(const Rect& rect, Color color) override;
    void draw_rect(const Rect& rect, Color color) override;
    void draw_triangles(const Texture* texture, const Vertex* vertices, int vertex_count, const int* indices,
                        int index_count) override;
    void set_clip(std::optional<Rect> clip) override;
    SDL_Surface* read_pixels() override;

    SDL_Renderer* renderer() const { return renderer_; }
    // The surface of an offscreen device; null for a window's.
    SDL_Surface* surface() const { return surface_; }

private:
    SdlRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {}
    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    std::vector<SDL_Vertex> scratch_;
};

}  // namespace eh
