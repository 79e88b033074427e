/*
 * Wraps one SDL window with its render device and feeds SDL's event queue into the input layer.
 * The window is held by id and looked up at each use, so the methods cope with one that is already
 * gone. pump needs regular calls: besides passing events on, it keeps the away bits and the focus
 * timer that paused() reads, and raises the flag that take_screenshot_request clears. Fullscreen
 * takes one of two paths, depending on whether a window manager is there to answer.
 */
#include "platform/window/window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/render/sdl_render_device.h"
#include "platform/theme/theme.h"

namespace eh {

namespace {
// Tells whether a theme list of key names holds the key. A missing or malformed list matches
// nothing, and entries that are not strings are skipped. Key::Unknown is refused at the start, so
// an unmapped key can't match a name that key_from_name fails to read.
bool key_in(const nlohmann::json& names, Key key) {
    if (!names.is_array() || key == Key::Unknown) return false;
    for (const auto& n : names)
        if (n.is_string() && key_from_name(n.get<std::string>()) == key) return true;
    return false;
}

// The input layer's key of a system key code.
Key key_of(SDL_Keycode k) {
    // The three ranges are mapped by offset, so Key must keep its letters, digits and function
    // keys consecutive and in SDL's order. SDLK_c lies 2 after SDLK_a and becomes Key::A + 2.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: return Key::Unknown;
    }
}

// Whether a window manager runs on the window's display. On X11 one announces itself on the
// root window (_NET_SUPPORTING_WM_CHECK); without one nothing honours a fullscreen request:
// SDL would take the window for the whole display while it stays as it was, drawing the
// picture and reading the clicks for a window that is not there. Elsewhere the system has one.
bool has_window_manager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the version filled in beforehand to know which layout of the
    // structure the caller was built with.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // The X library SDL itself loaded, looked up by name: the game does not link it.
    void* lib = SDL_LoadObject("libX11.so.6");
    // Whenever the question can't be answered, the result is true and the ordinary fullscreen
    // request is used.
    if (!lib) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, ::Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    using Root = ::Window (*)(Display*);
    auto intern = reinterpret_cast<InternAtom>(SDL_LoadFunction(lib, "XInternAtom"));
    auto get_property = reinterpret_cast<GetProperty>(SDL_LoadFunction(lib, "XGetWindowProperty"));
    auto x_free = reinterpret_cast<Free>(SDL_LoadFunction(lib, "XFree"));
    auto root_of = reinterpret_cast<Root>(SDL_LoadFunction(lib, "XDefaultRootWindow"));
    bool found = true;
    if (intern && get_property && x_free && root_of) {
        Display* d = info.info.x11.display;
        // True asks for the atom only if it already exists. None then means that no program on
        // this display has ever named it, so no window manager has announced itself.
        Atom check = intern(d, "_NET_SUPPORTING_WM_CHECK", True);
        found = false;
        if (check != None) {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            // One item is enough, as only the presence of the property matters and not the window
            // it names. Xlib allocates the data, so it must go back through XFree.
            if (get_property(d, root_of(d), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after, &data) ==
                    Success &&
                data) {
                found = items > 0;
                x_free(data);
            }
        }
    }
    // Gives back only the reference taken by SDL_LoadObject above; SDL's own hold on the library
    // remains.
    SDL_UnloadObject(lib);
    return found;
#else
    (void)window;
    return true;
#endif
}

// Milliseconds of SDL's clock, never 0, because unfocused_since_ uses 0 to mean that the window
// has focus.
uint64_t ticks() {
    uint64_t t = SDL_GetTicks64();
    return t ? t : 1;
}
}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    // Has to be set before the renderer is created, since SDL reads this hint at that point.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // Keeps a fullscreen window on display when the focus moves to another one.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Touches arrive as touches only, the mouse as the mouse only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error(std::string("window: no display: ") + SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing: a window there would run
    // unseen for ever. They serve only when asked for by name (tests use the dummy driver).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    std::string_view d = driver ? driver : "";
    // With SDL_VIDEODRIVER unset, the dummy driver is refused; with it set to exactly "dummy",
    // opening goes on. A null driver becomes an empty d, which matches none of the names, so
    // driver can be used in the message below.
    if ((d == "offscreen" || d == "dummy" || d == "evdev") && !(asked && d == asked)) {
        log::warn(std::string("window: no display (only the '") + driver + "' video driver)");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) {
        log::error(std::string("window: ") + SDL_GetError());
        return nullptr;
    }
    auto device = SdlRenderDevice::for_window(SDL_GetWindowID(w));
    // No Window object owns the SDL window yet, so it must be destroyed by hand here.
    if (!device) {
        SDL_DestroyWindow(w);
        return nullptr;
    }
    SDL_DisableScreenSaver();  // the screen stays awake while the game runs
    // The constructor is private, out of reach of std::make_unique. From here on the destructor
    // does the cleaning up.
    std::unique_ptr<Window> win(new Window(SDL_GetWindowID(w), std::move(device)));
    win->unfocused_pause_seconds_ = Theme::get().number("window/unfocused_pause_seconds", 2);
    // Comes last because set_fullscreen finds the window through the id stored in the object.
    if (options.fullscreen) win->set_fullscreen(true);
    return win;
}

Window::~Window() {
    // The device draws into the window, so it has to go first. Left to the member's own
    // destruction it would outlive the window, since members are destroyed after this body has
    // run.
    device_.reset();
    if (SDL_Window* w = SDL_GetWindowFromID(id_)) SDL_DestroyWindow(w);
    SDL_EnableScreenSaver();
}

void Window::size(int& width, int& height) const {
    // Both stay 0 if the window no longer exists.
    width = height = 0;
    if (SDL_Window* w = SDL_GetWindowFromID(id_)) SDL_GetWindowSize(w, &width, &height);
}

void Window::set_size(int width, int height) {
    if (SDL_Window* w = SDL_GetWindowFromID(id_)) SDL_SetWindowSize(w, width, height);
}

void Window::set_fullscreen(bool on) {
    SDL_Window* w = SDL_GetWindowFromID(id_);
    // Leaving early on an unchanged state also protects windowed_: a second switch to fullscreen
    // without a window manager would save the display's size as the one to come back to.
    if (!w || on == fullscreen_) return;
    if (!has_window_manager(w)) {
        // Nothing would answer a fullscreen request: the window itself covers the display,
        // borderless, and comes back to where it was.
        if (on) {
            // The place and size must be saved before fit_fullscreen changes them.
            SDL_GetWindowPosition(w, &windowed_.x, &windowed_.y);
            SDL_GetWindowSize(w, &windowed_.w, &windowed_.h);
            fullscreen_ = true;
            fit_fullscreen();
        } else {
            SDL_SetWindowBordered(w, SDL_TRUE);
            SDL_SetWindowSize(w, windowed_.w, windowed_.h);
            SDL_SetWindowPosition(w, windowed_.x, windowed_.y);
            fullscreen_ = false;
        }
        return;
    }
    // The state changes only if SDL accepts the request, so after a failure the next toggle tries
    // the same switch again. The desktop mode keeps the display's resolution.
    if (SDL_SetWindowFullscreen(w, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = on;
}

// Covers the display the window is on. The position comes from that display's bounds, as a second
// display may start at, say, x = 1920 and not at 0.
void Window::fit_fullscreen() {
    SDL_Window* w = SDL_GetWindowFromID(id_);
    SDL_Rect bounds;
    int display = w ? SDL_GetWindowDisplayIndex(w) : -1;
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
    SDL_SetWindowBordered(w, SDL_FALSE);
    SDL_SetWindowPosition(w, bounds.x, bounds.y);
    SDL_SetWindowSize(w, bounds.w, bounds.h);
}

// Goes from window points to output pixels, then to canvas pixels, then to the y-up screen. On a
// window 1280 points wide with 2560 pixels of output, x = 640 becomes pixel 1280.
Vec2 Window::window_to_screen(float x, float y) const {
    SDL_Window* window = SDL_GetWindowFromID(id_);
    int w = 0, h = 0;
    if (SDL_Renderer* r = window ? SDL_GetRenderer(window) : nullptr) SDL_GetRendererOutputSize(r, &w, &h);
    int ww = 0, wh = 0;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    // Window points to output pixels (high-DPI), then the letterbox.
    float px = ww > 0 ? x * w / ww : x, py = wh > 0 ? y * h / wh : y;
    // The smaller ratio lets the whole canvas fit; the space left over on the other axis is split
    // evenly into the two bars, whose width ox and oy take off. Without a renderer the ratio is 0
    // and is replaced by 1, which avoids a division by zero.
    float scale = std::min(static_cast<float>(w) / kCanvasWidth, static_cast<float>(h) / kCanvasHeight);
    if (scale <= 0) scale = 1;
    float ox = (w - kCanvasWidth * scale) * 0.5f, oy = (h - kCanvasHeight * scale) * 0.5f;
    return device_to_screen({(px - ox) / scale, (py - oy) / scale});
}

// Maps SDL's finger ids, which can be any 64-bit value, to small numbers for the input layer. A
// new finger gets the lowest free number: with 0, 1 and 2 down, lifting 1 makes the next finger 1
// while the others keep theirs. Without create, an unknown finger gives -1.
int Window::finger_index(int64_t id, bool create) {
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
    // Reading clears the request, so several presses between two calls yield one screenshot.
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
            // The loop goes on after a quit, so events queued behind it still reach the input.
            case SDL_QUIT: open = false; break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Touches and finger numbers must be dropped together. A finger still held
                        // down is then unknown, so its later moves and release are ignored until
                        // it touches again.
                        input.cancel_all_touches();
                        fingers_.clear();
                        // A repeated loss keeps the first time, so the wait does not start over.
                        if (!unfocused_since_) unfocused_since_ = ticks();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        unfocused_since_ = 0;
                        unfocused_long_ = false;
                        break;
                    // Each reason for being away has its own bit, so one ending does not hide
                    // another: minimised and hidden gives 3, and restoring leaves 2, still paused.
                    case SDL_WINDOWEVENT_MINIMIZED: away_ |= Minimised; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED: away_ &= ~unsigned(Minimised); break;
                    case SDL_WINDOWEVENT_HIDDEN: away_ |= Hidden; break;
                    case SDL_WINDOWEVENT_SHOWN: away_ &= ~unsigned(Hidden); break;
                    default: break;
                }
                break;
            // The two events of each pair are handled alike; getting both does no harm, as setting
            // or clearing the bit twice changes nothing.
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                input.cancel_all_touches();
                fingers_.clear();
                away_ |= Background;
                break;
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND: away_ &= ~unsigned(Background); break;
            case SDL_APP_TERMINATING:
                input.cancel_all_touches();
                fingers_.clear();
                break;
            case SDL_KEYDOWN: {
                // A held key makes repeats, which would otherwise flip fullscreen back and forth.
                if (e.key.repeat) break;
                Key key = key_of(e.key.keysym.sym);
                // One condition covers the theme's keys and Alt+Return, so a press matching both
                // toggles once and not twice.
                if (key_in(theme.at("input/fullscreen_keys"), key) ||
                    (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))
                    toggle_fullscreen();
                if (key_in(theme.at("input/screenshot_keys"), key)) screenshot_request_ = true;
                // Shortcut keys are passed on as well, so the game also sees the key that toggled
                // fullscreen or asked for a screenshot.
                if (key != Key::Unknown) input.key_down(key);
                break;
            }
            case SDL_TEXTINPUT: input.text_typed(e.text.text); break;
            case SDL_KEYUP:
                if (Key key = key_of(e.key.keysym.sym); key != Key::Unknown) input.key_up(key);
                break;
            case SDL_MOUSEMOTION:
                // With a logical size set, SDL reports the mouse in canvas pixels already.
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    input.mouse_move(device_to_screen({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Only the left button acts as a pointer. Mouse events that SDL makes from touches
                // are dropped, as the finger events below already report them.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                {
                    Vec2 p = device_to_screen({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                    if (e.type == SDL_MOUSEBUTTONDOWN)
                        input.mouse_down(p);
                    else
                        input.mouse_up(p);
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                // A flipped wheel reports opposite signs, so negating it gives both settings the
                // same meaning: -1 flipped counts as 1.
                input.mouse_wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // The renderer's logical size makes SDL report fingers as fractions of the
                // canvas already (the letterbox taken off).
                Vec2 p = device_to_screen({e.tfinger.x * kCanvasWidth, e.tfinger.y * kCanvasHeight});
                // Only a touch going down may claim a number; a move or release of an unknown
                // finger gets -1 and is dropped.
                int f = finger_index(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                if (f < 0) break;
                if (e.type == SDL_FINGERDOWN) input.touch_down(f, p);
                if (e.type == SDL_FINGERMOTION) input.touch_move(f, p);
                if (e.type == SDL_FINGERUP) {
                    input.touch_up(f, p);
                    // The number is freed only after touch_up has used it.
                    fingers_.erase(e.tfinger.fingerId);
                }
                break;
            }
            default: break;
        }
    }
    // Checked on every call, even without events, since time alone can bring on the pause. With a
    // limit of 2 seconds the flag is set at the first call 2000 ms or more after the loss, and it
    // stays set until focus returns. A loss and return within one call never count.
    if (unfocused_since_ && !unfocused_long_)
        unfocused_long_ = static_cast<double>(ticks() - unfocused_since_) >= unfocused_pause_seconds_ * 1000.0;
    return open;
}

}  // namespace eh
