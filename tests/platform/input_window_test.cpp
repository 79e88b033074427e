// The desktop window on SDL's dummy video driver: system events become the input layer's
// touches, mouse and keys, with window points mapped through the letterbox.
#include <gtest/gtest.h>

#include "platform/window/presenter.h"
#include "ui_harness.h"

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
    test::no_display();
    Engine engine;
    Presenter p(Presenter::Mode::Window, {"test", 1280, 720, false});
    if (p.mode() != Presenter::Mode::Window) GTEST_SKIP() << "no video driver for a window";
    Window& w = *p.window();
    // A window twice as wide as the canvas's shape: bars left and right.
    SDL_SetWindowSize(w.sdl(), 2560, 720);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w.sdl(), &ww, &wh);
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

    push_finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    ASSERT_TRUE(p.frame(engine));
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Ended);
    // Losing the focus cancels what is still held.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = SDL_GetWindowID(w.sdl());
    SDL_PushEvent(&focus);
    ASSERT_TRUE(p.frame(engine));
    ASSERT_NE(in.touch(1), nullptr);
    EXPECT_EQ(in.touch(1)->phase, TouchPhase::Canceled);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(p.frame(engine)) << "closing the window ends the run";
}

}  // namespace
}  // namespace eh
