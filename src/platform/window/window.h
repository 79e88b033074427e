// The desktop window: resizable, the canvas scaled to fit with letterboxing, a fullscreen
// toggle, vertical sync off, the screen kept awake. It turns the system's events into the
// input layer's touches, mouse and keys, and tells when the game is put away (minimised,
// hidden, sent to the background, or out of focus for longer than a moment) and back.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/render/render_device.h"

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

    // The back end's id of the window (its events carry it).
    uint32_t id() const { return id_; }
    RenderDevice& device() { return *device_; }
    // The window's size in window points.
    void size(int& width, int& height) const;
    void set_size(int width, int height);
    bool fullscreen() const { return fullscreen_; }
    void set_fullscreen(bool on);
    void toggle_fullscreen() { set_fullscreen(!fullscreen_); }

    // Drains the system's events into the input; false once the player closes the window.
    bool pump(Input& input);
    // A point of the window (points from its top-left) as a screen point of the canvas.
    Vec2 window_to_screen(float x, float y) const;
    // Set when a screenshot key was pressed since the last call.
    bool take_screenshot_request();

    // Whether the game is put away: minimised, hidden, in the background, or out of focus
    // for longer than the theme's "window/unfocused_pause_seconds".
    bool paused() const { return away_ != 0 || (unfocused_since_ != 0 && unfocused_long_); }
    void set_unfocused_pause_seconds(float seconds) { unfocused_pause_seconds_ = seconds; }

private:
    Window(uint32_t id, std::unique_ptr<RenderDevice> d) : id_(id), device_(std::move(d)) {}
    int finger_index(int64_t id, bool create);
    void fit_fullscreen();
    enum Away : unsigned { Minimised = 1, Hidden = 2, Background = 4 };
    uint32_t id_;
    std::unique_ptr<RenderDevice> device_;
    bool fullscreen_ = false;
    bool screenshot_request_ = false;
    unsigned away_ = 0;
    uint64_t unfocused_since_ = 0;  // milliseconds of the back end's clock; 0 while focused
    bool unfocused_long_ = false;
    float unfocused_pause_seconds_ = 2;
    std::map<int64_t, int> fingers_;
    struct {
        int x = 0, y = 0, w = 1280, h = 720;
    } windowed_;  // where a fullscreen window without a window manager comes back to
};

}  // namespace eh
