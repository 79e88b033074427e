// Fullscreen on a bare X server, as on a machine without a window manager: the window itself
// covers the display, so the picture and the clicks stay where they are drawn. Runs where
// Xvfb is installed (scripts/install-deps.sh installs it).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/runner/presenter.h"

// Last: the X headers behind it define macros that other headers' names collide with.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace eh {
namespace {

// An X server of its own for the test, ended with it.
struct BareXServer {
    pid_t pid = -1;
    std::string display;
    BareXServer() {
        std::string xvfb;
        for (const char* dir : {"/usr/bin", "/usr/local/bin"})
            if (std::filesystem::exists(std::string(dir) + "/Xvfb")) xvfb = std::string(dir) + "/Xvfb";
        if (xvfb.empty()) return;
        int n = 60 + static_cast<int>(getpid() % 200);
        while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n))) ++n;
        display = ":" + std::to_string(n);
        pid = fork();
        if (pid == 0) {
            execl(xvfb.c_str(), "Xvfb", display.c_str(), "-screen", "0", "1600x900x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 100 && !ready(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    bool ready() const {
        return pid > 0 && std::filesystem::exists("/tmp/.X11-unix/X" + display.substr(1));
    }
    ~BareXServer() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// The window's place and size as the X server has them (not as SDL believes).
struct XGeometry {
    int x = -1, y = -1;
    unsigned w = 0, h = 0;
};
XGeometry x_geometry(const Window& window) {
    XGeometry g;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    SDL_Window* w = SDL_GetWindowFromID(window.id());
    if (!w || !SDL_GetWindowWMInfo(w, &info) || info.subsystem != SDL_SYSWM_X11) return g;
    void* lib = SDL_LoadObject("libX11.so.6");
    using GetGeometry = int (*)(Display*, Drawable, ::Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    using Sync = int (*)(Display*, Bool);
    auto get = lib ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(lib, "XGetGeometry")) : nullptr;
    auto sync = lib ? reinterpret_cast<Sync>(SDL_LoadFunction(lib, "XSync")) : nullptr;
    if (get && sync) {
        ::Window root;
        unsigned border = 0, depth = 0;
        sync(info.info.x11.display, False);
        get(info.info.x11.display, info.info.x11.window, &root, &g.x, &g.y, &g.w, &g.h, &border, &depth);
    }
    if (lib) SDL_UnloadObject(lib);
    return g;
}

// Restores an environment variable when the test ends.
struct EnvScope {
    std::string name;
    bool had;
    std::string value;
    explicit EnvScope(std::string n) : name(std::move(n)), had(std::getenv(name.c_str()) != nullptr) {
        if (had) value = std::getenv(name.c_str());
    }
    ~EnvScope() {
        if (had)
            setenv(name.c_str(), value.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

TEST(WindowFullscreen, WithoutAWindowManagerTheWindowItselfCoversTheDisplay) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) GTEST_SKIP() << "video already runs on another driver in this process";
    BareXServer x;
    if (!x.ready()) GTEST_SKIP() << "no Xvfb";
    EnvScope keep_display("DISPLAY"), keep_driver("SDL_VIDEODRIVER");
    setenv("DISPLAY", x.display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    {
        Engine engine;
        Presenter p(Presenter::Mode::Window, {"fullscreen", 1280, 720, false});
        ASSERT_EQ(p.mode(), Presenter::Mode::Window) << "a window on the bare X server";
        Window& w = *p.window();
        auto settle = [&] {
            for (int i = 0; i < 10; ++i) {
                p.frame(engine);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        };
        settle();
        XGeometry before = x_geometry(w);
        EXPECT_EQ(before.w, 1280u);
        EXPECT_EQ(before.h, 720u);

        w.set_fullscreen(true);
        settle();
        XGeometry full = x_geometry(w);
        EXPECT_EQ(full.x, 0);
        EXPECT_EQ(full.y, 0);
        EXPECT_EQ(full.w, 1600u) << "the window covers the display";
        EXPECT_EQ(full.h, 900u);
        int sw = 0, sh = 0;
        w.size(sw, sh);
        EXPECT_EQ(sw, 1600) << "and is as large as SDL draws it";
        EXPECT_EQ(sh, 900);
        // A click at the display's centre is the canvas's centre, its corner the canvas's.
        EXPECT_EQ(w.window_to_screen(800, 450), (Vec2{640, 360}));
        EXPECT_EQ(w.window_to_screen(0, 0), (Vec2{0, 720}));

        w.set_fullscreen(false);
        settle();
        XGeometry back = x_geometry(w);
        EXPECT_EQ(back.w, 1280u) << "out of fullscreen the window is as it was";
        EXPECT_EQ(back.h, 720u);
        EXPECT_EQ(back.x, before.x);
        EXPECT_EQ(back.y, before.y);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace eh
