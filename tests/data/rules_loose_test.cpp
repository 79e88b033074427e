// The loose rules: drops and chest rewards, damage intake, upgrade tries, break yields, the
// two-hand test, caps and costs, and the charm, artifact and adventurer badges.
#include <climits>

#include "data/game_types.h"
#include "data/rules/rule_math.h"
#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
using test_support::ScriptedRandom;
namespace {

// Checks the rules that turn plain numbers into chances, rewards, costs and yields, then the
// badges that read the save record. Numeric rules run through case tables, many of which include
// INT_MIN or INT_MAX to show that results are held within the int range. Tests that roll call
// script() first and queue their numbers in the order the rule will draw them. Badge tests change
// the record step by step and ask again, so each check depends on the fields set before it. The
// last test covers the conversions and saturating sums directly.
TEST_F(Rules, DropChancesByRollKindAndBoss) {
    // Only an etc of exactly 1 raises a chance: type 1 goes from 10 to 20 and type 99 from 4 to
    // 20, but an etc of 2 leaves type 1 at 10. Types 51, 56 and 100 ignore it, and types without a
    // case of their own, such as 7 or -3, give 1.
    struct Case {
        int type, etc;
        float chance;
    } cases[] = {{1, 1, 20}, {1, 0, 10},   {51, 1, 7}, {51, 0, 7}, {56, 1, 0.01f}, {56, 0, 0.01f}, {81, 1, 2},
                 {81, 0, 1}, {99, 1, 20},  {99, 0, 4}, {100, 1, 5}, {100, 0, 5},  {2, 1, 1},      {7, 0, 1},
                 {-3, 2, 1}, {1, 2, 10}};
    for (const Case& c : cases)
        EXPECT_EQ(db_.Get_Normal_Drop_Persent_Item(c.type, c.etc), c.chance) << c.type << ", " << c.etc;
}

TEST_F(Rules, ChestRewardsFollowTheDamageAndDrawAboveTheirLimits) {
    struct Case {
        int damage, reward;
    };
    // One coin per full 1000 damage, but at least 1 for a positive hit: 1999 gives 1 and 2000
    // gives 2. No damage, or a negative value, gives 0.
    const Case coins[] = {{INT_MIN, 0}, {0, 0}, {1, 1}, {999, 1}, {1000, 1}, {1999, 1}, {2000, 2}, {1000999, 1000}};
    for (const Case& c : coins) EXPECT_EQ(db_.Get_Chest_Coin_by_Dam(c.damage), c.reward) << c.damage;
    // Half the damage, rounded down, with the same floor of 1: 999 gives 499. 1000001 still halves
    // to 500000, the highest reward given without a draw.
    const Case gold[] = {{INT_MIN, 0}, {0, 0}, {1, 1}, {2, 1}, {3, 1}, {999, 499}, {1000000, 500000}, {1000001, 500000}};
    for (const Case& c : gold) EXPECT_EQ(db_.Get_Chest_Gold_by_Dam(c.damage), c.reward) << c.damage;
    script();
    // Past the limits the reward is the drawn number itself. 1001000 damage would be 1001 coins,
    // one over 1000, and 1000002 would be 500001 gold, one over 500000. The first two numbers
    // serve the coins and the last two the gold.
    random_.ints = {990, 1000, 490000, 499999};
    EXPECT_EQ(db_.Get_Chest_Coin_by_Dam(1001000), 990);
    EXPECT_EQ(db_.Get_Chest_Coin_by_Dam(INT_MAX), 1000);
    EXPECT_EQ(db_.Get_Chest_Gold_by_Dam(1000002), 490000);
    EXPECT_EQ(db_.Get_Chest_Gold_by_Dam(INT_MAX), 499999);
    EXPECT_EQ(random_.draws(), 4);
}

TEST_F(Rules, DamageIntakeHalvesTheHitAndWhatGetsPastDefence) {
    // The figures add up from two parts, each rounded down and at least 1: half the damage, and
    // half of what exceeds the defence. 100 against 50 gives 50 + 25 = 75; 10 against 20 gives 5 +
    // 1 = 6; 1 against 1000 gives 1 + 1 = 2. A negative defence adds to the second part, so even 0
    // damage against -10 gives 1 + 5 = 6.
    struct Case {
        int damage, defense, taken;
    } cases[] = {
        {1, 0, 2},         {1, 1000, 2},   {100, 50, 75},     {10, 20, 6},    {2, 0, 2},      {3, 0, 2},
        {0, -10, 6},       {101, 0, 100},
        // Inputs far apart stay within the int range instead of wrapping.
        {INT_MAX, INT_MIN, INT_MAX}, {INT_MIN, INT_MAX, 2}, {INT_MAX, 0, INT_MAX - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(db_.Get_Damage_With_Defense(c.damage, c.defense), c.taken) << c.damage << " vs " << c.defense;
}

TEST_F(Rules, AntiMagicAndTheFixedFigures) {
    EXPECT_EQ(db_.Get_Ability_Down_AntiMagic(0), 0.0f);
    EXPECT_EQ(db_.Get_Ability_Down_AntiMagic(-4), 0.0f);
    EXPECT_EQ(db_.Get_Ability_Down_AntiMagic(50), 50.0f * 0.01f);
    // The reduction stops at 99 percent, so some of the ability is left however high the value
    // goes.
    EXPECT_EQ(db_.Get_Ability_Down_AntiMagic(500), 99.0f * 0.01f);
    EXPECT_EQ(db_.Get_Max_Repeat_Numb(), 50);
    EXPECT_EQ(db_.Get_Delay_Time_Cloud(), 120.0f);
    struct Area {
        int chapter, areas;
    } areas[] = {{0, 10}, {1, 20}, {2, 30}, {3, 40}, {4, 50}, {-1, 50}, {100, 50}};
    // Chapters 0 to 3 give 10 areas more at each step; chapter 4 and everything tried outside that
    // range, negatives included, give 50.
    for (const Area& a : areas) EXPECT_EQ(db_.Get_Max_Area(a.chapter), a.areas) << a.chapter;
    EXPECT_EQ(db_.Get_Persent_Draw_Rare(2), 80.0f);
    EXPECT_EQ(db_.Get_Persent_Draw_Rare(4), 5.0f);
    EXPECT_EQ(db_.Get_Persent_Draw_Rare(5), 0.0f);
}

TEST_F(Rules, UpgradeTriesRollFreshAtSixAndSevenAndPreRolledFromEight) {
    script();
    // Up to level 5 no number is drawn.
    for (int level : {INT_MIN, 0, 5}) EXPECT_TRUE(db_.Get_Success_Upgrade_Sword(level));
    EXPECT_EQ(random_.draws(), 0);

    // The try succeeds when the number is at or below the chance: at level 6 a 50.0 passes and a
    // 50.5 does not. Each try takes one float.
    random_.floats = {50.0f, 50.5f, 37.0f};
    EXPECT_TRUE(db_.Get_Success_Upgrade_Sword(6));
    EXPECT_FALSE(db_.Get_Success_Upgrade_Sword(6));
    EXPECT_TRUE(db_.Get_Success_Upgrade_Sword(7));

    // From level 8 the numbers come from the record's pre-rolled table, in order.
    GameData& d = record();
    // The filler of 50 lies above the level 8 chance, so a first try that read an unset slot would
    // fail where a success is expected.
    for (int i = 0; i < 100; ++i) d.Random_Numb[i] = 50.0f;
    d.Random_Numb[3] = 24.0f;
    d.Random_Numb[4] = 24.5f;
    d.Random_Numb[5] = 11.0f;
    d.Random_Numb[6] = 1.0f;
    d.Random_Numb[7] = 1.01f;
    // The cursor starts at 3, so the five tries below read slots 3 to 7 and leave it at 8. It
    // moves on after a failure too, otherwise the second try would read 24.0 again.
    d.Random_Numb_Num = 3;
    // 24.0 passes and 24.5 fails, which places the level 8 chance between them.
    EXPECT_TRUE(db_.Get_Success_Upgrade_Sword(8));
    EXPECT_FALSE(db_.Get_Success_Upgrade_Sword(8));
    EXPECT_TRUE(db_.Get_Success_Upgrade_Sword(9));
    EXPECT_TRUE(db_.Get_Success_Upgrade_Sword(12));
    EXPECT_FALSE(db_.Get_Success_Upgrade_Sword(INT_MAX));  // the chance stays 1, no wrap
    EXPECT_EQ(d.Random_Numb_Num, 8);
    // The three queued floats went to levels 6 and 7; the later levels used the record alone.
    EXPECT_TRUE(random_.floats.empty());
}

TEST_F(Rules, BreakYieldsByRarityAndLevel) {
    using A = std::array<int, 5>;
    // The first figure is 2 * rarity * rarity + 1, so rarity 4 gives 33, and rarity 100000 is held
    // at INT_MAX. The last is level / 2 + 1, so level 10 gives 6. Rarity 6 stands apart: level 4
    // gives 3 in the third place and four times that, 12, in the last. Outside rarities 1..6 the
    // second and fourth figures drop to 1.
    struct Case {
        int rarity, level;
        A yield;
    } cases[] = {
        {1, 0, {3, 7, 1, 11, 1}},     {2, 3, {9, 8, 1, 12, 2}},     {4, 10, {33, 10, 1, 14, 6}},
        {5, 1, {51, 46, 1, 15, 1}},   {6, 4, {73, 46, 3, 15, 12}},  {7, 2, {99, 1, 1, 1, 2}},
        {0, -3, {1, 1, 1, 1, 0}},     {100000, 0, {INT_MAX, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(db_.Get_Break_Items(c.rarity, c.level), c.yield) << c.rarity << ", " << c.level;
}

TEST_F(Rules, TwoHandTestByTypeAndByShippedWeapon) {
    for (int t : {INT_MIN, -1, 0, 1, 3, 6, 7, 9, 10}) EXPECT_TRUE(db_.IsTwohand_Weapon(t)) << t;
    // Only these four types are one-handed. Everything else tried counts as two-handed, numbers
    // outside 1..10 included, so an unknown type does not read as one-handed.
    for (int t : {2, 4, 5, 8}) EXPECT_FALSE(db_.IsTwohand_Weapon(t)) << t;
    // Shipped swords by key: their weapon types (read off Weapon.csv) run 1..10 and repeat.
    struct Sword {
        int key, type;
        bool two_handed;
    } swords[] = {{1, 1, true},  {2, 2, false}, {3, 3, true},  {4, 4, false}, {5, 5, false}, {6, 6, true},
                  {7, 7, true},  {8, 8, false}, {9, 9, true},  {10, 10, true}, {12, 2, false}, {33, 3, true},
                  {36, 6, true}, {35, 5, false}};
    for (const Sword& w : swords) {
        // Checks the shipped row first, so that a changed table stops the test here instead of
        // looking like a changed rule.
        ASSERT_EQ(tables().refWeapon[w.key].WP_W_TYPE, w.type) << w.key;
        EXPECT_EQ(db_.IsTwohand_Weapon_by_index(w.key), w.two_handed) << w.key;
    }
    EXPECT_EQ(db_.Get_String_Twohand(3), lang(888));
    EXPECT_EQ(db_.Get_String_Twohand(2), lang(889));
    // Without this, a missing text could match a missing text and the comparison above would prove
    // nothing.
    EXPECT_FALSE(lang(888).empty());
}

TEST_F(Rules, CapsAndUpgradeNeeds) {
    // Inside 1..6 the level cap is 5 * v and the material 10 + v; outside they fall back to 15 and
    // 1. Copies are 2 * v * v + 1 and the price 50 * v * v + 100, with no range check: 3 gives 19
    // and 550, and -2 still gives 9 and 300.
    struct Case {
        int v, max_lv, mat_wp, need_copies, need_price;
    } cases[] = {
        {1, 5, 11, 3, 150},  {3, 15, 13, 19, 550},  {6, 30, 16, 73, 1900},
        {7, 15, 1, 99, 2550}, {0, 15, 1, 1, 100},   {-2, 15, 1, 9, 300},
        {100000, 15, 1, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db_.Max_Lv_Items(c.v), c.max_lv) << c.v;
        EXPECT_EQ(db_.Get_mat_Index_Upgrade_Wp(c.v), c.mat_wp) << c.v;
        EXPECT_EQ(db_.Need_numb_Upgrade_Eq(c.v), c.need_copies) << c.v;
        EXPECT_EQ(db_.Need_Price_Upgrade_Items(c.v), c.need_price) << c.v;
    }
    EXPECT_EQ(db_.Need_Material_Upgrade_Wp(4), 5);
    // A need that wrapped would turn negative and look met by an empty stock, so it is held at
    // INT_MAX.
    EXPECT_EQ(db_.Need_Material_Upgrade_Wp(INT_MAX), INT_MAX);
    EXPECT_EQ(db_.Need_Material_Upgrade_Talent(4), 9);
    EXPECT_EQ(db_.Need_Gold_Upgrade_Talent(4), 900);
    EXPECT_EQ(db_.Need_Gold_Upgrade_Talent(INT_MAX), INT_MAX);
}

TEST_F(Rules, BreakMaterialByKindAndRarity) {
    // Kinds 3 and 10 count up from 22 for rarities 1 to 4, kind 7 from 27 and kind 9 from 32.
    // Rarity 5 gives 46 for all four. Kinds 1, 2 and 8, and rarities 0 and 6, give 21.
    struct Case {
        int kind;
        std::array<int, 7> by_rarity;  // rarities 0..6
    } cases[] = {
        {3, {21, 22, 23, 24, 25, 46, 21}},  {10, {21, 22, 23, 24, 25, 46, 21}},
        {7, {21, 27, 28, 29, 30, 46, 21}},  {9, {21, 32, 33, 34, 35, 46, 21}},
        {1, {21, 21, 21, 21, 21, 21, 21}},  {2, {21, 21, 21, 21, 21, 21, 21}},
        {8, {21, 21, 21, 21, 21, 21, 21}},
    };
    for (const Case& c : cases)
        for (int r = 0; r <= 6; ++r) EXPECT_EQ(db_.Get_Material_Break_Eq(c.kind, r), c.by_rarity[r]) << c.kind << ", " << r;
}

TEST_F(Rules, ArtifactCopiesForCraftAndUpgrade) {
    const int craft[] = {10, 1, 4, 8, 32, 64, 128, 10};  // rarities 0..7
    for (int r = 0; r <= 7; ++r) EXPECT_EQ(db_.Get_Price_Numb_Craft_Artifact(r), craft[r]) << r;
    // The upgrade multiplies the craft count by 4 * (level + 1): rarity 4 at level 2 needs 32 * 12
    // = 384. Rarity 7 has only the fallback count of 10, so level 0 needs 40.
    EXPECT_EQ(db_.Get_Price_Numb_Upgrade_Artifact(4, 2), 384);
    EXPECT_EQ(db_.Get_Price_Numb_Upgrade_Artifact(7, 0), 40);
    EXPECT_EQ(db_.Get_Price_Numb_Upgrade_Artifact(6, INT_MAX), INT_MAX);
}

TEST_F(Rules, CharmBadgesCountOwnedAndLookForUnequippedPerPage) {
    GameData& d = record();
    EXPECT_EQ(db_.Get_Numb_Charm_Have(), 0);
    for (int page : {0, 1, 2, -1}) EXPECT_FALSE(db_.Check_Charm_Not_Equiped(page));

    d.Bool_Charm[5] = d.Equiped_Charm[5] = true;
    d.Bool_Charm[150] = true;
    d.Bool_Charm[200] = true;
    d.Bool_Charm[201] = true;  // beyond the shipped charms: not counted
    // Charms 5, 150 and 200 count; being equipped makes no difference to the number owned.
    EXPECT_EQ(db_.Get_Numb_Charm_Have(), 3);
    // Charm 5 is owned but equipped, so page 0 has nothing to point out until charm 100, the one
    // set further down, joins it unequipped.
    EXPECT_FALSE(db_.Check_Charm_Not_Equiped(0));
    EXPECT_TRUE(db_.Check_Charm_Not_Equiped(1));
    EXPECT_FALSE(db_.Check_Charm_Not_Equiped(2));
    d.Bool_Charm[100] = true;
    EXPECT_TRUE(db_.Check_Charm_Not_Equiped(0));
}

TEST_F(Rules, ArtifactBadgeForACraftOrAnUpgradeInReach) {
    GameData& d = record();
    EXPECT_FALSE(db_.Check_Artifact_Not_Craft_Upgrade());
    // Artifact 10 has rarity 2: 4 copies craft it.
    ASSERT_EQ(tables().ref11Artipact[10].ITEM_RARE, 2);
    d.Eq_11_Artipact_Have[10] = 3;
    EXPECT_FALSE(db_.Check_Artifact_Not_Craft_Upgrade());
    d.Eq_11_Artipact_Have[10] = 4;
    EXPECT_TRUE(db_.Check_Artifact_Not_Craft_Upgrade());
    // Owned at level 1: the upgrade needs 4 x 8 = 32 copies.
    d.Eq_11_Artipact_Bool[10] = true;
    d.Eq_11_Artipact_Plus[10] = 1;
    // 31 copies would pay for a craft many times over, so the refusal shows that an owned artifact
    // is measured by its upgrade cost.
    d.Eq_11_Artipact_Have[10] = 31;
    EXPECT_FALSE(db_.Check_Artifact_Not_Craft_Upgrade());
    d.Eq_11_Artipact_Have[10] = 32;
    EXPECT_TRUE(db_.Check_Artifact_Not_Craft_Upgrade());
    // At the top level no upgrade is offered, whatever the copies.
    d.Eq_11_Artipact_Plus[10] = 5;
    d.Eq_11_Artipact_Have[10] = 100000;
    EXPECT_FALSE(db_.Check_Artifact_Not_Craft_Upgrade());
}

TEST_F(Rules, AdventurerBadgeWhenABetterOneIsOwned) {
    GameData& d = record();
    EXPECT_FALSE(db_.Check_Bool_Not_Best_Advanturer());
    d.Bool_Advanturer[3] = d.Bool_Advanturer[7] = true;
    d.Now_Advanturer = 3;
    // Better means a higher key: 7 is owned while 3 is in use.
    EXPECT_TRUE(db_.Check_Bool_Not_Best_Advanturer());
    d.Now_Advanturer = 7;
    EXPECT_FALSE(db_.Check_Bool_Not_Best_Advanturer());
    // Only adventurers up to the cap count: a flag beyond it (the record has room for 100)
    // names none the tables hold.
    const int cap = db_.Get_Max_Eq_Index_By_Type(EqType::Adventurer);
    ASSERT_LT(cap, 100);
    d.Bool_Advanturer[static_cast<size_t>(cap) + 1] = true;
    EXPECT_FALSE(db_.Check_Bool_Not_Best_Advanturer());
    // The cap itself is a valid key, so the search has to include it.
    d.Bool_Advanturer[static_cast<size_t>(cap)] = true;
    EXPECT_TRUE(db_.Check_Bool_Not_Best_Advanturer());
}

TEST_F(Rules, UniformPickOfAListElement) {
    script();
    // The queued numbers are positions in the list, not its values: position 4 of the five picks
    // 11, and position 2 of the last list picks 5.
    random_.ints = {0, 4, 2};
    const std::vector<int> list = {7, 8, 9, 10, 11};
    EXPECT_EQ(db_.Random_Numb_Selected(list), 7);
    EXPECT_EQ(db_.Random_Numb_Selected(list), 11);
    EXPECT_EQ(db_.Random_Numb_Selected({3, 4, 5}), 5);
}

TEST(RuleMath, ConversionsTruncateAndClampToTheIntRange) {
    EXPECT_EQ(rules::Float_To_Int(2.9f), 2);
    EXPECT_EQ(rules::Float_To_Int(-2.9f), -2);
    EXPECT_EQ(rules::Float_To_Int(3e9f), INT_MAX);
    EXPECT_EQ(rules::Float_To_Int(-3e9f), INT_MIN);
    // INT_MAX has no exact float and rounds up to this value, 2 to the power of 31. A limit check
    // that let it through would reach a cast whose result is undefined.
    EXPECT_EQ(rules::Float_To_Int(2147483648.0f), INT_MAX);
    EXPECT_EQ(rules::Float_To_Int(std::numeric_limits<float>::infinity()), INT_MAX);
    // NaN fails every ordered comparison, so range checks alone don't catch it.
    EXPECT_EQ(rules::Float_To_Int(std::numeric_limits<float>::quiet_NaN()), 0);
    // The fraction is dropped before the limit matters: this value is above INT_MAX but truncates
    // to exactly INT_MAX.
    EXPECT_EQ(rules::Double_To_Int(2147483647.9), INT_MAX);
    EXPECT_EQ(rules::Double_To_Int(-2147483648.9), INT_MIN);
    EXPECT_EQ(rules::Double_To_Int(-1e300), INT_MIN);
    EXPECT_EQ(rules::Mul_Sat(70000, 70000), INT_MAX);
    EXPECT_EQ(rules::Add_Sat(INT_MIN, -1), INT_MIN);
}

}  // namespace
}  // namespace rules_test
