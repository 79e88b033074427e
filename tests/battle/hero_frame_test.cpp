// The hero in the assembled battle scene, frame by frame: SP charging, the freeze, the
// height snap and the fall-out rescue, movement by the joystick and the keys, the scene's
// objects, and the same run from the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/hero/hero_companions.h"
#include "battle_scene.h"
#include "data/state_main.h"
#include "platform/physics/character_controller.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

using battle_test::BattleScene;
constexpr float kDt = BattleScene::kDt;

TEST(HeroFrame, TheSceneHoldsTheHeroWithItsPointsInAWalledArena) {
    BattleScene w;
    EXPECT_EQ(State_Main::instance->State_Scene, State_Main::State_GameScene::Battle);
    for (const char* path : {"Player/PlayerTarget", "Player/ItemBox_Player", "Player/Player_Pos", "Player/Range",
                             "Player/CheckEnemy", "Ground", "Wall_Far", "Wall_Near", "Wall_Left", "Wall_Right",
                             hero_names::Joystick, hero_names::Start, "Player_Alpha_Go", "Camera_Rig", "ItemManager"})
        EXPECT_NE(w.find(path), nullptr) << path;
    EXPECT_TRUE(w.hero_object().compare_tag("Player"));
    EXPECT_EQ(w.engine->find(battle_name::PlayerTarget)->transform().position().y, 1.0f) << "the aim point is above the floor";
    // The stat load ran at start: the range ring is as wide as the attack range.
    Player_Control& hero = w.hero();
    EXPECT_GT(hero.P_Max_Hp, 0);
    EXPECT_FLOAT_EQ(hero.OB_RANGE_SCALE->transform().local_scale().x, 1.2f * hero.AT_RANGE);
    EXPECT_EQ(hero.playerani->sprite(), "hero");
}

TEST(HeroFrame, SpChargesFrom40ToTheFull100In12Seconds) {
    BattleScene w;
    w.hero().P_Sp_Now = 40;
    w.frames(60 * 12 - 2);
    EXPECT_LT(w.hero().P_Sp_Now, 100);
    EXPECT_NEAR(w.hero().P_Sp_Now, 99.83f, 0.01f);
    w.frames(3);
    EXPECT_FLOAT_EQ(w.hero().P_Sp_Now, 100);
    EXPECT_FLOAT_EQ(w.hero().Float_Mp, 1);
}

TEST(HeroFrame, FrozenTheCoolDownsStandStillAndTheKeysMoveNothing) {
    BattleScene w;
    w.frames(1);
    Player_Control& hero = w.hero();
    hero.Potion_Cooltime_Stream[2] = 3;
    hero.P_Sp_Now = 10;
    State_Main::instance->game_state = 1;
    const eh::Vec3 before = w.hero_at();
    w.frame([&] { w.input.key_down(eh::Key::Right); });
    w.frames(59);
    EXPECT_FLOAT_EQ(hero.Potion_Cooltime_Stream[2], 3);
    EXPECT_FLOAT_EQ(hero.P_Sp_Now, 10);
    EXPECT_EQ(w.hero_at(), before);
    EXPECT_FALSE(w.joystick().isTweaking);
    // Play resumes where it stood.
    State_Main::instance->game_state = 0;
    w.frames(60);
    EXPECT_NEAR(hero.Potion_Cooltime_Stream[2], 4, 1e-3f);
    EXPECT_GT(w.hero_at().x, before.x + 1);
}

TEST(HeroFrame, AHeroPushedUpIsBackOnTheGroundInTheSameFrame) {
    BattleScene w;
    w.frames(2);
    for (float height : {1.5f, 7.0f}) {
        w.hero_object().transform().set_position({2, height, -1});
        w.frames(1);
        EXPECT_EQ(w.hero_at().y, 0) << height;
        EXPECT_EQ(w.hero_at().x, 2);
        EXPECT_EQ(w.hero_at().z, -1);
    }
    // Below the snap height it falls back by itself.
    w.hero_object().transform().set_position({0, 0.8f, 0});
    w.frames(1);
    EXPECT_GT(w.hero_at().y, 0);
    w.frames(30);
    EXPECT_NEAR(w.hero_at().y, 0, 0.02f);
}

TEST(HeroFrame, AHeroFallenOutIsPutAtTheStartPointAtTheNextCheck) {
    BattleScene w;
    w.frames(1);
    Pos_Manager::instance->Pos_Player_Start->transform().set_position({2, 0, -3});
    // Through a hole in the world: no ground under it any more.
    w.engine->destroy_immediate(w.engine->find("Ground"));
    w.hero().Time_Stream_Check = 0;
    w.hero_object().transform().set_position({5, -25, 5});
    w.frames(58);
    EXPECT_LT(w.hero_at().y, -25) << "it falls until the check";
    int frames = 0;
    while (w.hero_at().y < -20 && frames < 5) {
        w.frames(1);
        ++frames;
    }
    EXPECT_LE(58 + frames, 61) << "the check comes once its second is full";
    // At the start point (with no ground there either, it has begun to fall again).
    EXPECT_EQ(w.hero_at().x, 2);
    EXPECT_EQ(w.hero_at().z, -3);
    EXPECT_GT(w.hero_at().y, -0.5f);
}

TEST(HeroFrame, ADragOfAnyLengthWalksAtFullSpeedInItsDirection) {
    BattleScene w;
    eh::Prefs::SetInt("auto_on", 1);  // manual play
    w.frames(2);
    Player_Control& hero = w.hero();
    const float r = w.joystick().joystickBaseRadius;
    const float step = hero.runSpeed * hero.Move_Factor() * kDt;
    ASSERT_GT(step, 0);
    const eh::Vec2 at{3, 3};
    w.down(0, at);
    for (float length : {0.3f, 1.0f, 2.0f}) {
        w.move(0, {at.x + length * r, at.y});
        const eh::Vec3 before = w.hero_at();
        w.frames(10);  // the finger stays where it is
        EXPECT_NEAR(w.hero_at().x - before.x, 10 * step, 1e-3f) << "drag " << length << " of the radius";
        EXPECT_NEAR(w.hero_at().z, before.z, 1e-4f);
        EXPECT_TRUE(hero.IsWalking);
    }
    EXPECT_NEAR(w.hero_object().transform().forward().x, 1, 1e-4f) << "it faces its way";
    EXPECT_EQ(hero.playerani->state(), "Move");
    // A drag while an attack winds up moves it without turning it.
    hero.bool_ing_shooting = true;
    w.move(0, {at.x, at.y + r});
    const eh::Vec3 before = w.hero_at();
    w.frames(5);
    EXPECT_NEAR(w.hero_at().z - before.z, 5 * step, 1e-3f);
    EXPECT_NEAR(w.hero_object().transform().forward().x, 1, 1e-4f);
    hero.bool_ing_shooting = false;
    // In manual play it stands still once the finger lifts.
    w.up(0, {at.x, at.y + r});
    const eh::Vec3 stopped = w.hero_at();
    w.frames(10);
    EXPECT_EQ(w.hero_at(), stopped);
    EXPECT_FALSE(hero.IsWalking);
    EXPECT_EQ(hero.playerani->state(), "Idle");
}

TEST(HeroFrame, TheArrowKeysWalkTheHeroAndTheWallsStopIt) {
    BattleScene w;
    eh::Prefs::SetInt("auto_on", 1);
    w.frames(2);
    const float step = w.hero().runSpeed * w.hero().Move_Factor() * kDt;
    w.frame([&] { w.input.key_down(eh::Key::Up); });
    w.frames(9);
    EXPECT_NEAR(w.hero_at().z, 10 * step, 1e-3f) << "up the screen is into the arena";
    EXPECT_TRUE(w.joystick().isTweaking);
    EXPECT_TRUE(w.joystick().held_by_keys());
    // Held on, it walks into the far wall (the floor ends at 9) and stays in front of it.
    w.frames(600);
    EXPECT_LT(w.hero_at().z, 9);
    EXPECT_GT(w.hero_at().z, 8);
    w.frame([&] { w.input.key_up(eh::Key::Up); });
    EXPECT_FALSE(w.joystick().isTweaking);
    const eh::Vec3 stopped = w.hero_at();
    w.frames(5);
    EXPECT_EQ(w.hero_at(), stopped);
}

TEST(HeroFrame, TheSameSeedAndInputGiveTheSameRunFrameForFrame) {
    const auto run = [] {
        eh::Random::seed(1234);
        BattleScene w;
        w.monster({9, 0, 4});
        w.monster({-6, 0, -5});
        std::vector<eh::Vec3> path;
        for (int i = 0; i < 240; ++i) {
            w.frame([&] {
                if (i == 60) w.input.key_down(eh::Key::Left);
                if (i == 90) w.input.key_up(eh::Key::Left);
                if (i == 120) w.input.touch_down(3, w.screen({3, 3}));
                if (i > 120 && i < 170) w.input.touch_move(3, w.screen({3.0f + (i - 120) * 0.02f, 3}));
                if (i == 170) w.input.touch_up(3, w.screen({4, 3}));
            });
            path.push_back(w.hero_at());
        }
        return path;
    };
    const std::vector<eh::Vec3> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
    EXPECT_NE(first.front(), first.back()) << "the run went somewhere";
}

}  // namespace
