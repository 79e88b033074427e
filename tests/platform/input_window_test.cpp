// The desktop window on SDL's dummy video driver: system events (pushed into SDL's queue as
// the system would) become the input layer's touches, mouse and keys, with window points
// mapped through the letterbox, and putting the game away reaches the engine as a pause.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "platform/runner/presenter.h"
#include "support/ui_world.h"

namespace eh {
namespace {

void push_finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void push_key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST(InputWindow, SystemEventsBecomeTouchesAndKeysThroughTheLetterbox) {
    test_support::no_display();
    Engine engine;
    Presenter p(Presenter::Mode::Window, {"test", 1280, 720, false});
    if (p.mode() != Presenter::Mode::Window) GTEST_SKIP() << "no video driver for a window";
    Window& w = *p.window();
    // A window twice as wide as the canvas's shape: bars left and right.
    w.set_size(2560, 720);
    int ww = 0, wh = 0;
    w.size(ww, wh);
    if (ww != 2560) GTEST_SKIP() << "the video driver keeps its window size";
    EXPECT_EQ(w.window_to_screen(640, 0), (Vec2{0, 720}));
    EXPECT_EQ(w.window_to_screen(1920, 720), (Vec2{1280, 0}));

    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    push_finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);  // the window's centre is the canvas's centre
    push_finger(SDL_FINGERDOWN, 99, 0.375f, 0.75f);  // 960, 540 in the window
    push_key(SDL_KEYDOWN, SDLK_ESCAPE);
    ASSERT_TRUE(p.frame(engine));
    Input& in = p.input();
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.touches()[0].finger_id, 0) << "system finger ids become small numbers";
    EXPECT_EQ(in.touches()[0].position, (Vec2{640, 360}));
    EXPECT_EQ(in.touches()[1].finger_id, 1);
    EXPECT_EQ(in.touches()[1].position, (Vec2{320, 180}));
    EXPECT_TRUE(in.back_pressed());

    EXPECT_EQ(in.wheel(), 0.0f);

    push_finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    // The mouse wheel: two notches towards the player, and one away on a flipped wheel.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    SDL_PushEvent(&wheel);
    wheel.wheel.y = -1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_PushEvent(&wheel);
    ASSERT_TRUE(p.frame(engine));
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(in.wheel(), -1.0f);
    // Losing the focus cancels what is still held.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = w.id();
    SDL_PushEvent(&focus);
    ASSERT_TRUE(p.frame(engine));
    ASSERT_NE(in.touch(1), nullptr);
    EXPECT_EQ(in.touch(1)->phase, TouchPhase::Canceled);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(p.frame(engine)) << "closing the window ends the run";
}

// Counts the engine's frames and the pauses it is told of.
class PauseProbe : public Component {
public:
    std::vector<bool> pauses;
    int updates = 0;
    float last_delta = 0;
    void update() override {
        ++updates;
        last_delta = engine().clock().unscaled_delta;
    }
    void on_application_pause(bool paused) override { pauses.push_back(paused); }
};

void push_window_event(const Window& w, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = w.id();
    SDL_PushEvent(&e);
}

void push_app_event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

TEST(InputWindow, PuttingTheGameAwayPausesTheEngineAndTheTimeAwayIsNoLongFrame) {
    test_support::no_display();
    Engine engine;
    Presenter p(Presenter::Mode::Window, {"test", 1280, 720, false});
    if (p.mode() != Presenter::Mode::Window) GTEST_SKIP() << "no video driver for a window";
    Window& w = *p.window();
    w.set_unfocused_pause_seconds(0.05f);
    auto* probe = engine.create("Probe").add_component<PauseProbe>();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    ASSERT_TRUE(p.frame(engine));
    ASSERT_TRUE(p.frame(engine));

    struct Case {
        const char* what;
        std::function<void()> away, back;
    } cases[] = {
        {"minimised", [&] { push_window_event(w, SDL_WINDOWEVENT_MINIMIZED); },
         [&] { push_window_event(w, SDL_WINDOWEVENT_RESTORED); }},
        {"hidden", [&] { push_window_event(w, SDL_WINDOWEVENT_HIDDEN); },
         [&] { push_window_event(w, SDL_WINDOWEVENT_SHOWN); }},
        {"sent to the background", [&] { push_app_event(SDL_APP_WILLENTERBACKGROUND); },
         [&] { push_app_event(SDL_APP_DIDENTERFOREGROUND); }},
        {"out of focus for good", [&] { push_window_event(w, SDL_WINDOWEVENT_FOCUS_LOST); },
         [&] { push_window_event(w, SDL_WINDOWEVENT_FOCUS_GAINED); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        probe->pauses.clear();
        c.away();
        ASSERT_TRUE(p.frame(engine));
        if (probe->pauses.empty()) {  // focus: paused once it has been away for a moment
            std::this_thread::sleep_for(std::chrono::milliseconds(80));
            ASSERT_TRUE(p.frame(engine));
        }
        EXPECT_EQ(probe->pauses, (std::vector<bool>{true}));
        EXPECT_TRUE(p.paused());
        int updates = probe->updates;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));  // away for a while
        ASSERT_TRUE(p.frame(engine));
        EXPECT_EQ(probe->updates, updates) << "no frame of the game runs while it is away";

        c.back();
        ASSERT_TRUE(p.frame(engine));
        EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
        EXPECT_FALSE(p.paused());
        EXPECT_EQ(probe->updates, updates + 1);
        EXPECT_LE(probe->last_delta, 1.0f / 60.0f + 1e-4f)
            << "the time away reaches the game through the resume, not as one long frame";
    }
    // A moment out of focus is no pause.
    w.set_unfocused_pause_seconds(60);
    probe->pauses.clear();
    push_window_event(w, SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_TRUE(p.frame(engine));
    push_window_event(w, SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(p.frame(engine));
    EXPECT_TRUE(probe->pauses.empty());
}

}  // namespace
}  // namespace eh
