// The hero's attacks in the assembled battle scene: the target search, the automatic attack's
// rhythm, the packets of a shot and of a double shot, the attack button, the combo and the
// lunge. The hero makes probe shots that write down what they are told.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "battle_scene.h"
#include "hit_log.h"
#include "platform/physics/static_world.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

using battle_test::BattleScene;
using battle_test::Hit_Log;
using battle_test::Probes;

constexpr float kFrame = BattleScene::kDt;

class HeroAttack : public ::testing::Test {
protected:
    void SetUp() override {
        battle_test::Register_Probe(*w.engine, "probe_shot");
        w.hero().Bim = {"probe_shot", {}};
        w.frames(1);
    }
    Hit_Log& monster(eh::Vec3 offset, const std::string& name = "Monster") {
        return battle_test::Make_Monster(*w.engine, w.hero_at() + offset, name);
    }
    // Manual play: the hero stands still and attacks only from the button.
    void manual() { eh::Prefs::SetInt("auto_on", 1); }
    // The times the probe shots were made, from `since`.
    std::vector<double> shot_times(double since = 0) const {
        std::vector<double> out;
        for (const auto& p : Probes()) out.push_back(p.made_at - since);
        return out;
    }
    double now() const { return w.engine->clock().time; }

    BattleScene w;
};

TEST_F(HeroAttack, TheSearchTakesTheNearestLiveMonsterWithinTheRangeTiesByCreationOrder) {
    manual();
    Player_Control& hero = w.hero();
    hero.AT_RANGE = 4;
    Hit_Log& east = monster({3, 0, 0}, "East");
    Hit_Log& west = monster({-3, 0, 0}, "West");
    EXPECT_EQ(hero.Check_Near_Monster(), &east.game_object()) << "equal distances keep the one made first";
    EXPECT_EQ(hero.TriggerOb.get(), &east.game_object());

    Hit_Log& close = monster({0, 0, 0.5f}, "Close");
    EXPECT_EQ(hero.Check_Near_Monster(), &close.game_object());
    EXPECT_EQ(close.heard, std::vector<std::string>{"Get_KnockBack_Near"}) << "nearer than 0.9: pushed back";
    EXPECT_TRUE(east.heard.empty());

    close.alive = false;
    east.game_object().transform().set_position(w.hero_at() + eh::Vec3{4, 0, 0});
    west.game_object().transform().set_position(w.hero_at() + eh::Vec3{0, 0, -4.01f});
    EXPECT_EQ(hero.Check_Near_Monster(), &east.game_object()) << "exactly at the range is within it; a dead one never";
    east.awake_ = false;
    EXPECT_EQ(hero.Check_Near_Monster(), nullptr) << "nor one asleep, nor one beyond the range";
    EXPECT_EQ(hero.TriggerOb.get(), nullptr);

    // A search stores its result and runs again only 0.3 s later.
    east.awake_ = true;
    hero.Bool_SeeEnemy = true;
    hero.CheckEnemy();
    EXPECT_EQ(hero.EnemyOb.get(), &east.game_object());
    Hit_Log& nearer = monster({0, 0, 2}, "Nearer");
    hero.CheckEnemy();
    EXPECT_EQ(hero.EnemyOb.get(), &east.game_object()) << "between searches the stored target holds";
    w.frames(18);
    hero.CheckEnemy();
    EXPECT_EQ(hero.EnemyOb.get(), &nearer.game_object());

    // A target that dies is dropped when the hero looks at it.
    nearer.alive = false;
    hero.SeeEnemy();
    EXPECT_EQ(hero.EnemyOb.get(), nullptr);
}

TEST_F(HeroAttack, StandingWithATargetItAttacksEveryHalfSecondTheWindUpInside) {
    Player_Control& hero = w.hero();
    hero.P_Charge_Speed_Attack = 1;  // attack speed 1
    hero.GUN_AT_SPEED_FORWARD = 0.1f;
    hero.P_FireRate_Stream = 0;
    const double from = now();
    monster({0, 0, 2});
    w.frames(140);  // 2.33 s
    // The first shot waits a whole interval; each comes 0.025 s after its attack.
    const std::vector<double> t = shot_times(from);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_NEAR(t[0], 0.5 + 0.025, 1.5 * kFrame);
    for (size_t i = 1; i < t.size(); ++i) EXPECT_NEAR(t[i] - t[i - 1], 0.5, 1.5 * kFrame) << i;
    EXPECT_FALSE(hero.IsWalking);

    // Faster (a weapon special of 30 %): every 0.5 / 1.3 s, the wind-up still 0.1 s.
    hero.W_Sp_28_Attack_Speed = 1.3f;
    Probes().clear();
    w.frames(120);
    const std::vector<double> f = shot_times();
    ASSERT_GE(f.size(), 4u);
    for (size_t i = 2; i < f.size(); ++i) EXPECT_NEAR(f[i] - f[i - 1], 0.5 / 1.3, 1.5 * kFrame) << i;
}

TEST_F(HeroAttack, AWalkingHeroNeverFiresItFiresATenthAfterItStops) {
    Player_Control& hero = w.hero();
    hero.GUN_AT_SPEED_FORWARD = 0.1f;
    monster({10, 0, 0});
    double stopped = -1;
    for (int i = 0; i < 240 && stopped < 0; ++i) {
        w.frames(1);
        // Standing, with the monster found by the hero's own search (every 0.3 s).
        if (!hero.IsWalking && w.autoplay().followState == Player_Alpha_Go::Attack && hero.EnemyOb) stopped = now();
        if (stopped < 0) ASSERT_TRUE(Probes().empty()) << "a shot while walking, frame " << i;
    }
    ASSERT_GT(stopped, 0);
    w.frames(20);
    ASSERT_FALSE(Probes().empty());
    // The interval ran out on the way: the wind-up starts as it stands.
    EXPECT_NEAR(Probes()[0].made_at - stopped, 0.1 + 0.025, 1.5 * kFrame);
}

TEST_F(HeroAttack, AShotsPacketCarriesTheSpreadDamageTheHitValueAndTheCritical) {
    Player_Control& hero = w.hero();
    hero.P_Dam = 1000;
    hero.P_CriPer = 10;
    hero.P_CriDam = 50;
    hero.P_Hit_Success = 30;
    w.script_random();
    struct Case {
        float roll;
        int spread;
        int buff_hit;
        DamagePacket shot, half;
    } cases[] = {
        {50, 800, 0, {800, 0, 30}, {400, 4, 30}},    // the spread's low end
        {50, 1100, 0, {1100, 0, 30}, {550, 4, 30}},  // its high end
        {50, 999, 20, {999, 0, 50}, {499, 4, 50}},   // the hit buff: hit value + 20
        {10, 1000, 0, {1500, 1, 30}, {750, 1, 30}},  // a critical at 10 of 10: + 50 %
    };
    for (const Case& c : cases) {
        hero.Buff_7_Hit_Success = c.buff_hit;
        w.random.floats.push_back(c.roll);
        w.random.ints.push_back(c.spread);  // the scripted draw must lie within 800 .. 1100
        hero.Set_Bim_Data_Shot();
        EXPECT_EQ(battle_test::Packet_Text(hero.senddata_bim_), battle_test::Packet_Text(c.shot)) << c.spread;
        EXPECT_EQ(battle_test::Packet_Text(hero.senddata_bim_half), battle_test::Packet_Text(c.half)) << c.spread;
    }
    // Damage past the int range holds at its top, critical included.
    hero.Buff_7_Hit_Success = 0;
    hero.P_Dam = INT_MAX;
    hero.Buff_1_Damage = 1.3f;
    hero.P_Hit_Success = INT_MAX;
    hero.Buff_7_Hit_Success = 20;
    w.random.floats.push_back(0);
    w.random.ints.push_back(INT_MAX);
    hero.Set_Bim_Data_Shot();
    EXPECT_EQ(battle_test::Packet_Text(hero.senddata_bim_), battle_test::Packet_Text({INT_MAX, 1, INT_MAX}));
    EXPECT_EQ(hero.senddata_bim_half.damage, INT_MAX / 2);
}

TEST_F(HeroAttack, TheButtonsDoubleShotCarriesHalfDamageKindFourOrKindOneWithACritical) {
    manual();
    Player_Control& hero = w.hero();
    hero.P_Dam = 1000;
    hero.P_CriPer = 10;
    hero.P_CriDam = 50;
    hero.P_Hit_Success = 30;
    hero.P_Double_Per = 100;
    Hit_Log& m = monster({3, 0, 0});
    w.script_random();
    struct Case {
        float second_roll;
        const char* half;
    } cases[] = {{50, "500/4/30"}, {5, "750/1/30"}};
    for (const Case& c : cases) {
        Probes().clear();
        hero.P_FireRate_Stream = hero.P_FireRate;
        // The double-shot roll, then each shot's critical roll and spread.
        w.random.floats = {0, 50, c.second_roll};
        w.random.ints = {1000, 1000};
        w.frame([&] { w.input.set_button_held("Button_Attack", 1, true); });
        const double pressed = now();
        w.frame([&] { w.input.set_button_held("Button_Attack", 1, false); });
        w.frames(20);
        ASSERT_EQ(Probes().size(), 2u);
        EXPECT_EQ(Probes()[0].heard,
                  (std::vector<std::string>{"Set_Damage 1000/0/30", "Get_KnockBack_Normal", "Set_Pass 0"}));
        EXPECT_EQ(Probes()[1].heard,
                  (std::vector<std::string>{std::string("Set_Damage ") + c.half, "Get_KnockBack_Normal", "Set_Pass 0"}));
        EXPECT_NEAR(Probes()[0].made_at - pressed, 0.1 + 0.025, 1.5 * kFrame) << "the button's shot 0.1 s after it";
        EXPECT_NEAR(Probes()[1].made_at - Probes()[0].made_at, 0.025, 1.5 * kFrame);
        // It turned to the monster in the east and shot that way, from the muzzle.
        EXPECT_NEAR((Probes()[0].rotation.rotate({0, 0, 1}) - eh::Vec3{1, 0, 0}).length(), 0, 1e-3f);
        EXPECT_NEAR(Probes()[0].position.y, hero.AttackPos->transform().position().y, 1e-4f);
        w.frames(30);
    }
    EXPECT_TRUE(m.heard.empty()) << "probe shots strike nothing";
}

TEST_F(HeroAttack, TheHeldButtonFiresEveryHalfSecondAlsoWithoutATarget) {
    manual();
    Player_Control& hero = w.hero();
    hero.P_FireRate_Stream = hero.P_FireRate;
    const eh::Vec3 facing = hero.transform().forward();
    const double from = now();
    w.frame([&] { w.input.set_button_held("Button_Attack", 1, true); });
    w.frames(80);
    const std::vector<double> t = shot_times(from);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_NEAR(t[1] - t[0], 0.5, 1.5 * kFrame);
    EXPECT_NEAR(t[2] - t[1], 0.5, 1.5 * kFrame);
    EXPECT_NEAR((Probes()[0].rotation.rotate({0, 0, 1}) - facing).length(), 0, 1e-4f) << "straight ahead";
    EXPECT_TRUE(hero.IsAttacking) << "each attack locks the joystick for 0.5 s";
}

TEST_F(HeroAttack, TheComboStepsWithinOneAndAHalfSecondsAndTheLungeNeedsRoomAhead) {
    manual();
    Player_Control& hero = w.hero();
    const eh::Visual& look = *hero.playerani;
    std::vector<int> steps;
    std::vector<std::string> states;
    for (int i = 0; i < 6; ++i) {
        hero.Attack_Animation();
        steps.push_back(hero.AT_NUM);
        states.push_back(look.state());
        w.frames(60);  // 1 s
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 3, 4, 0}));
    EXPECT_EQ(states, (std::vector<std::string>{"at1", "at2", "at3", "at4", "at5", "at1"}));
    w.frames(31);  // 1.5 s since the last
    hero.Attack_Animation();
    EXPECT_EQ(hero.AT_NUM, 0) << "after a longer pause it starts again";
    w.frames(12);  // its lunge ends

    // The lunge: 0.1 s at 10 units a second along the facing, when nothing solid is within 2.
    hero.transform().set_position({0, 0, 0});
    hero.transform().set_rotation(eh::Quat::look_rotation({0, 0, -1}));
    w.frames(10);
    hero.Attack_Animation();
    EXPECT_TRUE(hero.meleefwd);
    w.frames(12);
    EXPECT_FALSE(hero.meleefwd);
    EXPECT_NEAR(w.hero_at().z, -1, 0.2f);
    EXPECT_NEAR(w.hero_at().x, 0, 1e-3f);

    // A monster 1.8 ahead of the body point: no lunge.
    monster({0, 0, -1.8f - 0.5f});
    const eh::Vec3 before = w.hero_at();
    hero.Attack_Animation();
    EXPECT_FALSE(hero.meleefwd);
    w.frames(12);
    EXPECT_NEAR((w.hero_at() - before).length(), 0, 1e-3f);
}

}  // namespace
