// Keyboard and touch state of the input layer across frames.
#include <gtest/gtest.h>

#include "platform/input/input.h"

namespace eh {
namespace {

TEST(InputKeys, EscapeIsTheBackKeyForOneFrameAndSpaceHoldsTheAttackButton) {
    Input in;
    in.begin_frame();
    in.key_down(Key::Escape);
    in.key_down(Key::Space);
    EXPECT_TRUE(in.back_pressed());
    EXPECT_TRUE(in.button_held("Button_Attack"));
    // A new frame ends the "pressed" state but not the "held" one: with no key_up sent, Space
    // still holds the button while Escape no longer counts as back.
    in.begin_frame();
    EXPECT_FALSE(in.back_pressed()) << "held, not pressed again";
    EXPECT_TRUE(in.button_held("Button_Attack"));
    in.key_up(Key::Space);
    EXPECT_FALSE(in.button_held("Button_Attack"));
    EXPECT_FALSE(in.button_held("Button_Skill"));
}

TEST(InputKeys, ArrowsAndWasdDriveAnAxisOfAtMostUnitLength) {
    struct Case {
        std::vector<Key> keys;
        Vec2 axis;
    } cases[] = {
        {{}, {0, 0}},
        {{Key::Right}, {1, 0}},
        {{Key::A}, {-1, 0}},
        {{Key::W}, {0, 1}},
        {{Key::Down}, {0, -1}},
        {{Key::Left, Key::Right}, {0, 0}},
        {{Key::Up, Key::D}, {0.70710677f, 0.70710677f}},
    };
    for (const auto& c : cases) {
        // A fresh Input for each case keeps keys from the previous one from staying down.
        Input in;
        for (Key k : c.keys) in.key_down(k);
        // Opposite keys cancel to 0. Up with D would give (1, 1), of length 1.41, so it is scaled
        // to 0.7071 each, which has length 1.
        Vec2 a = in.key_axis();
        EXPECT_NEAR(a.x, c.axis.x, 1e-5);
        EXPECT_NEAR(a.y, c.axis.y, 1e-5);
    }
}

TEST(InputTouches, PhasesAdvanceFrameByFrameAndEndedTouchesLeave) {
    Input in;
    in.begin_frame();
    in.touch_down(0, {10, 10});
    in.touch_down(1, {500, 10});
    ASSERT_EQ(in.touch_count(), 2);
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Began);
    // With no move since the last frame, Began turns into Stationary.
    in.begin_frame();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Stationary);
    in.touch_move(0, {20, 15});
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Moved);
    // The delta is the new position less the old: 20 - 10 and 15 - 10.
    EXPECT_EQ(in.touch(0)->delta, (Vec2{10, 5}));
    in.touch_up(1, {500, 10});
    EXPECT_EQ(in.touch(1)->phase, TouchPhase::Ended);
    // An ended touch stays readable for the rest of its frame and is removed here, after which its
    // id gives null.
    in.begin_frame();
    EXPECT_EQ(in.touch_count(), 1);
    EXPECT_EQ(in.touch(1), nullptr);
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Stationary);
    in.cancel_all_touches();
    EXPECT_EQ(in.touch(0)->phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace eh
