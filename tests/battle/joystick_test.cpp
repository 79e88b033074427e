// The on-screen joystick: drags against the base's reach, a second finger, touches the
// system cancels or loses, the freeze, the keys, and where each placement rests.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle_scene.h"
#include "data/state_main.h"
#include "platform/render/camera.h"
#include "support/world.h"

namespace {

using battle_test::BattleScene;

// Writes down what the joystick raises.
struct Heard {
    std::vector<eh::Vec3> drags;
    int touched = 0, lifted = 0;
    explicit Heard(Touch_Joystick& j) {
        j.JoystickMovedEvent.subscribe([this](eh::Vec3 d) { drags.push_back(d); });
        j.FingerTouchedEvent.subscribe([this] { ++touched; });
        j.FingerLiftedEvent.subscribe([this] { ++lifted; });
    }
};

class Joystick : public ::testing::Test {
protected:
    BattleScene w;
    Touch_Joystick& j = w.joystick();
    Heard heard{j};
    float r = j.joystickBaseRadius;
    eh::Vec3 stick() const { return j.joystick->transform().local_position(); }
};

TEST_F(Joystick, TheDragIsTheFingersWayOverTheReachAndStopsAtTheRim) {
    ASSERT_NEAR(r, 1.2f, 1e-4f) << "half the base's drawn width, in camera units";
    const eh::Vec2 at{3, 2};
    w.down(7, at);
    EXPECT_TRUE(j.isTweaking);
    EXPECT_EQ(j.myFingerId, 7);
    EXPECT_EQ(heard.touched, 1);
    EXPECT_TRUE(j.JoySprite1->active_self()) << "the held look shows";
    struct Case {
        eh::Vec2 offset;  // from the touch-down point, in reaches
        eh::Vec3 drag;
        eh::Vec2 stick;   // where the stick stands, in reaches from the touch-down point
    } cases[] = {
        {{0.5f, 0}, {0.5f, 0, 0}, {0.5f, 0}},
        {{0, -0.5f}, {0, -0.5f, 0}, {0, -0.5f}},
        {{0.3f, 0.4f}, {0.3f, 0.4f, 0}, {0.3f, 0.4f}},
        {{1, 0}, {1, 0, 0}, {1, 0}},
        {{0, 2}, {0, 1, 0}, {0, 1}},       // twice the reach: length 1, the stick at the rim
        {{-3, 4}, {-0.6f, 0.8f, 0}, {-0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        w.move(7, {at.x + c.offset.x * r, at.y + c.offset.y * r});
        ASSERT_FALSE(heard.drags.empty());
        const eh::Vec3 d = heard.drags.back();
        EXPECT_NEAR(d.x, c.drag.x, 1e-3f) << c.offset.x << ", " << c.offset.y;
        EXPECT_NEAR(d.y, c.drag.y, 1e-3f) << c.offset.x << ", " << c.offset.y;
        EXPECT_EQ(d.z, 0);
        EXPECT_LE(d.length(), 1 + 1e-5f);
        EXPECT_NEAR(stick().x, at.x + c.stick.x * r, 2e-3f);
        EXPECT_NEAR(stick().y, at.y + c.stick.y * r, 2e-3f);
    }
    w.up(7, at);
    EXPECT_FALSE(j.isTweaking);
    EXPECT_EQ(j.myFingerId, -1);
    EXPECT_EQ(heard.lifted, 1);
    EXPECT_EQ(j.transform().local_position(), j.snapPosition) << "back in its corner";
    EXPECT_EQ(stick(), (eh::Vec3{}));
    EXPECT_FALSE(j.JoySprite1->active_self());
}

TEST_F(Joystick, ASecondFingerDoesNotTakeItOver) {
    w.down(1, {2, 2});
    w.down(2, {4, 4});  // also inside the zone
    EXPECT_EQ(j.myFingerId, 1);
    EXPECT_EQ(heard.touched, 1);
    w.move(2, {5, 5});
    const size_t drags = heard.drags.size();
    EXPECT_NEAR(heard.drags.back().length(), 0, 1e-6f) << "the first finger has not moved";
    w.up(2, {5, 5});
    EXPECT_TRUE(j.isTweaking) << "the other finger's end releases nothing";
    EXPECT_GT(heard.drags.size(), drags);
}

TEST_F(Joystick, ATouchOutsideTheZoneLeavesItFree) {
    w.down(1, {12, 2});   // the right side of the view
    w.down(2, {2, 8});    // above the zone
    EXPECT_FALSE(j.isTweaking);
    EXPECT_EQ(heard.touched, 0);
}

TEST_F(Joystick, ACancelledOrLostFingerReleasesIt) {
    // The system takes the touch away (an incoming call, a gesture of the system).
    w.down(1, {2, 2});
    w.frame([&] { w.input.touch_cancel(1); });
    EXPECT_FALSE(j.isTweaking);
    EXPECT_EQ(heard.lifted, 1);
    // A finger whose end never arrived: gone from the touches altogether.
    w.down(4, {2, 2});
    ASSERT_TRUE(j.isTweaking);
    eh::Input fresh;
    eh::Input::install(&fresh);
    w.input.begin_frame();
    w.engine->step(BattleScene::kDt);
    eh::Input::install(&w.input);
    EXPECT_FALSE(j.isTweaking);
    EXPECT_EQ(heard.lifted, 2);
    // Free again, it takes the next finger.
    w.down(5, {3, 3});
    EXPECT_EQ(j.myFingerId, 5);
}

TEST_F(Joystick, FrozenItReadsNothingAndHidesItsHeldLook) {
    w.down(1, {2, 2});
    ASSERT_TRUE(j.JoySprite2->active_self());
    State_Main::instance->game_state = 3;
    w.move(1, {3, 2});
    EXPECT_FALSE(j.JoySprite1->active_self());
    EXPECT_FALSE(j.JoySprite2->active_self());
    EXPECT_TRUE(j.isTweaking) << "held it stays held";
    w.up(1, {3, 2});
    w.down(2, {2, 2});
    EXPECT_TRUE(j.isTweaking);
    EXPECT_EQ(j.myFingerId, 1) << "no touch is read";
    State_Main::instance->game_state = 0;
    w.frames(1);
    EXPECT_FALSE(j.isTweaking) << "the lost finger releases it once play resumes";
}

TEST_F(Joystick, TheKeysHoldItWhileNoFingerDoes) {
    w.frame([&] {
        w.input.key_down(eh::Key::D);
        w.input.key_down(eh::Key::W);
    });
    EXPECT_TRUE(j.isTweaking);
    EXPECT_TRUE(j.held_by_keys());
    ASSERT_FALSE(heard.drags.empty());
    EXPECT_NEAR(heard.drags.back().x, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(heard.drags.back().y, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(j.transform().local_position(), j.snapPosition) << "the keys lean the stick in its corner";
    EXPECT_NEAR(stick().length(), r, 1e-4f);
    // A finger takes over from the keys.
    w.down(1, {2, 2});
    EXPECT_EQ(j.myFingerId, 1);
    EXPECT_FALSE(j.held_by_keys());
    w.up(1, {2, 2});
    w.frame([&] {
        w.input.key_up(eh::Key::D);
        w.input.key_up(eh::Key::W);
    });
    EXPECT_FALSE(j.isTweaking);
}

TEST(JoystickPlacement, EachCornerSetsTheRestAndMovesTheZoneThere) {
    // A view 5 units half-height at 16:9: 17.78 x 10 units. The zone as set: 1 and 0.5 from
    // its corner, 4 x 3.
    const float w = 5.0f * 1280 / 720;
    struct Case {
        Touch_Joystick::PlacementSnap snap;
        eh::Vec3 rest;
        eh::Rect zone;
    } cases[] = {
        {Touch_Joystick::leftTop, {2 - w - 1, 5 - 1.5f - 0.5f, 0}, {0, 7, 4, 3}},
        {Touch_Joystick::leftBottom, {-6.08f, -2.7f, 0}, {0, 0, 4, 3}},
        {Touch_Joystick::rightTop, {w - 2 - 1, 5 - 1.5f - 0.5f, 0}, {2 * w - 4, 7, 4, 3}},
        {Touch_Joystick::rightBottom, {w - 2 - 1, 1.5f - 5 - 0.5f, 0}, {2 * w - 4, 0, 4, 3}},
        {Touch_Joystick::bot, {0, -3.5f, 0}, {1, 0.5f, 4, 3}},
    };
    for (const Case& c : cases) {
        test_support::World world;
        eh::GameObject& cam = world.engine->create("Camera_UI");
        cam.add_component<eh::UiCamera>()->set_ortho_size(5);
        eh::GameObject& o = world.engine->create("Touch_Joystick", &cam);
        o.set_active(false);  // set up before it wakes, as a scene does
        auto* j = o.add_component<Touch_Joystick>();
        j->placementSnap = c.snap;
        j->tapZone = {1, 0.5f, 4, 3};
        o.set_active(true);
        SCOPED_TRACE(static_cast<int>(c.snap));
        EXPECT_NEAR(j->snapPosition.x, c.rest.x, 1e-4f);
        EXPECT_NEAR(j->snapPosition.y, c.rest.y, 1e-4f);
        EXPECT_EQ(o.transform().local_position(), j->snapPosition);
        EXPECT_NEAR(j->tapZone.x, c.zone.x, 1e-4f);
        EXPECT_NEAR(j->tapZone.y, c.zone.y, 1e-4f);
        EXPECT_EQ(j->tapZone.w, 4);
        EXPECT_EQ(j->tapZone.h, 3);
        EXPECT_EQ(j->cleanPosition, (eh::Vec3{-w, -5, 0}));
    }
}

}  // namespace
