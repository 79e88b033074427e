// The battle scene "GAME_M_1" as the game assembles it, run headless frame by frame on the
// shipped settings after the boot scene built the data core; with fingers placed in the
// joystick's camera units and monsters that the hero's searches can choose. The stage run
// (its set-up, which would make a boss and its companions, and its controller, which would
// take the fight's reports) is taken away before it starts, unless the test keeps it, so a
// test's own monsters are the only ones and a test's stand-in lobby hears the reports.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/battle_messages.h"
#include "battle/hero/Hero_Target.h"
#include "battle/hero/Player_Alpha_Go.h"
#include "battle/hero/Player_Control.h"
#include "battle/hero/Touch_Joystick.h"
#include "battle/hero/hero_assembly.h"
#include "battle/monsters/Enemy_Control.h"
#include "platform/engine/object.h"
#include "platform/render/camera.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/data_world.h"

namespace battle_test {

// A monster as the searches see it: alive and awake, or not.
class Test_Monster : public eh::Component, public Hero_Target {
public:
    bool alive = true, awake_ = true;
    bool Can_Be_Target() const override { return alive && awake_; }
};

class BattleScene : public test_support::DataCoreWorld {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    // With `keep_run` the stage run stays (the hand-off keys in the store decide it).
    explicit BattleScene(bool keep_run = false) {
        emberhunt::register_script_order(*engine);
        emberhunt::register_scenes(*engine);
        engine->load_scene_now(emberhunt::kBootScene);
        frames(1);
        engine->load_scene_now("GAME_M_1");
        if (!keep_run)
            if (eh::GameObject* run = engine->find("Battle_Run")) engine->destroy_immediate(run);
        frames(1);
    }

    Player_Control& hero() { return *Player_Control::instance; }
    eh::GameObject& hero_object() { return hero().game_object(); }
    Touch_Joystick& joystick() { return *hero().joystick; }
    Player_Alpha_Go& autoplay() { return *Player_Alpha_Go::instance; }
    eh::Vec3 hero_at() { return hero_object().transform().position(); }

    // One frame with events of the test's own between the input frame and the step.
    void frame(const std::function<void()>& events) {
        input.begin_frame();
        events();
        engine->step(kDt);
    }
    // A point of the joystick's camera units (from the view's bottom-left) as a screen point.
    eh::Vec2 screen(eh::Vec2 units) {
        const eh::UiCamera& cam = *joystick().CurrentCamera();
        const float ppu = cam.pixels_per_unit();
        return {units.x * ppu, units.y * ppu};
    }
    void down(int finger, eh::Vec2 units) { frame([&] { input.touch_down(finger, screen(units)); }); }
    void move(int finger, eh::Vec2 units) { frame([&] { input.touch_move(finger, screen(units)); }); }
    void up(int finger, eh::Vec2 units) { frame([&] { input.touch_up(finger, screen(units)); }); }

    // A monster tagged "Enemy" standing at `at`, made in creation order.
    Test_Monster& monster(eh::Vec3 at, const std::string& name = "Monster") {
        eh::GameObject& o = engine->create(name);
        o.set_tag(std::string(battle_tag::Enemy));
        o.transform().set_position(at);
        return *o.add_component<Test_Monster>();
    }
};

}  // namespace battle_test
