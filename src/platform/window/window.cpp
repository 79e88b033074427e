#include "platform/window/window.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/ui/theme.h"

namespace eh {

namespace {
bool key_in(const nlohmann::json& names, SDL_Keycode key) {
    if (!names.is_array()) return false;
    for (const auto& n : names)
        if (n.is_string() && SDL_GetKeyFromName(n.get<std::string>().c_str()) == key) return true;
    return false;
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Touches arrive as touches only, the mouse as the mouse only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("window: no display: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        log::error(std::string("window: ") + SDL_GetError());
        return nullptr;
    }
    auto device = SdlRenderDevice::for_window(w);
    if (!device) {
        SDL_DestroyWindow(w);
        return nullptr;
    }
    SDL_DisableScreenSaver();  // the screen stays awake while the game runs
    std::unique_ptr<Window> win(new Window(w, std::move(device)));
    win->fullscreen_ = options.fullscreen;
    return win;
}

Window::~Window() {
    device_.reset();
    SDL_DestroyWindow(window_);
    SDL_EnableScreenSaver();
}

void Window::set_fullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

Vec2 Window::window_to_screen(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(device_->renderer(), &w, &h);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Window points to output pixels (high-DPI), then the letterbox.
    float px = ww > 0 ? x * w / ww : x, py = wh > 0 ? y * h / wh : y;
    float scale = std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
    if (scale <= 0) scale = 1;
    float ox = (w - kCanvasWidth * scale) * 0.5f, oy = (h - kCanvasHeight * scale) * 0.5f;
    return device_to_screen({(px - ox) / scale, (py - oy) / scale});
}

int Window::finger_index(SDL_FingerID id, bool create) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (!create) return -1;
    int n = 0;
    std::vector<int> used;
    for (const auto& [k, v] : fingers_) used.push_back(v);
    while (std::find(used.begin(), used.end(), n) != used.end()) ++n;
    fingers_[id] = n;
    return n;
}

bool Window::take_screenshot_request() {
    bool r = screenshot_request_;
    screenshot_request_ = false;
    return r;
}

bool Window::pump(Input& input) {
    const Theme& theme = Theme::get();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    input.cancel_all_touches();
                    fingers_.clear();
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_TERMINATING:
                input.cancel_all_touches();
                fingers_.clear();
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (key_in(theme.at("input/fullscreen_keys"), e.key.keysym.sym) ||
                    (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                    toggle_fullscreen();
                if (key_in(theme.at("input/screenshot_keys"), e.key.keysym.sym)) screenshot_request_ = true;
                input.key_down(e.key.keysym.sym);
                break;
            case SDL_KEYUP: input.key_up(e.key.keysym.sym); break;
            case SDL_MOUSEMOTION:
                // With a logical size set, SDL reports the mouse in canvas pixels already.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.mouse_move(device_to_screen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                {
                    Vec2 p = device_to_screen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                    if (e.type == SDL_MOUSEBUTTONDOWN)
                        input.mouse_down(p);
                    else
                        input.mouse_up(p);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The renderer's logical size makes SDL report fingers as fractions of the
                // canvas already (the letterbox taken off).
                Vec2 p = device_to_screen({e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight});
                int f = finger_index(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (f < 0) break;
                if (e.type == SDL_FINGERDOWN) input.touch_down(f, p);
                if (e.type == SDL_FINGERMOTION) input.touch_move(f, p);
                if (e.type == SDL_FINGERUP) {
                    input.touch_up(f, p);
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            }
            default: break;
        }
    }
    return open;
}

}  // namespace eh
