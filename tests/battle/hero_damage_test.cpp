// What is done to the hero from outside, in the assembled battle scene frame by frame:
// blows through "Damaged", the immune potion, conditions and buff 9, instant and timed
// heals, overlapping undead periods, damage over time that kills, pushes, death with its
// report to the scene's host and the revive, and the roster's monsters meeting the hero.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/effects/ObjectPoolingManager_DMGText.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/monster_roster.h"
#include "battle_scene.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "platform/render/visual.h"
#include "support/fake_lobby_services.h"

namespace {

using battle_test::BattleScene;
using Kind = State_Main::State_GameScene;

// The scene with the hero set to take every blow and condition at defence 0, 1000 HP, no
// natural heal and no potions to drink, so only what a test sends changes it.
class HeroDamage : public ::testing::Test, public BattleScene {
protected:
    void SetUp() override {
        Player_Control& h = hero();
        h.P_Block = 0;      // the block roll is at least 1
        h.P_Miss = -1000;   // the miss roll is at least 0
        h.P_Regist = -1000;
        h.P_Regist_Div = {};
        h.P_Def = 0;
        h.P_Dam_Reduction = 1;
        h.P_Reduction = 0;
        h.P_Max_Hp = h.P_Hp = 1000;
        h.P_Heal_Natural = 0;
        h.Potion_Have = {};
        h.Bool_SP_Undead = false;
    }
    void seconds(float s) { frames(static_cast<int>(std::lround(s * 60))); }
    void hit(int damage, int hit_value = 0) {
        battle::Send(hero_object(), battle_msg::Damaged, DamagePacket{damage, DamageKind::Normal, hit_value});
    }
    void condition(ConditionIndex c, float s) {
        battle::Send(hero_object(), battle_msg::Condition_Hit, ConditionPacket{static_cast<float>(c), s});
    }
    void buff(int b, float v) { battle::Send(hero_object(), battle_msg::Buff_Hit, BuffPacket{static_cast<float>(b), v}); }
    void drink_immune() {
        hero().Potion_In_Using[PotionIndex::Immune] = true;
        hero().Potion_Duration_Stream[PotionIndex::Immune] = 10;
    }

    test_support::FakeLobbyServices lobby;
};

TEST_F(HeroDamage, ABlowOf100AgainstDefence40Takes80AndShowsItsNumber) {
    Player_Control& h = hero();
    h.P_Def = 40;
    h.P_Dam_Reduction = DataBaseScript::instance->Get_Damage_Reduction_by_def(40);
    ObjectPoolingManager_DMGText& pools = *ObjectPoolingManager_DMGText::instance;
    const size_t free = pools.Free(ObjectPoolingManager_DMGText::Style::White);
    hit(100);
    EXPECT_EQ(h.P_Hp, 920);
    EXPECT_EQ(pools.Free(ObjectPoolingManager_DMGText::Style::White), free - 1) << "a white number";
    // A flat reduction of 79 leaves 1.
    h.P_Reduction = 79;
    hit(100);
    EXPECT_EQ(h.P_Hp, 919);
    // Frozen, the blow leaves no trace.
    State_Main::instance->game_state = 1;
    hit(100);
    EXPECT_EQ(h.P_Hp, 919);
}

TEST_F(HeroDamage, TheImmunePotionBlocksHealsAndRefusesConditionsAndPushes) {
    Player_Control& h = hero();
    h.P_Hp = 500;
    h.P_Immune_Potion_Hit_Heal = 25;
    drink_immune();
    const eh::Vec3 at = hero_at();
    hit(400);
    EXPECT_EQ(h.P_Hp, 525) << "no damage, the potion's hit heal";
    condition(ConditionIndex::Fire, 5);
    EXPECT_FALSE(h.BOOL_DEBUFF[ConditionIndex::Fire]);
    battle::Send(hero_object(), battle_msg::Knockback_Hit, KnockbackPacket{at.x - 1, 0, at.z, 300});
    frames(2);
    EXPECT_EQ(hero_at(), at);
    EXPECT_EQ(h.P_Hp, 525);
}

TEST_F(HeroDamage, Buff9EndsABurnAtTheNextFrameAndRefusesNewConditionsForItsTime) {
    Player_Control& h = hero();
    condition(ConditionIndex::Fire, 5);
    ASSERT_TRUE(h.BOOL_DEBUFF[ConditionIndex::Fire]);
    frames(1);
    buff(buff_index::Immune, 5);
    frames(1);
    EXPECT_FALSE(h.BOOL_DEBUFF[ConditionIndex::Fire]);
    condition(ConditionIndex::Slow, 5);
    EXPECT_FALSE(h.BOOL_DEBUFF[ConditionIndex::Slow]);
    EXPECT_EQ(h.P_Hp, 1000) << "no tick came";
    seconds(5.1f);
    EXPECT_FALSE(h.BOOL_BUFF[buff_index::Immune]);
    condition(ConditionIndex::Slow, 5);
    EXPECT_TRUE(h.BOOL_DEBUFF[ConditionIndex::Slow]);
    frames(1);
    EXPECT_EQ(h.Move_Factor(), 0.5f);
}

TEST_F(HeroDamage, AConditionAlreadyRunningIsNotRenewed) {
    Player_Control& h = hero();
    condition(ConditionIndex::Slow, 5);
    seconds(2);
    condition(ConditionIndex::Slow, 5);
    EXPECT_NEAR(h.Stream_DEBuff[ConditionIndex::Slow], 3, 0.02f);
    seconds(3.1f);
    EXPECT_FALSE(h.BOOL_DEBUFF[ConditionIndex::Slow]);
    // Its glow showed while it ran and is off again.
    EXPECT_FALSE(h.EF_DEBUFF[ConditionIndex::Slow]->active_self());
}

TEST_F(HeroDamage, HealsInstantUnderHealDownAndOverTime) {
    Player_Control& h = hero();
    // Buff 10 with 50: half the max HP at once.
    h.P_Hp = 100;
    buff(buff_index::Heal_Percent, 50);
    EXPECT_EQ(h.P_Hp, 600);
    buff(buff_index::Heal_Amount, 7.9f);
    EXPECT_EQ(h.P_Hp, 607);
    battle::Send(hero_object(), battle_msg::Heal_Value, int32_t{1000});
    EXPECT_EQ(h.P_Hp, 1000) << "never above the max";
    // Heal down: 100 heals 30, the level-up's full heal 30 % of max HP, and SP is full.
    h.P_Hp = 100;
    h.P_Sp_Now = 3;
    condition(ConditionIndex::Heal_Down, 8);
    frames(1);
    battle::Send(hero_object(), battle_msg::Heal_Value, int32_t{100});
    EXPECT_EQ(h.P_Hp, 130);
    h.Heal_All_Charge();
    EXPECT_EQ(h.P_Hp, 430);
    EXPECT_EQ(h.P_Sp_Now, 100);
    seconds(8.1f);
    // The red potion's heal over time: 10 every full second for 3.5 s, three times.
    h.P_Hp = 100;
    h.P_Red_Potion_Duration_Heal = 10;
    h.P_Red_Potion_Duration_Max_Time = 3.5f;
    h.Check_Use_Red_Potion_Rare();
    seconds(0.9f);
    EXPECT_EQ(h.P_Hp, 100);
    seconds(5);
    EXPECT_EQ(h.P_Hp, 130);
    EXPECT_FALSE(h.Bool_red_potion_duration_heal);
    // The natural heal every time its timer fills.
    h.P_Heal_Natural = 7;
    h.P_Heal_Natural_Time_Max = 2;
    h.P_Heal_Natural_Time_Stream = 0;
    seconds(4.1f);
    EXPECT_EQ(h.P_Hp, 144);
}

TEST_F(HeroDamage, ABossKillsThreeSecondsAreNotCutShortByAOneSecondProc) {
    Player_Control& h = hero();
    // A landed blow with the undead special starts 1 s; half a second later a boss dies.
    h.Bool_SP_Undead = true;
    h.SP_14_Undead_Time = 1;
    hit(10);
    EXPECT_EQ(h.P_Hp, 990);
    EXPECT_TRUE(h.IsUndead);
    seconds(0.5f);
    h.Undead_Time(3);
    seconds(1);  // the 1 s period has ended
    EXPECT_TRUE(h.IsUndead);
    hit(10);
    EXPECT_EQ(h.P_Hp, 990) << "still unhittable";
    seconds(2.1f);
    EXPECT_FALSE(h.IsUndead);
    h.Bool_SP_Undead = false;
    hit(10);
    EXPECT_EQ(h.P_Hp, 980);
}

TEST_F(HeroDamage, ABurnTickThatKillsKillsAndSoDoesAnExtraHit) {
    Player_Control& h = hero();
    // Fire ticks once a second for 10 below 1100 HP.
    h.P_Hp = 15;
    condition(ConditionIndex::Fire, 5);
    seconds(1.05f);
    EXPECT_EQ(h.P_Hp, 5);
    EXPECT_FALSE(h.IsDead);
    seconds(1);
    EXPECT_EQ(h.P_Hp, -5);
    EXPECT_TRUE(h.IsDead);
    EXPECT_EQ(lobby.calls, std::vector<std::string>{"Death_Player"});
    EXPECT_FALSE(h.EF_DEBUFF[ConditionIndex::Fire]->active_self()) << "glows are off while dead";
    seconds(2);
    EXPECT_EQ(h.P_Hp, -5) << "a dead hero takes no tick";

    // Burning and electrified, a blow of 90 leaves 10; the fire extra hit of 90 / 15 = 6
    // leaves 4, the electric one of 90 / 5 = 18 kills, and the undead special never starts.
    h.ToRevive(1);
    seconds(6.1f);
    lobby.calls.clear();
    h.P_Hp = 100;
    h.Bool_SP_Undead = true;
    condition(ConditionIndex::Fire, 5);
    condition(ConditionIndex::Electric, 5);
    hit(90);  // 45 + 45 at defence 0
    EXPECT_EQ(h.P_Hp, -14);
    EXPECT_TRUE(h.IsDead);
    EXPECT_FALSE(h.IsUndead);
    EXPECT_EQ(lobby.calls, std::vector<std::string>{"Death_Player"});
}

TEST_F(HeroDamage, AKnockBackPushesOnceAwayFromItsSourceAndTurnsTheHeroToIt) {
    frames(2);
    const eh::Vec3 at = hero_at();
    // 120 a second for one frame of 1/60 s: 2 units away from the source on the left.
    battle::Send(hero_object(), battle_msg::Knockback_Hit, KnockbackPacket{at.x - 3, 5, at.z, 120});
    EXPECT_NEAR(hero_at().x, at.x + 2, 1e-3f);
    EXPECT_NEAR(hero_at().z, at.z, 1e-3f);
    const eh::Vec3 facing = hero_object().transform().forward();
    EXPECT_NEAR(facing.x, -1, 1e-3f);
    frames(40);
    EXPECT_NEAR(hero_at().x, at.x + 2, 1e-3f) << "once";
    EXPECT_EQ(hero_at().y, 0);
}

TEST_F(HeroDamage, DeathIsToldToTheHostOnceAndTheReviveBringsTheHeroBack) {
    Player_Control& h = hero();
    h.P_Hp = 10;
    hit(20);
    EXPECT_TRUE(h.IsDead);
    EXPECT_EQ(h.playerani->state(), "Death");
    hit(20);
    buff(buff_index::Heal_Amount, 50);
    h.Heal_Passive();
    h.Undead_Time(3);
    EXPECT_EQ(h.P_Hp, -10) << "nothing reaches a dead hero";
    EXPECT_FALSE(h.IsUndead);
    EXPECT_EQ(lobby.calls, std::vector<std::string>{"Death_Player"});

    // The revive: half the max HP and 6 s undead.
    State_Main::instance->game_state = 1;
    h.ToRevive(0.5f);
    EXPECT_FALSE(h.IsDead);
    EXPECT_EQ(State_Main::instance->game_state, 0);
    EXPECT_EQ(h.P_Hp, 500);
    seconds(5.9f);
    hit(20);
    EXPECT_EQ(h.P_Hp, 500);
    seconds(0.2f);
    hit(20);
    EXPECT_EQ(h.P_Hp, 480);

    // In the hunting ground the lobby is told as well; in a scene that hosts no fight nobody.
    State_Main::instance->State_Scene = Kind::Lobby;
    hit(1000);
    EXPECT_EQ(lobby.calls, (std::vector<std::string>{"Death_Player", "Death_Player"}));
    h.ToRevive(1);
    seconds(6.1f);
    State_Main::instance->State_Scene = Kind::Main;
    hit(2000);
    EXPECT_TRUE(h.IsDead);
    EXPECT_EQ(lobby.calls.size(), 2u);
}

TEST_F(HeroDamage, AMonstersBlowsWearTheHeroDownAndABossDeathMakesItUndead) {
    Player_Control& h = hero();
    // A slime of the roster beside the hero, chasing at once.
    const eh::Vec3 at = hero_at();
    eh::GameObject* slime = engine->instantiate(Monster_Roster::Monster_Template(1), at + eh::Vec3{2, 0, 0});
    ASSERT_NE(slime, nullptr);
    battle::Send(*slime, battle_msg::Init_Enemy_Data, int32_t{1});
    battle::Send(*slime, battle_msg::Set_Dungeon_Monster);
    slime->get_component<Enemy_Control>()->StartTime = 0;
    for (int i = 0; i < 600 && h.P_Hp == 1000; ++i) frames(1);
    EXPECT_LT(h.P_Hp, 1000) << "its bites land on the hero";
    engine->destroy_immediate(slime);

    // A boss's death grants the hero 3 s in which nothing lands.
    eh::GameObject* boss = engine->instantiate(Monster_Roster::Boss_Template(1), at + eh::Vec3{0, 0, 8});
    ASSERT_NE(boss, nullptr);
    battle::Send(*boss, battle_msg::Init_Enemy_Data, int32_t{1});
    frames(1);
    battle::Send(*boss, battle_msg::Death_Now);
    EXPECT_TRUE(h.IsUndead);
    const int hp = h.P_Hp;
    seconds(2.9f);
    hit(10);
    EXPECT_EQ(h.P_Hp, hp);
    seconds(0.2f);
    EXPECT_FALSE(h.IsUndead);
}

}  // namespace
