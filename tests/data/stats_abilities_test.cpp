// Ability rows (caps, values, prices, texts) and the skill figures the hero reads.
#include <gtest/gtest.h>

#include "support/rules_world.h"

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

// Calls the rule getters on `db` and compares their results with figures written out in the tests.
// Most getters take a row or index and a level; the Now forms and the skill totals instead read
// levels from the record behind `rec()`, so those tests write the record first and call the rule
// afterwards. Floats are compared exactly, so an expected value is often written as the same
// product the rule is expected to form. The cases include indexes just outside a range, which pins
// the fallback values too.
class StatsAbilities : public StatsTest {};

TEST_F(StatsAbilities, BandCurvePrices) {
    struct Case {
        int level;
        // A double holds any 32-bit integer exactly, so the largest price, 2147483647, is compared
        // without rounding.
        double price;
    } cases[] = {{0, 10},        {9, 820},           {10, 2000},         {20, 10000},      {30, 40000},
                 {40, 192000},   {50, 625000},       {60, 2160000},      {70, 3575000},    {79, 7325975},
                 {80, 6200000},  {89, 25496900},     {90, 729000000},    {99, 970299000},  {200, 2147483647}};
    for (const auto& c : cases) {
        // Adds the level to any failure inside the loop, since the skill check below does not
        // print it.
        SCOPED_TRACE(c.level);
        for (int row = 10; row <= 14; ++row) EXPECT_EQ(db.Get_Price_Upgrade_Ability(row, c.level), c.price) << row;
        EXPECT_EQ(db.Get_Price_Upgrade_Skill(1, c.level), c.price);
    }
    // The curve is not monotonic: going from 79 to 80 the price falls from 7325975 to 6200000.
    // Smoothing the step between those bands would break this check.
    EXPECT_GT(db.Get_Price_Upgrade_Skill(2, 79), db.Get_Price_Upgrade_Skill(2, 80));
}

// These rows lie outside the shared curve of rows 10 to 14. Rows 0, 5, 19 and 39 fit 10 x (level +
// 1), as in 40 for row 5 at level 3. Rows 21, 31 and 38 fit 1 + 2 x level x level, as in 19 at
// level 3 and 201 at level 10. Rows 1, 4, 26 and 29 cost 1 at the levels tried.
TEST_F(StatsAbilities, OtherPrices) {
    struct Case {
        int row, level;
        double price;
    } cases[] = {{1, 30, 1},        {4, 999, 1},   {5, 3, 40},    {15, 24, 2890000}, {15, 0, 10000},
                 {16, 2, 1500},     {17, 0, 50},   {18, 4, 450},  {21, 3, 19},       {31, 10, 201},
                 {38, 1, 3},        {26, 7, 1},    {29, 500, 1},  {0, 2, 30},        {19, 0, 10},
                 {39, 4, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(db.Get_Price_Upgrade_Ability(c.row, c.level), c.price) << c.row << " at " << c.level;
}

// Rows 0, 9, 19 and 39 expect cap 50, value 0 and empty texts, so a row without a figure of its
// own still answers with something usable.
TEST_F(StatsAbilities, CapsValuesAndTexts) {
    struct Case {
        int row, cap;
        float value_at_5;
        const char *sign, *unit;
    } cases[] = {{1, 50, 0, "", ""},       {4, 1000, 0, "", ""},     {5, 50, 0, "", ""},
                 {10, 50, 0.01f * 5, "+", "%"}, {11, 100, 5, "+", ""},   {12, 100, 25, "+", ""},
                 {13, 50, 0.5f, "+", "%"}, {14, 100, 5, "+", ""},    {15, 25, 5, "+", ""},
                 {22, 50, 0.5f, "+", "%"}, {24, 50, 1, "+", "%"},    {26, 50, 10, "+", ""},
                 {27, 30, 50, "+", ""},    {28, 20, 5, "+", "%"},    {29, 1000, 100, "+", ""},
                 {34, 50, 1, "+", "%"},    {35, 100, 10, "", ""},    {38, 100, 5, "", ""},
                 {0, 50, 0, "", ""},       {9, 50, 0, "", ""},       {19, 50, 0, "", ""},
                 {39, 50, 0, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(db.MAXLV_ABILITY(c.row), c.cap);
        // The comparison is exact. That is why row 10 expects 0.01f * 5 and not 0.05f, which may
        // differ in the last bit.
        EXPECT_EQ(db.Get_Data_Ability(c.row, 5), c.value_at_5);
        // The extra parentheses keep the commas of the array from being read as separate macro
        // arguments.
        EXPECT_EQ(db.Get_String_Ability_Back(c.row), (std::array<std::string, 2>{c.sign, c.unit}));
    }
    EXPECT_EQ(db.MAXLV_SKILL(2), 100);
    EXPECT_EQ(db.Get_A_Skill_Persent_by_Plus(7), 3);
    // Halving truncates toward zero: -3 gives -1, where rounding down would give -2.
    EXPECT_EQ(db.Get_A_Skill_Persent_by_Plus(-3), -1);
}

// The Now forms read the bought level; integer forms truncate the float product.
TEST_F(StatsAbilities, NowFormsReadTheBoughtLevel) {
    GameData& d = rec();
    // The levels differ from row to row, so a Now form that reads the wrong row gives a wrong
    // figure. Row 12 at level 3 gives 15; with the level of row 29 it would give 20.
    d.LV_Ability[10] = 7;
    d.LV_Ability[12] = 3;
    d.LV_Ability[23] = 9;
    d.LV_Ability[29] = 4;
    d.LV_Ability[33] = 11;
    EXPECT_EQ(db.GetData_Ability_Added_Cri_Per_Gold_Now(), 0.01f * 7);
    EXPECT_EQ(db.GetData_Ability_Added_Hp_Gold_Now(), 15);
    EXPECT_EQ(db.GetData_Ability_Added_Cri_Per_Ruby_Now(), 0.1f * 9);
    EXPECT_EQ(db.GetData_Ability_Added_Hp_29_Now(), 80);
    EXPECT_EQ(db.GetData_Ability_Added_M_HitSuccess_BCoin_Now(), 0.2f * 11);
    // No level was written for this bonus, so it stays at 0 although other rows are bought.
    EXPECT_EQ(db.GetData_Ability_Added_Dam_Gold_Now(), 0);
    // This form takes the level as an argument and does not need a bought level in the record.
    EXPECT_EQ(db.GetData_Ability_Added_Def_Gold(12), 12);
}

// Indexes 4 and -1 are outside the skills and expect a cooldown of 15 with no cost or damage. The
// cooldown fallback is not zero, unlike the others.
TEST_F(StatsAbilities, SkillFigures) {
    GameData& d = rec();
    struct Case {
        int index;
        float cooldown;
        int cost, base, flat;
    } cases[] = {{0, 1, 30, 0, 0}, {1, 15, 30, 150, 50}, {2, 25, 30, 200, 70}, {3, 40, 40, 250, 100},
                 {4, 15, 0, 0, 0},  {-1, 15, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(db.Get_Data_Skill_Coldtime_Default(c.index), c.cooldown);
        EXPECT_EQ(db.Get_Data_Skill_Cost_Default(c.index), c.cost);
        // The record still has no orbs or skill levels here, so the totals equal the base figures.
        // These checks must run before the writes below.
        EXPECT_EQ(db.Get_Total_Data_Skill_Persent_Damage(c.index), c.base);
        EXPECT_EQ(db.Get_Total_Data_Skill_Static_Damage(c.index), c.flat);
    }
    // Orbs raise the percent by base x orbs / 33, levels the flat damage by S x level / 20.
    d.Skill_Lv_Stone[1] = 25;
    d.Skill_Lv[3] = 7;
    d.Skill_Lv_Stone[2] = 1;
    // 150 x 25 / 33 is 113 after truncation, and 150 + 113 = 263. The product has to come before
    // the division, because 25 / 33 in integers would be 0.
    EXPECT_EQ(db.Get_Total_Data_Skill_Persent_Damage(1), 263);
    // One orb is enough to show: 200 x 1 / 33 truncates to 6.
    EXPECT_EQ(db.Get_Total_Data_Skill_Persent_Damage(2), 206);
    EXPECT_EQ(db.Get_Data_Skill_Damage_Persent_float(1), 263.0f * 0.01f);
    // 100 + 100 x 7 / 20 = 135.
    EXPECT_EQ(db.Get_Total_Data_Skill_Static_Damage(3), 135);
    EXPECT_EQ(db.Get_Plus_Persent_Skill_Dam_by_Lv(150, 1), 4);

    // Rarity 2 adds critical chance, rarity 4 critical damage.
    struct Rare {
        int rarity;
        float per, dam;
    } rares[] = {{1, 0, 0}, {2, 20, 0}, {3, 20, 0}, {4, 20, 50}, {5, 20, 50}};
    // The bonuses accumulate: rarity 3 keeps the 20 gained at 2, and rarity 5 keeps both. An
    // equality test on the rarity would fail at 3 and 5.
    for (const auto& r : rares) {
        d.Skill_Rare[2] = r.rarity;
        EXPECT_EQ(db.Get_total_Skill_Cri_Per_Up(2), r.per) << r.rarity;
        EXPECT_EQ(db.Get_total_Skill_Cri_Dam_Up(2), r.dam) << r.rarity;
    }
    EXPECT_EQ(db.Get_total_Skill_Cri_Per_Up(9), 0.0f) << "an index beyond the record reads rarity 0";
}

TEST_F(StatsAbilities, OrbAndAdvanceCosts) {
    using Cost = std::array<int, 7>;
    EXPECT_EQ(db.GetData_Skill_Orbs_Material(1, 1, 1), (Cost{1, 56, 51, 10, 1, 10, 500}));
    // The second number is 55 plus the second argument and the third is 50 plus the third
    // argument, here 59 and 52.
    EXPECT_EQ(db.GetData_Skill_Orbs_Material(3, 4, 2), (Cost{4, 59, 52, 40, 20, 3, 2000}));
    EXPECT_EQ(db.GetData_Potion_Orbs_Material(0, 5, 5), (Cost{5, 60, 55, 250, 125, 6, 12500}));
    // A second argument outside 1 to 5 falls back to 1, 21 and 56 at the front. The third argument
    // still counts there: 3 gives 10 and 1 in the fifth and sixth places, 1 gives 1 and 10.
    EXPECT_EQ(db.GetData_Potion_Orbs_Material(0, 6, 3), (Cost{1, 21, 56, 10, 10, 1, 1000}));
    EXPECT_EQ(db.GetData_Potion_Orbs_Material(0, 0, 1), (Cost{1, 21, 56, 10, 1, 10, 1000}));
    // Entries 0 and 6 lie outside the rarities 1 to 5 and fall back to 100. A low price therefore
    // does not tell a caller that the top rarity is reached; the maximum is a separate getter.
    const int prices[] = {100, 500, 5000, 100000, 1000000, 10000000, 100};
    for (int r = 0; r <= 6; ++r) {
        EXPECT_EQ(db.Get_Price_Skill_Advance(r), prices[r]) << r;
        EXPECT_EQ(db.Get_Price_Potion_Advance(r), prices[r]) << r;
    }
    EXPECT_EQ(db.Get_Max_Rare_Skill_Advance(), 5);
    EXPECT_EQ(db.Get_Max_Rare_Potion_Advance(), 5);
}

// The expected texts are row ids, so the test pins which text a rule picks and not its wording.
TEST_F(StatsAbilities, SkillAndPotionTexts) {
    EXPECT_EQ(db.Get_Data_Skill_Name_by_Index(1), "N451");
    EXPECT_EQ(db.Get_Data_Skill_Name_by_Index(3), "N453");
    // Index 0 is no named skill and falls back to text 1, as potion 4 does below.
    EXPECT_EQ(db.Get_Data_Skill_Name_by_Index(0), "N1");
    EXPECT_EQ(db.Get_Data_Potion_Name_by_Index(1), "L958");
    EXPECT_EQ(db.Get_Data_Potion_Name_by_Index(4), "L1");
    EXPECT_EQ(db.Get_Skill_Infor_Active(2), "L15");
    EXPECT_EQ(db.Get_String_Duration(), "L143");

    // The 20 and 50 in these texts match the critical bonuses that rarities 2 and 4 give in
    // SkillFigures, so a change to those figures must reach the texts as well.
    EXPECT_EQ(db.Get_String_Skill_Unlock_Text(1, 2), "L945(L989) +20%");
    EXPECT_EQ(db.Get_String_Skill_Unlock_Text(2, 3), "L369");
    EXPECT_EQ(db.Get_String_Skill_Unlock_Text(3, 4), "L274(L989) +50%");
    EXPECT_EQ(db.Get_String_Skill_Unlock_Text(2, 5), "L1015");
    EXPECT_EQ(db.Get_String_Skill_Unlock_Text(1, 1), "");
    EXPECT_EQ(db.Get_String_Skill_Unlock_Text(4, 3), "");

    // The text of potion 1 shows a duration of 1.5, which is what level 10 gives, so the level
    // must be set before the text is read.
    rec().Potion_Lv[1] = 10;
    EXPECT_EQ(db.Get_String_Potion_Unlock_Text(0, 3), "L988 +5(L143 5L250)");
    EXPECT_EQ(db.Get_String_Potion_Unlock_Text(1, 2), "L947 +15(L143 1.5L250)");
    EXPECT_EQ(db.Get_String_Potion_Unlock_Text(2, 5), "L12 +4%");
    EXPECT_EQ(db.Get_String_Potion_Unlock_Text(3, 2), "L274 +10%");
    EXPECT_EQ(db.Get_String_Potion_Unlock_Text(4, 2), "");

    EXPECT_EQ(db.Get_String_Buff_Skill_Name_by_Index(0), "");
    EXPECT_EQ(db.Get_String_Buff_Skill_Name_by_Index(1), "N463");
    EXPECT_EQ(db.Get_String_Buff_Skill_Name_by_Index(9), "N533");
    // The ids do not follow the index: 10 gives N462, just below the N463 of index 1. Index 0
    // gives an empty name, while 11 falls back to N1.
    EXPECT_EQ(db.Get_String_Buff_Skill_Name_by_Index(10), "N462");
    EXPECT_EQ(db.Get_String_Buff_Skill_Name_by_Index(11), "N1");
    EXPECT_EQ(db.Get_String_Skill_Value_by_type(3), (std::array<std::string, 3>{"L143", "", "L250"}));
    EXPECT_EQ(db.Get_String_Skill_Value_by_type(4), (std::array<std::string, 3>{"", "", ""}));
}

}  // namespace
}  // namespace stats_test
