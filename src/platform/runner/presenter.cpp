/*
 * Runs one frame from input to picture. The constructor settles on a single device, the window's
 * or its own, and `device_` points to it for the presenter's life. `frame` must begin the input
 * frame before pumping events into it, and steps the engine before drawing so that the picture
 * shows the new state. `last_counter_` holds the start of the last timed frame and serves both the
 * time step and the frame rate wait.
 */
#include "platform/runner/presenter.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/headless_render_device.h"
#include "platform/render/sdl_render_device.h"
#include "platform/theme/theme.h"
#include "platform/ui/ui_root.h"

namespace eh {

Presenter::Presenter(Mode mode, WindowOptions options) : mode_(mode) {
    if (mode_ == Mode::Window) {
        window_ = Window::open(options);
        if (window_) {
            device_ = &window_->device();
        } else {
            log::warn("presenter: no display; running headless");
            mode_ = Mode::Headless;
            fell_back_ = true;
        }
    }
    if (mode_ == Mode::Offscreen) {
        offscreen_ = SdlRenderDevice::offscreen();
        if (!offscreen_) mode_ = Mode::Headless;
    }
    // Tested last because both steps above may have changed the mode to Headless; this way there
    // is a device in every case.
    if (mode_ == Mode::Headless) offscreen_ = std::make_unique<HeadlessRenderDevice>();
    if (!device_) device_ = offscreen_.get();
    Input::install(&input_);
}

Presenter::~Presenter() {
    // Another presenter may have installed its input since; that one must stay.
    if (&Input::get() == &input_) Input::install(nullptr);
    window_.reset();
}

bool Presenter::frame(Engine& engine, float fixed_step, bool draw_frame) {
    input_.begin_frame();
    bool open = true;
    float dt = fixed_step;
    if (window_) {
        open = window_->pump(input_);
        if (window_->paused() != paused_) {
            paused_ = window_->paused();
            engine.app_pause(paused_);
            // Back from away: the next frame starts now, not where the last one ended.
            if (!paused_) last_counter_ = 0;
        }
        if (paused_) {
            draw(engine);  // the last picture stays for a window that shows
            SDL_Delay(50);
            return open;
        }
        uint64_t now = SDL_GetPerformanceCounter();
        // Zero means there is no earlier frame to measure from, at the start or after a pause, so
        // `fixed_step` is used.
        if (last_counter_ != 0) {
            dt = static_cast<float>(now - last_counter_) / static_cast<float>(SDL_GetPerformanceFrequency());
            dt = std::min(dt, 0.1f);  // a stall (dragging the window) is not a leap in game time
        }
        last_counter_ = now;
    }
    engine.step(dt);
    if (draw_frame || window_) draw(engine);
    if (window_) {
        if (window_->take_screenshot_request()) save_screenshot(key_shot_path_);
        int fps = engine.clock().target_frame_rate;
        // At 60 frames a second the budget is 16.7 ms; after 10 ms of stepping and drawing the
        // wait is 6 ms, as fractions are cut off. A rate of 0 or less means no wait.
        if (fps > 0) {
            double budget = 1.0 / fps;
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - last_counter_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
        }
    }
    return open;
}

void Presenter::draw(Engine& engine) {
    RenderDevice& d = *device_;
    if (!d.draws()) return;
    const Theme& theme = Theme::get();
    d.begin_frame(theme.color("clear_color", {0.06f, 0.08f, 0.1f, 1}));
    WorldCamera::View view{{0, 0, 0}, theme.number("world/ortho_size", 10), theme.number("world/camera_pitch_degrees", 55)};
    if (WorldCamera* cam = WorldCamera::main()) view = cam->view();
    world_.draw(engine, d, view);
    std::vector<UiRoot*> roots;
    for (UiRoot* r : engine.find_objects_of_type<UiRoot>())
        if (r->enabled()) roots.push_back(r);
    // Higher orders are drawn later and so lie on top; equal ones keep the order in which they
    // were found.
    std::stable_sort(roots.begin(), roots.end(), [](UiRoot* a, UiRoot* b) { return a->sort_order() < b->sort_order(); });
    for (UiRoot* r : roots) r->draw(d);
    d.end_frame();
}

bool Presenter::save_screenshot(const std::string& path) { return save_png(*device_, path.c_str()); }

}  // namespace eh
