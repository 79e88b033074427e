// Tween timing and clip animations, stepped through the engine's frames.
#include <gtest/gtest.h>

#include "platform/ui/clip_animation.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"
#include "support/ui_world.h"

namespace eh {
namespace {

using UiHarness = test_support::UiWorld;

// Moves tweens and clips forward with frames of chosen length and compares the animated values
// with ones worked out by hand. Each animation is a component that writes to its own object's
// transform or to the widget on it, so the tests read the result there. Frame lengths add up: a
// check depends on all the frames since the animation was started.
TEST(UiTween, OnceWaitsItsDelayRunsItsDurationThenStopsAndCallsBackOnce) {
    UiHarness h;
    GameObject& o = h.engine->create("Panel", h.root_object);
    auto* t = o.add_component<TweenPosition>();
    t->from = {0, 0, 0};
    t->to = {100, 0, 0};
    t->duration = 1;
    t->delay = 0.5f;
    int finished = 0;
    t->on_finished.push_back([&] { ++finished; });
    auto x = [&] { return o.transform().local_position().x; };
    h.frame({}, 0.25f);
    EXPECT_FLOAT_EQ(x(), 0) << "in the delay the start value holds";
    h.frame({}, 0.5f);  // 0.75 s: a quarter of the way
    EXPECT_NEAR(x(), 25, 1e-3);
    // 1.25 s in all, less the 0.5 s delay, is three quarters of the way.
    h.frame({}, 0.5f);
    EXPECT_NEAR(x(), 75, 1e-3);
    h.frame({}, 0.5f);  // past the end: clamped, finished
    EXPECT_FLOAT_EQ(x(), 100);
    EXPECT_EQ(finished, 1);
    // A finished tween switches itself off, which is why the next frame does not call back again.
    EXPECT_FALSE(t->enabled());
    h.frame({}, 0.5f);
    EXPECT_EQ(finished, 1);

    // Enabled again it plays from its start.
    t->set_enabled(true);
    h.frame({}, 0.5f);
    EXPECT_NEAR(x(), 0, 1e-3) << "the delay comes first again";
    h.frame({}, 0.75f);
    // Restarted 1.25 s ago, again less the delay.
    EXPECT_NEAR(x(), 75, 1e-3);
}

TEST(UiTween, LoopWrapsAndPingPongTurnsAtEachEnd) {
    UiHarness h;
    Sprite* s = h.add<Sprite>("Glow", {0, 0}, {10, 10});
    auto* loop = s->game_object().add_component<TweenScale>();
    loop->from = {1, 1, 1};
    loop->to = {2, 2, 1};
    loop->style = Tween::Style::Loop;
    auto* ping = s->game_object().add_component<TweenAlpha>();
    ping->from = 0;
    ping->to = 1;
    ping->duration = 2;
    ping->style = Tween::Style::PingPong;
    // Totals are 0.25, 1.25, 2.25, 3.75 and 4.25 s. The scale repeats every second, so 3.75 gives
    // 1.75. The alpha needs 2 s each way, so at 2.25 it is already coming back at 0.875, and at
    // 4.25 it rises again at 0.125.
    struct Step {
        float dt, scale, alpha;
    } steps[] = {{0.25f, 1.25f, 0.125f}, {1.0f, 1.25f, 0.625f}, {1.0f, 1.25f, 0.875f}, {1.5f, 1.75f, 0.125f},
                 {0.5f, 1.25f, 0.125f}};
    float t = 0;
    for (const Step& st : steps) {
        h.frame({}, st.dt);
        t += st.dt;
        EXPECT_NEAR(s->transform().local_scale().x, st.scale, 1e-4) << "at " << t << " s";
        EXPECT_NEAR(s->alpha(), st.alpha, 1e-4) << "at " << t << " s";
    }
    // Repeating styles have no end, so neither tween switches itself off.
    EXPECT_TRUE(loop->enabled());
    EXPECT_TRUE(ping->enabled());
}

TEST(UiTween, PausedGameTimeFreezesTweensUnlessTheyIgnoreIt) {
    UiHarness h;
    Sprite* s = h.add<Sprite>("Fade", {0, 0}, {10, 10});
    auto* scaled = s->game_object().add_component<TweenColor>();
    scaled->from = Color::white();
    scaled->to = {0, 0, 0, 1};
    GameObject& other = h.engine->create("Spin", h.root_object);
    auto* real = other.add_component<TweenRotation>();
    real->to = {0, 0, 90};
    real->ignore_time_scale = true;
    // Frames still pass real time, but game time stands still.
    h.engine->clock().scale = 0;
    h.frame({}, 0.5f);
    EXPECT_FLOAT_EQ(s->color().r, 1);
    // Half a second of real time is half the turn.
    EXPECT_NEAR(other.transform().local_euler().z, 45, 1e-2);
}

TEST(UiClipAnimation, PlaysByNameAtItsSpeedStoppingTheClipBefore) {
    UiHarness h;
    Sprite* s = h.add<Sprite>("Card", {30, 40}, {10, 10});
    auto* anim = s->game_object().add_component<ClipAnimation>();
    AnimationClip rise;
    rise.seconds = 1;
    // Each pair is a time and a value. The height is an offset from where the object stands, so
    // the clip ends at its resting place, y 40.
    rise.position_y = {{0, -100}, {1, 0}};
    rise.alpha = {{0, 0}, {1, 1}};
    anim->add_clip("rise", rise);
    AnimationClip grow;
    grow.seconds = 1;
    grow.scale = {{0, 0}, {1, 1}};
    anim->add_clip("grow", grow);

    ASSERT_TRUE(anim->play("rise", 2));
    // play() applies the first key at once, without waiting for a frame: 40 - 100.
    EXPECT_FLOAT_EQ(s->transform().local_position().y, -60) << "offsets apply to where it stood";
    h.frame({}, 0.25f);  // half-way at double speed
    // 0.25 s at speed 2 reaches the middle of the clip, where the offset is -50.
    EXPECT_NEAR(s->transform().local_position().y, -10, 1e-3);
    EXPECT_NEAR(s->alpha(), 0.5f, 1e-4);
    h.frame({}, 0.25f);
    EXPECT_FALSE(anim->is_playing());
    EXPECT_FLOAT_EQ(s->transform().local_position().y, 40);

    ASSERT_TRUE(anim->play("grow", 0));  // speed 0 counts as 1
    EXPECT_FLOAT_EQ(anim->speed(), 1);
    h.frame({}, 0.5f);
    EXPECT_NEAR(s->transform().local_scale().x, 0.5f, 1e-4);
    // Starts while grow is only half done, so grow has to be stopped rather than finish by itself.
    ASSERT_TRUE(anim->play("rise", 1));
    EXPECT_TRUE(anim->is_playing("rise"));
    EXPECT_FALSE(anim->is_playing("grow"));
    EXPECT_FALSE(anim->play("no such clip"));
    EXPECT_TRUE(anim->is_playing("rise")) << "an unknown name leaves the playing clip alone";
    // The shared clips of the asset folder play by name as well.
    EXPECT_TRUE(anim->play("pop_in"));
}

}  // namespace
}  // namespace eh
