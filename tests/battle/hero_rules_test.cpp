// The hero's rules without a scene: blows judged as a table against chosen numbers and
// rolls, conditions taken or refused, the factors of what runs, and the amounts of heals. Every expected figure is worked by hand from the rules.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "battle/hero/Hero_Stats.h"
#include "battle/hero/hero_rules.h"
#include "support/rules_world.h"

namespace {

using HeroRules = test_support::RulesOnShippedTables;
using hero_rules::HitOutcome;
constexpr int kMax = std::numeric_limits<int>::max();

// A hero that neither blocks nor misses, at defence 0 with every factor 1.
Hero_Stats Plain_Hero() {
    Hero_Stats h;
    h.P_Block = 0;
    h.P_Miss = 0;
    h.P_Def = 0;
    h.P_Dam_Reduction = 1;
    h.P_Reduction = 0;
    return h;
}

TEST_F(HeroRules, BlowsAgainstTheHeroAsATable) {
    struct Case {
        const char* what;
        DamagePacket packet;
        std::function<void(Hero_Stats&)> set;
        hero_rules::HitRolls rolls;
        HitOutcome outcome;
        int damage;
    };
    // Defence 40: the multiplier is 100 / (40 + 35) = 1.33, held at 1, so the intake of 100
    // is 100 / 2 + (100 - 40) / 2 = 50 + 30 = 80.
    const auto def40 = [this](Hero_Stats& h) {
        h.P_Def = 40;
        h.P_Dam_Reduction = db_.Get_Damage_Reduction_by_def(40);
    };
    const Case cases[] = {
        {"100 against defence 40", {100, 0, 0}, def40, {50, 50}, HitOutcome::Landed, 80},
        {"a flat reduction of 79 leaves 1", {100, 0, 0},
         [&](Hero_Stats& h) { def40(h); h.P_Reduction = 79; }, {50, 50}, HitOutcome::Landed, 1},
        {"a flat reduction above the blow still leaves 1", {100, 0, 0},
         [&](Hero_Stats& h) { def40(h); h.P_Reduction = 5000; }, {50, 50}, HitOutcome::Landed, 1},
        // Defence 165: the multiplier is 100 / 200 = 0.5; 50 / 2 + 1 (50 - 165 is below 2) = 26.
        {"defence 165 halves the blow first", {100, 0, 0},
         [this](Hero_Stats& h) { h.P_Def = 165; h.P_Dam_Reduction = db_.Get_Damage_Reduction_by_def(165); },
         {50, 50}, HitOutcome::Landed, 26},
        // Defence down: 40 x 0.5 = 20, so 50 + 40 = 90; buff 4: 40 x 1.5 = 60, so 50 + 20 = 70.
        {"defence down", {100, 0, 0}, [&](Hero_Stats& h) { def40(h); h.DeBuff_Defense_Down = 0.5f; },
         {50, 50}, HitOutcome::Landed, 90},
        {"buff 4", {100, 0, 0}, [&](Hero_Stats& h) { def40(h); h.Buff_4_Defense = 1.5f; }, {50, 50},
         HitOutcome::Landed, 70},
        // Hit value 1000: the miss chance 50 - 1000 is far below any roll, but the block
        // chance is the hero's own.
        {"hit value 1000 is never missed", {100, 0, 1000}, [](Hero_Stats& h) { h.P_Miss = 50; }, {0, 50},
         HitOutcome::Landed, 100},
        {"hit value 1000 is still blocked", {100, 0, 1000}, [](Hero_Stats& h) { h.P_Block = 20; }, {0, 20},
         HitOutcome::Blocked, 0},
        {"a block roll above the chance", {100, 0, 1000}, [](Hero_Stats& h) { h.P_Block = 20; }, {50, 20.5f},
         HitOutcome::Landed, 100},
        // Miss chance 10 + 10 (buff 8) - 5 + 3 (weapon special) - 10 (miss down) = 8.
        {"a roll at the miss chance misses", {100, 0, 5},
         [](Hero_Stats& h) { h.P_Miss = 10; h.Buff_8_Miss = 10; h.W_Sp_27_Miss = 3; h.DeBuff_Miss_Down = -10; },
         {8, 50}, HitOutcome::Missed, 0},
        {"a roll above it lands", {100, 0, 5},
         [](Hero_Stats& h) { h.P_Miss = 10; h.Buff_8_Miss = 10; h.W_Sp_27_Miss = 3; h.DeBuff_Miss_Down = -10; },
         {8.5f, 50}, HitOutcome::Landed, 100},
        {"block is rolled before miss", {100, 0, 0},
         [](Hero_Stats& h) { h.P_Block = 30; h.P_Miss = 30; }, {10, 10}, HitOutcome::Blocked, 0},
        // The largest blow: 2147483647 / 2 twice, and a negative reduction that would pass the
        // int range stays at its end.
        {"the largest blow saturates", {kMax, 0, 0}, [](Hero_Stats& h) { h.P_Reduction = -5; }, {50, 50},
         HitOutcome::Landed, kMax},
        {"a negative blow takes the floor of the intake", {-100, 0, 0}, [](Hero_Stats&) {}, {50, 50},
         HitOutcome::Landed, 2},
    };
    for (const Case& c : cases) {
        Hero_Stats h = Plain_Hero();
        c.set(h);
        const hero_rules::HitResult r = hero_rules::Judge_Hit(c.packet, h, c.rolls, db_);
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.damage, c.damage) << c.what;
    }
}

TEST_F(HeroRules, AConditionIsRefusedByTheShieldsThenTheResistThenARunningOne) {
    Hero_Stats h;
    h.P_Regist = 10;
    h.P_Regist_Div[ConditionIndex::Fire] = 5;
    using O = hero_rules::ConditionOutcome;
    EXPECT_EQ(hero_rules::Judge_Condition(ConditionIndex::Fire, h, false, 15), O::Resisted) << "10 + 5";
    EXPECT_EQ(hero_rules::Judge_Condition(ConditionIndex::Fire, h, false, 15.5f), O::Starts);
    EXPECT_EQ(hero_rules::Judge_Condition(ConditionIndex::Stun, h, false, 15), O::Starts) << "its own resist is 0";
    EXPECT_EQ(hero_rules::Judge_Condition(ConditionIndex::Fire, h, true, 99), O::Immune) << "the immune potion";
    h.BOOL_DEBUFF[ConditionIndex::Fire] = true;
    EXPECT_EQ(hero_rules::Judge_Condition(ConditionIndex::Fire, h, false, 99), O::Running);
    h.BOOL_BUFF[buff_index::Immune] = true;
    EXPECT_EQ(hero_rules::Judge_Condition(ConditionIndex::Fire, h, false, 0), O::Immune) << "buff 9 before the resist";
    EXPECT_EQ(hero_rules::Judge_Condition(20, h, false, 99), O::None);
    EXPECT_EQ(hero_rules::Judge_Condition(-1, h, false, 99), O::None);

    // Numbers carried as floats are truncated to a slot, or to none.
    EXPECT_EQ(hero_rules::Slot_Of(3.9f), 3);
    EXPECT_EQ(hero_rules::Slot_Of(-0.5f), 0);
    EXPECT_EQ(hero_rules::Slot_Of(19.99f), 19);
    EXPECT_EQ(hero_rules::Slot_Of(20), -1);
    EXPECT_EQ(hero_rules::Slot_Of(-1), -1);
    EXPECT_EQ(hero_rules::Slot_Of(std::nanf("")), -1);
    EXPECT_EQ(hero_rules::Safe_Seconds(std::numeric_limits<float>::infinity()), 0);
    EXPECT_EQ(hero_rules::Safe_Seconds(2.5f), 2.5f);
}

TEST_F(HeroRules, TheFactorsFollowWhatRuns) {
    Hero_Stats h;
    h.Green_Potion_Abilty = 1.4f;
    h.Green_Potion_Abilty_Rare = 1.25f;
    h.Pupple_Potion_Abilty = 1.6f;
    h.Pupple_Potion_Abilty_Rare = 1.8f;
    // Burning and slowed: both speeds halved.
    h.BOOL_DEBUFF[ConditionIndex::Fire] = h.BOOL_DEBUFF[ConditionIndex::Slow] = true;
    hero_rules::Apply_Factors(h);
    EXPECT_EQ(h.DeBuff_Attack_Speed_Down, 0.5f);
    EXPECT_EQ(h.DeBuff_Move_Speed_Down, 0.5f);
    // Stunned and slowed: both 0.
    h.BOOL_DEBUFF[ConditionIndex::Stun] = true;
    hero_rules::Apply_Factors(h);
    EXPECT_EQ(h.DeBuff_Attack_Speed_Down, 0);
    EXPECT_EQ(h.DeBuff_Move_Speed_Down, 0);
    EXPECT_EQ(h.Move_Factor(), 0);

    h.BOOL_DEBUFF = {};
    for (int c : {ConditionIndex::Weaken, ConditionIndex::Heal_Down, ConditionIndex::Defence_Down,
                  ConditionIndex::Miss_Down})
        h.BOOL_DEBUFF[c] = true;
    for (int b = buff_index::Damage; b <= buff_index::Miss; ++b) h.BOOL_BUFF[b] = true;
    h.Potion_In_Using[PotionIndex::Green] = h.Potion_In_Using[PotionIndex::Purple] = true;
    hero_rules::Apply_Factors(h);
    EXPECT_EQ(h.DeBuff_Damage_Down, 0.5f);
    EXPECT_EQ(h.DeBuff_Heal_Down, 0.3f);
    EXPECT_EQ(h.DeBuff_Defense_Down, 0.5f);
    EXPECT_EQ(h.DeBuff_Miss_Down, -10);
    EXPECT_EQ(h.DeBuff_Move_Speed_Down, 1);
    EXPECT_EQ(h.Buff_1_Damage, 1.3f);
    EXPECT_EQ(h.Buff_2_Attack_Speed, 1.3f);
    EXPECT_EQ(h.Buff_3_Move_Speed, 1.2f);
    EXPECT_EQ(h.Buff_4_Defense, 1.5f);
    EXPECT_EQ(h.Buff_5_Cri, 20);
    EXPECT_EQ(h.Buff_6_Double, 50);
    EXPECT_EQ(h.Buff_7_Hit_Success, 20);
    EXPECT_EQ(h.Buff_8_Miss, 10);
    EXPECT_EQ(h.Buff_Potion_Green_Attack_Speed, 1.4f);
    EXPECT_EQ(h.Buff_Potion_Green_Move_Speed, 1.25f);
    EXPECT_EQ(h.Buff_Potion_Pupple_Damage, 1.6f);
    EXPECT_EQ(h.Buff_Potion_Pupple_Cri_Dam, 1.8f);

    // Nothing running: every factor neutral again.
    h.BOOL_DEBUFF = {};
    h.BOOL_BUFF = {};
    h.Potion_In_Using = {};
    hero_rules::Apply_Factors(h);
    EXPECT_EQ(h.DeBuff_Heal_Down, 1);
    EXPECT_EQ(h.DeBuff_Miss_Down, 0);
    EXPECT_EQ(h.Buff_4_Defense, 1);
    EXPECT_EQ(h.Buff_8_Miss, 0);
    EXPECT_EQ(h.Buff_Potion_Green_Move_Speed, 1);
    EXPECT_EQ(h.Buff_Potion_Pupple_Damage, 1);
}

TEST_F(HeroRules, HealsComeToWholeAmounts) {
    // Heal down: 100 heals 30; the level-up's full heal of 1000 HP heals 300.
    EXPECT_EQ(hero_rules::Heal_Amount(100, 0.3f), 30);
    EXPECT_EQ(hero_rules::Heal_Amount(hero_rules::Percent_Of(1000, 100), 0.3f), 300);
    EXPECT_EQ(hero_rules::Percent_Of(1000, 50), 500);
    EXPECT_EQ(hero_rules::Heal_Amount(-40, 1), 0) << "a heal never hurts";
    EXPECT_EQ(hero_rules::Percent_Of(kMax, 1e30f), kMax);
    EXPECT_EQ(hero_rules::Percent_Of(1000, std::nanf("")), 0);
}

}  // namespace
