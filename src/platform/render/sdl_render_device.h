// The SDL2 drawing back end: a window's renderer (scaled to fit with letterboxing), or a
// software renderer drawing into a picture of the canvas size (no video driver needed).
#pragma once
#include <cstdint>
#include <memory>

#include "platform/render/render_device.h"

namespace eh {

class SdlRenderDevice {
public:
    // A renderer of the window with the back end's id, vertical sync off; the canvas is
    // scaled to fit the window. Null (and a log line) when none can be made.
    static std::unique_ptr<RenderDevice> for_window(uint32_t window_id);
    // A software renderer on a picture of width x height (the canvas by default).
    static std::unique_ptr<RenderDevice> offscreen(int width = 0, int height = 0);
};

}  // namespace eh
