// The lobby's small scene objects on a bare engine: the drag that turns the hero, the box
// that breaks once, the dimmed button, the lights and the first-level marks.
#include <gtest/gtest.h>

#include <cmath>

#include "data/state_main.h"
#include "lobby/lobby_world.h"
#include "lobby/scene_objects/Lobby_Scene_Objects.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/ui/sprite.h"
#include "support/world.h"

namespace {

// Signed degrees about the y axis, relative to the object's parent. The drag test relies on the
// sign, since it expects a yaw of -6 and not 354.
float Yaw(eh::GameObject& o) { return o.transform().local_euler().y; }

TEST(SceneObjects, ADragTurnsTheHeroByItsSpeedAndAStillPressOrAReleaseTurnsNothing) {
    test_support::World w;
    eh::GameObject& hero = w.engine->create("Hero_Model");
    eh::GameObject& view = w.engine->create("Hero_View");
    auto* turn = view.add_component<TouchRotation>();
    turn->Playerob = &hero;
    turn->MoveSpeed = 30;
    w.frames(0);
    w.input.begin_frame();
    w.input.touch_down(0, {600, 300});
    // The press is given twice: the input holds the finger's position, and the handler tells the
    // component that its own view was pressed. Both come before the step, so that frame already
    // sees a held finger with no movement.
    turn->on_pointer_down(eh::PointerInfo{0, {600, 300}, {}, {600, 300}, true});
    w.engine->step(1.0f / 60);
    EXPECT_NEAR(Yaw(hero), 0.0f, 1e-4) << "a press that does not move turns nothing";
    // 12 pixels to the left in one frame of 1/60 s: 12 * 30 / 60 = 6 degrees one way.
    w.input.begin_frame();
    w.input.touch_move(0, {588, 300});
    w.engine->step(1.0f / 60);
    EXPECT_NEAR(Yaw(hero), 6.0f, 1e-3);
    // Back to the right twice as fast turns the other way by twice as much.
    w.input.begin_frame();
    // The move counts from the last frame's 588, not from the press at 600: 24 pixels, so 24 * 30
    // / 60 = 12 degrees, taking the yaw from 6 to -6.
    w.input.touch_move(0, {612, 300});
    w.engine->step(1.0f / 60);
    EXPECT_NEAR(Yaw(hero), 6.0f - 12.0f, 1e-3);
    // Released: further moves turn nothing.
    turn->on_pointer_up(eh::PointerInfo{});
    // The input still has the finger down, as no touch_up is sent, so only the component's own
    // release can stop the turn. The move from 612 to 500 would otherwise add 56 degrees.
    const float at_release = Yaw(hero);
    w.input.begin_frame();
    w.input.touch_move(0, {500, 300});
    w.engine->step(1.0f / 60);
    EXPECT_NEAR(Yaw(hero), at_release, 1e-4);
    turn->Reset_Rotation();
    EXPECT_NEAR(Yaw(hero), 0.0f, 1e-4);
}

TEST(SceneObjects, TheBoxBreaksOnceAndItsDustComesAfterFiveSeconds) {
    test_support::World w;
    eh::GameObject& box = w.engine->create("Box");
    eh::GameObject& open = w.engine->create("Open", &box);
    eh::GameObject& closed = w.engine->create("Closed", &box);
    auto* b = box.add_component<Box_Lobby>();
    b->OB_OPEN = &open;
    b->OB_CLOSE = &closed;
    w.frames(1);
    EXPECT_FALSE(open.active_self());
    EXPECT_TRUE(closed.active_self());
    box.send("Break_Box");
    EXPECT_TRUE(open.active_self());
    EXPECT_FALSE(closed.active_self());
    w.frames(60);
    // At 60 frames a second the first break's dust is due at frame 300. The checks fall at frames
    // 298 and 302; a timer restarted by this second break would not end until frame 360.
    box.send("Break_Box");  // a second break within the five seconds
    w.frames(4 * 60 - 2);
    EXPECT_EQ(b->Dust_Made, 0);
    w.frames(4);
    EXPECT_EQ(b->Dust_Made, 1);
    EXPECT_FALSE(open.active_self());
    EXPECT_FALSE(closed.active_self());
    // Runs to frame 662, well past frame 360, where a second timer would have made its own dust.
    w.frames(6 * 60);
    EXPECT_EQ(b->Dust_Made, 1) << "one dust for two breaks";
}

TEST(SceneObjects, LightsFollowTheShadowAndPointLightSwitches) {
    test_support::World w;
    eh::GameObject& shadow = w.engine->create("Light_Shadow");
    eh::GameObject& flat = w.engine->create("Light_No_Shadow");
    eh::GameObject& point = w.engine->create("Point");
    eh::GameObject& holder = w.engine->create("Lights");
    auto* lights = holder.add_component<Light_InGame>();
    lights->Light_Shadow = &shadow;
    lights->Light_No_Shadow = &flat;
    lights->PointLight = {eh::Ref<eh::GameObject>(&point)};
    // The stored values work against their names: 1 hides the shadow light and the point light and
    // shows the flat light, 0 does the reverse. Shadow and flat light are never on together here.
    eh::Prefs::SetInt("ShadowOn", 1);
    eh::Prefs::SetInt("PointLightOn", 1);
    lights->Set_Quality();
    EXPECT_FALSE(shadow.active_self());
    EXPECT_TRUE(flat.active_self());
    EXPECT_FALSE(point.active_self());
    eh::Prefs::SetInt("ShadowOn", 0);
    eh::Prefs::SetInt("PointLightOn", 0);
    // No frame runs between this call and the checks, so the switches must take effect inside
    // Set_Quality itself.
    lights->Set_Quality();
    EXPECT_TRUE(shadow.active_self());
    EXPECT_FALSE(flat.active_self());
    EXPECT_TRUE(point.active_self());
}

TEST(SceneObjects, InTheLobbyTheButtonDimsWhileTheGateIsClosedAndTheMarksFollowLevelOne) {
    lobby_test::LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 1; });
    eh::GameObject& button = w.engine->create("Dimmed");
    auto* sprite = button.add_component<eh::Sprite>("button");
    button.add_component<Btns_Alpha>()->Sprite_Btn = sprite;
    eh::GameObject& mark = w.engine->create("Mark");
    auto* tuto = w.engine->create("Tuto").add_component<Tuto_Lobby>();
    tuto->OB_TUTO_LV0 = {eh::Ref<eh::GameObject>(&mark)};
    w.frames(1);
    EXPECT_TRUE(mark.active_self());
    EXPECT_EQ(sprite->alpha(), 1.0f);
    {
        // The hold lives until the closing brace of this block, which opens the gate again. The
        // frame inside the block is needed because the button picks up the gate's state as frames
        // run.
        State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
        w.frames(1);
        EXPECT_EQ(sprite->alpha(), Btns_Alpha::kClosed);
    }
    w.frames(1);
    EXPECT_EQ(sprite->alpha(), 1.0f) << "full again on the frame the gate opens";
    w.record().playerLevel = 2;
    // Called by hand after the level changes, with no frame in between, so the marks must be
    // worked out again within the call.
    tuto->Set_Ob_Tutorial();
    EXPECT_FALSE(mark.active_self());
}

}  // namespace
