// The desktop window: resizable, the canvas scaled to fit with letterboxing, a fullscreen
// toggle, vertical sync off, the screen kept awake. It turns the system's events into the
// input layer's touches, mouse and keys.
#pragma once
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/sdl_render_device.h"

namespace eh {

class Input;

struct WindowOptions {
    std::string title = "Emberhunt";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

class Window {
public:
    // Null (and a log line) when no display can be opened.
    static std::unique_ptr<Window> open(const WindowOptions& options);
    ~Window();

    SDL_Window* sdl() const { return window_; }
    SdlRenderDevice& device() { return *device_; }
    bool fullscreen() const { return fullscreen_; }
    void set_fullscreen(bool on);
    void toggle_fullscreen() { set_fullscreen(!fullscreen_); }

    // Drains the system's events into the input; false once the player closes the window.
    bool pump(Input& input);
    // A point of the window (pixels from its top-left) as a screen point of the canvas.
    Vec2 window_to_screen(float x, float y) const;
    // Set when a screenshot key was pressed since the last call.
    bool take_screenshot_request();

private:
    Window(SDL_Window* w, std::unique_ptr<SdlRenderDevice> d) : window_(w), device_(std::move(d)) {}
    int finger_index(SDL_FingerID id, bool create);
    SDL_Window* window_;
    std::unique_ptr<SdlRenderDevice> device_;
    bool fullscreen_ = false;
    bool screenshot_request_ = false;
    std::map<SDL_FingerID, int> fingers_;
};

}  // namespace eh
