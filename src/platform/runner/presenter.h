// The frame of the presentation layer: input in, the engine's step, the world and the
// interface drawn, the frame rate held, screenshots out. It sits above the window, drawing
// and the widget toolkit, and puts them together.
//
//     eh::Presenter p(eh::Presenter::Mode::Window);   // or Offscreen (screenshots) or Headless
//     while (p.frame(engine)) { ... }                  // false once the window closes
//     p.save_screenshot("shot.png");                   // Window and Offscreen modes
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/render/render_device.h"
#include "platform/render/world_renderer.h"
#include "platform/window/window.h"

namespace eh {

class Presenter {
public:
    enum class Mode {
        Window,     // a desktop window, real time, paced to the engine's target frame rate
        Offscreen,  // SDL's software renderer into a surface: fixed steps, no display needed
        Headless,   // draws nothing: fixed steps
    };

    // A window that cannot open falls back to Headless (logged); see mode() and
    // fell_back().
    explicit Presenter(Mode mode, WindowOptions options = {});
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    Mode mode() const { return mode_; }
    // Whether a window was asked for and none could be opened.
    bool fell_back() const { return fell_back_; }
    // Whether the game is put away (the window minimised, hidden, in the background or out
    // of focus): the engine is told (`on_application_pause`) and not stepped meanwhile.
    bool paused() const { return paused_; }
    RenderDevice& device() { return *device_; }
    Input& input() { return input_; }
    Window* window() { return window_.get(); }

    // One frame: the system's events into the input, the engine's step (real time in a
    // window, else `fixed_step`), the frame drawn; in a window, a wait that holds the
    // engine's target frame rate. False once the player closed the window. With `draw_frame`
    // false the frame is stepped but not drawn (offscreen runs draw only what they save).
    // While the game is put away the engine is not stepped; the time away is the game's to
    // take off (its clock), and the frame after it is a normal one, not one long frame.
    bool frame(Engine& engine, float fixed_step = 1.0f / 60.0f, bool draw_frame = true);
    // Only the drawing: the world through the main world camera, then every interface root.
    void draw(Engine& engine);
    // Writes the last drawn frame as PNG; false headless or on error.
    bool save_screenshot(const std::string& path);
    // Where the window's screenshot key saves (the working directory by default).
    void set_screenshot_key_path(std::string path) { key_shot_path_ = std::move(path); }

private:
    Mode mode_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<RenderDevice> offscreen_;
    RenderDevice* device_ = nullptr;
    Input input_;
    WorldRenderer world_;
    uint64_t last_counter_ = 0;
    bool fell_back_ = false;
    bool paused_ = false;
    std::string key_shot_path_ = "emberhunt-screenshot.png";
};

}  // namespace eh
