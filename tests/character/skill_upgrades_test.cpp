// The skill and potion purchases: the orb costs by rarity, an orb bought with exactly enough
// (and one gold short), the advance that needs five orbs and clears them, the orb level that
// reaches 25 over the five rarities, the skill level for skill stones, and the indexes and
// caps that change nothing.
#include <gtest/gtest.h>

#include "character/skills/Skill_Upgrades.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "support/rules_world.h"

namespace {

using skill_upgrade::Kind;
using SkillPurchases = test_support::RulesOnTablesInCode;
using Cost = std::array<int, 7>;

void New_Skills(GameData& d) {
    for (auto& r : d.Skill_Rare) r = 1;
    for (auto& r : d.Potion_Rare) r = 1;
}

// Orb k at rarity r: 10 r^2 of material k, 5 r^2 of material 55 + k (1 at rarity 1), r + 1 of
// material 50 + r (10 at rarity 1) and 500 r^2 gold.
TEST_F(SkillPurchases, OrbCostsByRarity) {
    const Cost by_rarity[] = {{2, 57, 51, 10, 1, 10, 500},
                              {2, 57, 52, 40, 20, 3, 2000},
                              {2, 57, 53, 90, 45, 4, 4500},
                              {2, 57, 54, 160, 80, 5, 8000},
                              {2, 57, 55, 250, 125, 6, 12500}};
    GameData& d = rec();
    for (int r = 1; r <= 5; ++r) {
        d.Skill_Rare[3] = r;
        d.Potion_Rare[2] = r;
        EXPECT_EQ(skill_upgrade::Orb_Cost(d, db, Kind::Skill, 3, 2), by_rarity[r - 1]) << r;
        EXPECT_EQ(skill_upgrade::Orb_Cost(d, db, Kind::Potion, 2, 2), by_rarity[r - 1]) << r;
    }
    // A rarity of 0 (an edited record) costs what rarity 1 does, never nothing.
    d.Skill_Rare[3] = 0;
    EXPECT_EQ(skill_upgrade::Orb_Cost(d, db, Kind::Skill, 3, 2), by_rarity[0]);
}

// A new record: orb 1 of skill 1 takes exactly 10 of material 1, 1 of 56, 10 of 51 and 500
// gold, sets the orb and raises the damage to 150 + 150 / 33 = 154 percent; one gold short
// changes nothing.
TEST_F(SkillPurchases, AnOrbWithExactlyEnoughLeavesZerosAndOneGoldShortNothing) {
    GameData& d = rec();
    New_Skills(d);
    Purse purse;
    d.Material_Have[1] = 10;
    d.Material_Have[56] = 1;
    d.Material_Have[51] = 10;
    d.gold = 499;
    EXPECT_FALSE(skill_upgrade::Buy_Orb(d, db, purse, Kind::Skill, 1, 1));
    EXPECT_EQ(d.Material_Have[1], 10);
    EXPECT_FALSE(d.Skill_Jewel_1[1]);
    d.gold = 500;
    ASSERT_TRUE(skill_upgrade::Buy_Orb(d, db, purse, Kind::Skill, 1, 1));
    EXPECT_EQ(d.Material_Have[1] + d.Material_Have[56] + d.Material_Have[51], 0);
    EXPECT_EQ(d.gold, 0);
    EXPECT_TRUE(d.Skill_Jewel_1[1]);
    EXPECT_EQ(d.Skill_Lv_Stone[1], 1);
    EXPECT_EQ(db.Get_Total_Data_Skill_Persent_Damage(1), 154);
    // The same orb again is refused, paid for or not.
    d.Material_Have[1] = d.Material_Have[56] = d.Material_Have[51] = 100;
    d.gold = 1000;
    EXPECT_FALSE(skill_upgrade::Buy_Orb(d, db, purse, Kind::Skill, 1, 1));
    EXPECT_EQ(d.Skill_Lv_Stone[1], 1);
}

// Four orbs leave the advance locked; the fifth opens it. At rarity 1 it costs 500 gold and
// leaves rarity 2 with no orb set, and the skill gains 20 critical chance percent; at rarity
// 4 it gains 50 critical damage percent.
TEST_F(SkillPurchases, TheAdvanceNeedsFiveOrbsClearsThemAndAddsTheRaritysCritical) {
    GameData& d = rec();
    New_Skills(d);
    Purse purse;
    for (int k = 1; k <= 4; ++k) d.Skill_Jewel_2[static_cast<size_t>(k)] = true;
    d.gold = 500;
    EXPECT_FALSE(skill_upgrade::Can_Advance(d, db, Kind::Skill, 2));
    EXPECT_FALSE(skill_upgrade::Advance(d, db, purse, Kind::Skill, 2));
    d.Skill_Jewel_2[5] = true;
    EXPECT_EQ(skill_upgrade::Advance_Price(d, db, Kind::Skill, 2), 500);
    EXPECT_EQ(db.Get_total_Skill_Cri_Per_Up(2), 0.0f);
    ASSERT_TRUE(skill_upgrade::Advance(d, db, purse, Kind::Skill, 2));
    EXPECT_EQ(d.Skill_Rare[2], 2);
    EXPECT_EQ(d.gold, 0);
    EXPECT_EQ(skill_upgrade::Orbs_Set(d, Kind::Skill, 2), 0);
    EXPECT_EQ(db.Get_total_Skill_Cri_Per_Up(2), 20.0f);
    d.Skill_Rare[2] = 4;
    EXPECT_EQ(db.Get_total_Skill_Cri_Dam_Up(2), 50.0f);
    // A potion advances the same way (its rarity, its orbs).
    for (int k = 1; k <= 5; ++k) d.Potion_Jewel_3[static_cast<size_t>(k)] = true;
    d.gold = 499;
    EXPECT_FALSE(skill_upgrade::Advance(d, db, purse, Kind::Potion, 3));
    d.gold = 500;
    ASSERT_TRUE(skill_upgrade::Advance(d, db, purse, Kind::Potion, 3));
    EXPECT_EQ(d.Potion_Rare[3], 2);
    EXPECT_FALSE(d.Potion_Jewel_3[5]);
}

// Five orbs at each rarity with an advance between: the orb level reaches 25 and skill 1
// deals 150 + 150 x 25 / 33 = 263 percent. At rarity 5 the last five orbs can still be
// bought, but no advance follows.
TEST_F(SkillPurchases, TwentyFiveOrbsOverFiveRarities) {
    GameData& d = rec();
    New_Skills(d);
    Purse purse;
    for (int rarity = 1; rarity <= 5; ++rarity) {
        for (int orb = 1; orb <= 5; ++orb) {
            d.gold = 1e9;
            for (int m = 1; m <= 60; ++m) d.Material_Have[static_cast<size_t>(m)] = 1000;
            ASSERT_TRUE(skill_upgrade::Buy_Orb(d, db, purse, Kind::Skill, 1, orb)) << rarity << " " << orb;
        }
        if (rarity < 5) ASSERT_TRUE(skill_upgrade::Advance(d, db, purse, Kind::Skill, 1));
    }
    EXPECT_EQ(d.Skill_Lv_Stone[1], 25);
    EXPECT_EQ(db.Get_Total_Data_Skill_Persent_Damage(1), 263);
    EXPECT_EQ(d.Skill_Rare[1], 5);
    EXPECT_FALSE(skill_upgrade::Can_Advance(d, db, Kind::Skill, 1));
    EXPECT_FALSE(skill_upgrade::Advance(d, db, purse, Kind::Skill, 1));
    EXPECT_EQ(d.Skill_Rare[1], 5);
    EXPECT_EQ(skill_upgrade::Orbs_Set(d, Kind::Skill, 1), 5);
}

// A potion orb raises the potion's level: the immune potion's figure is 1 + 0.05 x level.
TEST_F(SkillPurchases, PotionOrbsRaiseThePotionLevel) {
    GameData& d = rec();
    New_Skills(d);
    Purse purse;
    d.gold = 1e6;
    for (int m = 1; m <= 60; ++m) d.Material_Have[static_cast<size_t>(m)] = 1000;
    ASSERT_TRUE(skill_upgrade::Buy_Orb(d, db, purse, Kind::Potion, PotionIndex::Immune, 3));
    ASSERT_TRUE(skill_upgrade::Buy_Orb(d, db, purse, Kind::Potion, PotionIndex::Immune, 4));
    EXPECT_EQ(d.Potion_Lv[1], 2);
    EXPECT_TRUE(d.Potion_Jewel_1[3] && d.Potion_Jewel_1[4]);
    EXPECT_FLOAT_EQ(db.Get_Total_Immune_Potion_Ability(), 1.1f);
}

// Skills 1-3 and potions 0-3 with orbs 1-5 are the panel's; anything else is refused
// whatever is held.
TEST_F(SkillPurchases, OtherSkillsPotionsAndOrbsChangeNothing) {
    GameData& d = rec();
    New_Skills(d);
    Purse purse;
    d.gold = 1e9;
    for (int m = 0; m <= 60; ++m) d.Material_Have[static_cast<size_t>(m)] = 100000;
    struct Case {
        Kind kind;
        int index, orb;
    } refused[] = {{Kind::Skill, 0, 1}, {Kind::Skill, 4, 1},  {Kind::Skill, 5, 1}, {Kind::Skill, 1, 0},
                   {Kind::Skill, 1, 6}, {Kind::Potion, 4, 1}, {Kind::Potion, -1, 1}, {Kind::Potion, 0, 7}};
    for (const Case& c : refused) EXPECT_FALSE(skill_upgrade::Buy_Orb(d, db, purse, c.kind, c.index, c.orb)) << c.index << " " << c.orb;
    EXPECT_EQ(d.gold, 1e9);
    EXPECT_FALSE(d.Skill_Jewel_4[1]);
    EXPECT_FALSE(d.Skill_Jewel_5[1]);
    EXPECT_EQ(d.Skill_Lv_Stone[0] + d.Skill_Lv_Stone[4], 0);
}

// A skill level costs the price of its level in skill stones: exactly that many buy it and
// leave 0, one fewer nothing; level 79 costs more than level 80; level 100 buys nothing.
TEST_F(SkillPurchases, SkillLevelsForSkillStones) {
    GameData& d = rec();
    Purse purse;
    d.Skill_Lv[2] = 10;  // 20 x 10^2
    d.Material_Have[material::Skill_Stone] = 1999;
    EXPECT_FALSE(skill_upgrade::Buy_Level(d, db, purse, 2));
    d.Material_Have[material::Skill_Stone] = 2000;
    ASSERT_TRUE(skill_upgrade::Buy_Level(d, db, purse, 2));
    EXPECT_EQ(d.Skill_Lv[2], 11);
    EXPECT_EQ(d.Material_Have[material::Skill_Stone], 0);
    // The flat damage of skill 2: 70 + 11 x 70 / 20 = 108.
    EXPECT_EQ(db.Get_Total_Data_Skill_Static_Damage(2), 108);

    d.Skill_Lv[1] = 79;
    const double at_79 = skill_upgrade::Level_Price(d, db, 1);
    d.Skill_Lv[1] = 80;
    EXPECT_EQ(at_79, 7325975);
    EXPECT_EQ(skill_upgrade::Level_Price(d, db, 1), 6200000);
    d.Skill_Lv[3] = 100;
    d.Material_Have[material::Skill_Stone] = 2000000000;
    EXPECT_FALSE(skill_upgrade::Buy_Level(d, db, purse, 3));
    EXPECT_FALSE(skill_upgrade::Buy_Level(d, db, purse, 0));
    EXPECT_EQ(d.Skill_Lv[3], 100);
}

}  // namespace
