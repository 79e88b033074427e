// Special options: texts and values, the rarity and star rolls, key draws and support boxes.
#include <gtest/gtest.h>

#include "data/rules/key_draw.h"
#include "support/rules_world.h"

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

using Texts3 = std::array<std::string, 3>;

// Checks the option rules on tables that each test fills row by row, with the randomness scripted.
// The helpers add option rows to t and queue numbers in random; the calls on db then take those
// numbers in order, so a script must match the exact sequence of draws a rule makes. Ints and
// floats wait in separate queues, and some rules read a third source, the record's pre-rolled
// Random_Numb table. An expected key therefore proves both the filter and the number of draws.
class StatsOptions : public StatsTest {
protected:
    void eq_sp(int key, int rare, int type, float value = 0, float per_star = 0) {
        t.refEq_sp.add(key, {.S_RARE = rare, .S_TYPE = type, .S_VALUE = value, .S_VALUE_LVUP = per_star});
    }
    // max is how many copies of the option may be held at once; the default of 1 matters only to
    // the support box draws.
    void wp_sp(int key, int rare, int type, int max = 1) {
        t.refWeapon_sp.add(key, {.S_RARE = rare, .S_TYPE = type, .S_MAX = max});
    }
    // Numbers are appended, so several calls build one script, and a number left unused would
    // shift the next draw. The long runs below use assign instead, which replaces the whole queue.
    void script_ints(std::initializer_list<int> v) { random.ints.insert(random.ints.end(), v); }
    void script_floats(std::initializer_list<float> v) { random.floats.insert(random.floats.end(), v); }
};

// The three parts are the name, the text before the value and the text after it. Index 0 has a
// name of its own, while 27 and -1, outside the list, share the fallback L1.
TEST_F(StatsOptions, BonusIndexTexts) {
    EXPECT_EQ(db.Get_String_Sp_Data(0), (Texts3{"L601", "", ""}));
    EXPECT_EQ(db.Get_String_Sp_Data(2), (Texts3{"L161", "+", "%"}));
    EXPECT_EQ(db.Get_String_Sp_Data(13), (Texts3{"L715", "+", ""}));
    EXPECT_EQ(db.Get_String_Sp_Data(26), (Texts3{"L988", "+", ""}));
    EXPECT_EQ(db.Get_String_Sp_Data(27), (Texts3{"L1", "", ""}));
    EXPECT_EQ(db.Get_String_Sp_Data(-1), (Texts3{"L1", "", ""}));
    EXPECT_EQ(db.Get_Sp_Name_By_Index(17), "L16");
}

TEST_F(StatsOptions, ArmourOptionValuesAndTexts) {
    eq_sp(5, 1, 0, 10.0f, 2.5f);
    eq_sp(6, 1, 0, 1.0f, 0.5f);
    // Base plus step times star: 10 + 2.5 x 3 = 17.5. Key 0 and negative keys mean no option and
    // give 0 without needing a row.
    EXPECT_EQ(db.Get_Data_Equipment_Sp_Value(5, 3), 17.5f);
    EXPECT_EQ(db.Get_Data_Equipment_Sp_Value(0, 3), 0.0f);
    EXPECT_EQ(db.Get_Data_Equipment_Sp_Value(-2, 3), 0.0f);
    EXPECT_EQ(db.Get_Sp_Name_and_Value_By_Index(5, 3), "L528 +17.5");
    EXPECT_EQ(db.Get_Sp_Name_and_Value_By_Index(6, 2), "L528 +2%");
    EXPECT_EQ(db.Get_Sp_Name_and_Value_By_Index(0, 2), "L601");
    // This variant prints the value it is handed, 12, instead of working one out from the row, and
    // wraps it in a colour tag.
    EXPECT_EQ(db.Get_Sp_Name_and_Value_By_Index_Value(6, 12), "L528 [99FF66]+12%[-]");
    EXPECT_EQ(db.Get_Sp_Name_and_Value_By_Index_Value(0, 12), "L601");
}

TEST_F(StatsOptions, ShieldOptionTexts) {
    EXPECT_EQ(db.Get_Sp_Shield_Name_By_Index(3), "[L605] L508");
    // A shield option is worth 5 per star, so star 4 shows 20% and star 5 gives 25. Star 0
    // switches to the plain bonus name, and a negative star is worth 0 rather than -5.
    EXPECT_EQ(db.Get_Sp_Shield_Name_and_Value_By_Index(3, 4), "[L605] L508 +20%");
    EXPECT_EQ(db.Get_Sp_Shield_Name_and_Value_By_Index(3, 0), "L527");  // the bonus name of index 3
    EXPECT_EQ(db.Get_Sp_Shield_Name_By_Index(-1), "[L601] L508");
    EXPECT_EQ(db.Get_Data_Shield_Sp_Value(9, 5), 25.0f);
    EXPECT_EQ(db.Get_Data_Shield_Sp_Value(9, -1), 0.0f);
}

// Several scales are in play: key 1 at star 2 gives 5 x 2 = 10, keys 7 and 10 fit 50 + 10 x star,
// keys 11 and 13 fit 100 + 20 x star, and key 14 fits 1 + 0.1 x star. Keys 0, 29 and -1 give 0
// even at star 5.
TEST_F(StatsOptions, WeaponOptionValues) {
    struct Case {
        int key, star;
        float value;
    } cases[] = {{1, 2, 10},  {6, 5, 25},   {7, 2, 70},  {10, 5, 100}, {11, 2, 140}, {13, 5, 200}, {14, 5, 1.5f},
                 {14, 2, 1.2f}, {15, 3, 15}, {21, 4, 20}, {22, 3, 30},  {23, 2, 10},  {24, 5, 20},  {25, 4, 12},
                 {26, 2, 10}, {27, 5, 10},   {28, 3, 9},  {0, 5, 0},    {29, 5, 0},   {-1, 5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " star " << c.star);
        // The floats are compared exactly, so reordering the arithmetic of a rule can fail here by
        // one last place, as with 1.2.
        EXPECT_EQ(db.Get_Data_Weapon_Sp_Value(c.key, c.star), c.value);
    }
}

TEST_F(StatsOptions, WeaponOptionNamesAndFrames) {
    t.refWeapon_sp.add(3, {.S_TEXT_NAME = 10, .S_TEXT_NAME_Back = 11, .S_TEXT_INFOR = 12});
    // The second name goes in brackets only when the row has one; row 4 leaves it unset and gets
    // no empty pair.
    t.refWeapon_sp.add(4, {.S_TEXT_NAME = 20, .S_TEXT_INFOR = 21});
    using Texts2 = std::array<std::string, 2>;
    EXPECT_EQ(db.Get_Name_Weapon_Sp(0), (Texts2{"L601", ""}));
    EXPECT_EQ(db.Get_Name_Weapon_Sp(3), (Texts2{"N10 (N11)", "N12"}));
    EXPECT_EQ(db.Get_Name_Weapon_Sp(4), (Texts2{"N20", "N21"}));

    EXPECT_EQ(db.Get_String_Weapon_F_Back(1), (Texts3{"L890 ", "", "%"}));
    EXPECT_EQ(db.Get_String_Weapon_F_Back(22), (Texts3{"L890 ", "", "%"}));
    EXPECT_EQ(db.Get_String_Weapon_F_Back(9), (Texts3{"L15 ", "", "%"}));
    EXPECT_EQ(db.Get_String_Weapon_F_Back(14), (Texts3{"L143 ", "", "L250"}));
    EXPECT_EQ(db.Get_String_Weapon_F_Back(15), (Texts3{"L827 ", "", ""}));
    EXPECT_EQ(db.Get_String_Weapon_F_Back(28), (Texts3{"", "+", "%"}));
    EXPECT_EQ(db.Get_String_Weapon_F_Back(29), (Texts3{"", "", ""}));

    // Whole percent, truncated: 1000 x 15 / 100 = 150, while 99 x 1 / 100 drops to 0.
    EXPECT_EQ(db.Get_Persent_Plus_by_Damage(1000, 15), 150);
    EXPECT_EQ(db.Get_Persent_Plus_by_Damage(99, 1), 0);
    EXPECT_EQ(db.Get_Persent_Plus_by_Damage(2000000000, 2000), 2147483647);  // saturates, no wrap
}

// Each limit belongs to the better band: 3 still gives rarity 5 and 3.01 gives 4. Rarity and star
// share the limits 3, 10, 30 and 60, but above 60 the rarity is 1 while the star stays at 2.
TEST_F(StatsOptions, RarityAndStarThresholds) {
    struct Case {
        float roll;
        int rarity, star;
    } cases[] = {{0, 5, 5},    {3, 5, 5},     {3.01f, 4, 4}, {10, 4, 4}, {10.5f, 3, 3},
                 {30, 3, 3},   {30.5f, 2, 2}, {60, 2, 2},    {60.5f, 1, 2}, {100, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roll);
        // One copy of the roll for each of the four calls below, since each spends one float.
        script_floats({c.roll, c.roll, c.roll, c.roll});
        EXPECT_EQ(db.Get_Rare_Weapon_Sp(), c.rarity);
        EXPECT_EQ(db.Get_Rare_Equipment_Sp(), c.rarity);
        EXPECT_EQ(db.Get_Star_Value_Weapon_Sp(), c.star);
        EXPECT_EQ(db.Get_Star_Value_Equipment_Sp(), c.star);
    }
    EXPECT_EQ(db.Get_Weapon_sp_Unlock_Lv(1), 5);
    EXPECT_EQ(db.Get_Weapon_sp_Unlock_Lv(2), 15);
    EXPECT_EQ(db.Get_Weapon_sp_Unlock_Lv(3), 50);
}

// One engine draw is spent, then the thresholds read the next pre-rolled number.
TEST_F(StatsOptions, PassiveRarityReadsThePreRolledTable) {
    rec().Random_Numb[0] = 55.0f;
    rec().Random_Numb[1] = 2.0f;
    rec().Random_Numb_Num = 0;
    // Used as rolls, these would give rarity 5 both times; the 2 expected first comes from the
    // stored 55, which lies between 30 and 60.
    script_floats({1.0f, 1.0f});
    EXPECT_EQ(db.Get_Rare_Wp_Passive_Skill(), 2);
    EXPECT_EQ(db.Get_Rare_Wp_Passive_Skill(), 5);
    EXPECT_EQ(rec().Random_Numb_Num, 2);
}

// Keys without a row, of another rarity or type, and the excluded key are passed over.
TEST_F(StatsOptions, KeyDrawSkipsIneligibleKeys) {
    eq_sp(2, 3, 0);
    eq_sp(3, 2, 1);
    eq_sp(4, 2, 0);
    eq_sp(5, 2, 0);
    // In turn: no row, wrong rarity, wrong type, the excluded key, and at last a match.
    script_ints({10, 2, 3, 4, 5});
    EXPECT_EQ(db.Get_Equipment_Sp_Rare_Rare(4, 0, 2), 5);

    wp_sp(7, 4, 1);
    wp_sp(8, 4, 2);
    script_floats({5.0f});  // rarity 4
    script_ints({8, 7});
    EXPECT_EQ(db.Get_Draw_Weapon_Sp_Index(0, 1), 7);

    // No armour option row 7 exists, yet 7 comes back: the shield draw takes its number as it is.
    script_ints({7});
    EXPECT_EQ(db.Get_Draw_Equipment_Shield_Sp_Index(), 7);
}

TEST_F(StatsOptions, KeyDrawFallsBackToKeyOneAfterTenThousandTries) {
    eq_sp(2, 3, 0);
    // Key 2 has rarity 3 and the call wants 5, so every try fails. The result 1 is returned
    // although key 1 has no row here, so it doesn't show that a match was found.
    random.ints.assign(10000, 2);
    EXPECT_EQ(db.Get_Equipment_Sp_Rare_Rare(0, 0, 5), 1);
    EXPECT_EQ(random.int_draws, 10000);
}

TEST_F(StatsOptions, WeaponPassivesByRarity) {
    // Type 8 is of class 2: keys of type 0 and 2 qualify, type 1 does not.
    wp_sp(1, 2, 0);
    wp_sp(2, 2, 2);
    wp_sp(3, 2, 1);
    wp_sp(4, 2, 0);
    const RefWeapon low{.WP_RARE = 2, .WP_W_TYPE = 8};
    t.refWeapon.add(5, low);
    RefWeapon high = low;
    high.WP_RARE = 5;
    t.refWeapon.add(6, high);

    // Rarity 2: three rolls and three keys drawn, the second and third set to 0.
    script_floats({50, 50, 50});
    // Repeats are drawn again: 1, then 1 rejected and 2 taken, then 2 rejected and 4 taken. The
    // last two keys are cleared only after all five ints are spent.
    script_ints({1, 1, 2, 2, 4});
    EXPECT_EQ(db.Get_WP_SP_Index(5), (std::array<int, 3>{1, 0, 0}));

    // Rarity 5: each roll is made again on the pre-rolled table; three distinct keys.
    for (int i = 0; i < 3; ++i) rec().Random_Numb[static_cast<size_t>(i)] = 50.0f;
    rec().Random_Numb_Num = 0;
    // Neither 99 nor 0 may decide the rarity: they would ask for 1 or 5, which have no rows. The
    // stored 50 gives rarity 2, as the rows need.
    script_floats({99, 99, 99, 0, 0, 0});
    // 1 is taken; 1 repeats, 3 has the wrong type, 2 is taken; 2 and 1 repeat, 4 is taken.
    script_ints({1, 1, 3, 2, 2, 1, 4});
    EXPECT_EQ(db.Get_WP_SP_Index(6), (std::array<int, 3>{1, 2, 4}));
}

TEST_F(StatsOptions, SupportBoxesRespectTheHoldLimit) {
    wp_sp(5, 3, 1, 2);
    wp_sp(6, 3, 1, 2);
    // Key 5 is already at its limit of 2, while 6, held once, has room for one more.
    const std::vector<int> held{5, 5, 6};
    script_ints({5, 6});
    EXPECT_EQ(db.Get_Support_Box_Rare_Rare_Labyrinth(held, 3), 6);
    script_ints({5, 6});
    EXPECT_EQ(db.Get_Support_Box_Rare_Rare(held, 1, 3), 6);
    random.ints.assign(rules::kKeyDrawTries, 6);
    EXPECT_EQ(db.Get_Support_Box_Rare_Rare(held, 2, 3), 1) << "no key of type 2 after the tries";
}

TEST_F(StatsOptions, SupportBoxDrawsAgainOnARepeat) {
    wp_sp(5, 3, 1);
    wp_sp(6, 3, 1);
    // a = 5; b = 5 repeats a, drawn again: 6; c = 6 repeats b, drawn again: 5.
    script_ints({3, 5, 3, 5, 3, 6, 3, 6, 3, 5});
    // The third key may equal the first, as it is compared with the second only. The limit of 1
    // doesn't stop this, because it counts the held list and not the keys drawn for the same box.
    EXPECT_EQ(db.Get_Support_Box({}), (std::array<int, 3>{5, 6, 5}));
}

TEST_F(StatsOptions, SupportBoxPicksAndAmounts) {
    script_ints({4, 2});
    EXPECT_EQ(db.Get_Support_Box_Help({}), (std::array<int, 2>{17, 28}));

    wp_sp(8, 1, 2);
    wp_sp(9, 1, 1);
    // Slots 1 to 3, 6 and 7 give 33 plus the draw. The others roll a rarity first, 61 being just
    // past 60 and so rarity 1, and then draw a key. Only the order within each queue counts: the
    // ints are read as 0, 1, 2, 8, 9, 0, 1, 9.
    script_ints({0, 1, 2});
    script_floats({61});
    script_ints({8});
    script_floats({61});
    script_ints({9, 0, 1});
    script_floats({61});
    script_ints({9});
    EXPECT_EQ(db.Get_Support_Box_Roullete({}, 0), (std::array<int, 8>{33, 34, 35, 8, 9, 33, 34, 9}));

    struct Case {
        int key, amount;
    } cases[] = {{33, 20}, {36, 250}, {37, 500}, {38, 0}, {51, 5}, {55, 25}, {56, 0}, {0, 0}};
    // 38 and 56 come straight after keys with an amount, 37 and 55, and give 0, as does key 0.
    for (const auto& c : cases) EXPECT_EQ(db.Get_Support_Box_Gold_Gem_Get(c.key), c.amount) << c.key;
}

}  // namespace
}  // namespace stats_test
