// The auto-play in the assembled battle scene: which monster it picks, when it stands to
// attack and when it walks, the walk to the nearest monster and to the goal, and the
// messages of the hero side (the detector's report, exact value types, a message right
// after the hero is made).
#include <gtest/gtest.h>

#include <string>

#include "battle/hero/hero_companions.h"
#include "battle_scene.h"
#include "platform/physics/collider.h"
#include "platform/store/prefs.h"

namespace {

using battle_test::BattleScene;
using battle_test::Test_Monster;
using State = Player_Alpha_Go::AIState_Player;

class AutoPlay : public ::testing::Test {
protected:
    void SetUp() override {
        w.frames(1);
        w.hero().AT_RANGE = 4;
        step = w.hero().runSpeed * w.hero().Move_Factor() * BattleScene::kDt;
        ASSERT_GT(step, 0);
    }
    float distance_to(const eh::GameObject& o) { return eh::Vec3::distance(w.hero_at(), o.transform().position()); }

    BattleScene w;
    float step = 0;
};

TEST_F(AutoPlay, ItPicksTheNearestLiveAwakeMonsterTiesByCreationOrder) {
    Test_Monster& east = w.monster({5, 0, 0}, "East");
    Test_Monster& west = w.monster({-5, 0, 0}, "West");
    eh::GameObject* found = w.autoplay().Check_Near_Monster();
    EXPECT_EQ(found, &east.game_object()) << "equal distances keep the one made first";

    Test_Monster& near = w.monster({0, 0, 3}, "Near");
    EXPECT_EQ(w.autoplay().Check_Near_Monster(), &near.game_object());
    near.alive = false;
    EXPECT_EQ(w.autoplay().Check_Near_Monster(), &east.game_object()) << "a dead monster is never chosen";
    east.awake_ = false;
    EXPECT_EQ(w.autoplay().Check_Near_Monster(), &west.game_object()) << "nor one still asleep";
    west.game_object().set_active(false);
    EXPECT_EQ(w.autoplay().Check_Near_Monster(), nullptr);

    // An enemy-tagged object that is no monster, and a monster beyond 100 units.
    eh::GameObject& rock = w.engine->create("Rock");
    rock.set_tag("Enemy");
    rock.transform().set_position({1, 0, 0});
    w.monster({0, 0, 100.5f}, "Far");
    EXPECT_EQ(w.autoplay().Check_Near_Monster(), nullptr);
    Test_Monster& edge = w.monster({100, 0, 0}, "Edge");
    EXPECT_EQ(w.autoplay().Check_Near_Monster(), &edge.game_object()) << "100 units is still within reach";
}

TEST_F(AutoPlay, BelowTheRangeLessOneItStandsToAttackFartherItWalks) {
    // With the range 4: attack below 3, walk from 3 on. (The distance at 3.5 walks: the rule
    // of the range less 1 holds over the example that would attack there.)
    Test_Monster& m = w.monster({0, 0, 0});
    struct Case {
        float distance;
        State state;
    } cases[] = {{0.5f, State::Attack}, {2.9f, State::Attack}, {3.0f, State::Moving},
                 {3.5f, State::Moving}, {4.5f, State::Moving}, {60, State::Moving}};
    for (const Case& c : cases) {
        w.hero_object().transform().set_position({0, 0, 0});
        m.game_object().transform().set_position({c.distance, 0, 0});
        w.frames(1);
        // The hero may have taken one step; the state is what the frame began with.
        EXPECT_EQ(w.autoplay().followState, c.state) << c.distance;
        EXPECT_EQ(w.autoplay().followState_Int, static_cast<int>(c.state));
        EXPECT_EQ(w.autoplay().target.get(), &m.game_object());
    }
}

TEST_F(AutoPlay, TheHeroWalksToTheNearestMonsterAndStopsToAttack) {
    w.hero().Bool_Attack_Dash = false;  // its attacks stand where it stopped
    Test_Monster& far = w.monster({-12, 0, 0}, "Far");
    Test_Monster& near = w.monster({6, 0, 8}, "Near");  // 10 away
    w.frames(1);
    EXPECT_EQ(w.autoplay().target.get(), &near.game_object());
    w.frames(300);
    EXPECT_EQ(w.autoplay().followState, State::Attack);
    const float d = distance_to(near.game_object());
    EXPECT_LT(d, 3);
    EXPECT_GT(d, 3 - 2 * step) << "it stops as soon as it is in reach";
    const eh::Vec3 stood = w.hero_at();
    w.frames(30);
    EXPECT_EQ(w.hero_at(), stood) << "standing to attack";
    // That monster dies: the next frame's search drops it for the other one.
    near.alive = false;
    w.frames(1);
    EXPECT_EQ(w.autoplay().target.get(), &far.game_object());
    EXPECT_EQ(w.autoplay().followState, State::Moving);
}

TEST_F(AutoPlay, WithoutMonstersTheHeroWalksToTheGoalAndStopsWithinOne) {
    eh::GameObject& goal = w.engine->create("Clear_Box");
    goal.set_tag("ClearBox");
    goal.transform().set_position({3, 0, 4});  // 5 away
    w.frames(1);
    EXPECT_EQ(w.autoplay().target_goal.get(), &goal);
    w.frames(1);
    EXPECT_EQ(w.autoplay().followState, State::Moving);
    w.frames(200);
    EXPECT_EQ(w.autoplay().followState, State::Idle);
    EXPECT_LE(distance_to(goal), 1);
    EXPECT_GT(distance_to(goal), 1 - 2 * step);
    // A monster that shows up takes over from the goal.
    Test_Monster& m = w.monster({-8, 0, 0});
    w.frames(1);
    EXPECT_EQ(w.autoplay().target.get(), &m.game_object());
    EXPECT_EQ(w.autoplay().target_goal.get(), nullptr);
}

TEST_F(AutoPlay, ManualPlayAndAHeldJoystickStopItsChoosing) {
    Test_Monster& m = w.monster({10, 0, 0});
    w.frames(1);
    ASSERT_EQ(w.autoplay().followState, State::Moving);
    // Holding the joystick: the auto-play keeps its state and the joystick steers.
    w.frame([&] { w.input.key_down(eh::Key::Down); });
    m.game_object().transform().set_position({1, 0, 0});  // would be an attack
    const eh::Vec3 before = w.hero_at();
    w.frames(10);
    EXPECT_EQ(w.autoplay().followState, State::Moving);
    EXPECT_LT(w.hero_at().z, before.z - 5 * step) << "walking down the screen as the keys say";
    EXPECT_NEAR(w.hero_at().x, before.x, 1e-3f);
    w.frame([&] { w.input.key_up(eh::Key::Down); });
    w.frames(1);
    EXPECT_EQ(w.autoplay().followState, State::Attack);
    // Manual play: the state stays, and the hero no longer walks by it.
    eh::Prefs::SetInt("auto_on", 1);
    m.game_object().transform().set_position({30, 0, 0});
    const eh::Vec3 manual = w.hero_at();
    w.frames(10);
    EXPECT_EQ(w.autoplay().followState, State::Attack);
    EXPECT_EQ(w.hero_at(), manual);
}

// ---------------------------------------------------------------- messages of the hero side

TEST_F(AutoPlay, TheDetectorReportsTheFirstMonsterToTheHeroAndSwitchesOff) {
    Test_Monster& m = w.monster({20, 0, 0});
    m.game_object().add_component<eh::Collider>(eh::Shape::sphere(0.5f), true);
    eh::GameObject* detector = w.find("Player/CheckEnemy");
    ASSERT_NE(detector, nullptr);
    CheckEnemy_Clip& clip = *w.hero_object().get_component<CheckEnemy_Clip>();
    clip.interval = 1000;  // not now
    EXPECT_EQ(w.hero().EnemyOb.get(), nullptr);
    // The monster comes within the detector's radius (4).
    m.game_object().transform().set_position({3, 0, 0});
    w.frames(2);
    EXPECT_EQ(w.hero().EnemyOb.get(), &m.game_object());
    EXPECT_FALSE(detector->active_self());
    // Its clip switches it on again, and the monster still inside is reported afresh.
    clip.interval = 0.5f;
    w.hero().EnemyOb = nullptr;
    w.frames(35);
    EXPECT_EQ(w.hero().EnemyOb.get(), &m.game_object());
}

TEST_F(AutoPlay, HeroMessagesTakeOnlyTheirOwnValueTypeAndArriveBeforeStart) {
    eh::GameObject& m = w.monster({4, 0, 0}).game_object();
    Player_Control& hero = w.hero();
    EXPECT_TRUE(battle::Send(w.hero_object(), battle_msg::GetEnemyOb, &m));
    EXPECT_EQ(hero.EnemyOb.get(), &m);
    hero.EnemyOb = nullptr;
    // Another value type reaches nothing, without a word.
    const eh::GameObject* read_only = &m;
    EXPECT_FALSE(w.hero_object().send("GetEnemyOb", read_only));
    EXPECT_FALSE(w.hero_object().send("GetEnemyOb", int32_t{1}));
    EXPECT_FALSE(w.hero_object().send("GetEnemyOb"));
    EXPECT_EQ(hero.EnemyOb.get(), nullptr);

    // A hero made from its template hears a message sent right after, before it starts.
    eh::GameObject* second = w.engine->instantiate(hero_names::Hero, {2, 0, 2});
    ASSERT_NE(second, nullptr);
    Player_Control* made = second->get_component<Player_Control>();
    EXPECT_TRUE(battle::Send(*second, battle_msg::GetEnemyOb, &m));
    EXPECT_FALSE(made->started());
    EXPECT_EQ(made->EnemyOb.get(), &m);
    EXPECT_EQ(made->P_Max_Hp, 0) << "its stats load when it starts";
    w.frames(1);
    EXPECT_TRUE(made->started());
    EXPECT_GT(made->P_Max_Hp, 0);
    EXPECT_EQ(made->EnemyOb.get(), &m) << "the start keeps what the message set";
}

}  // namespace
