// The daily shop's offers and the draws they are made of, over the shipped weapon table.
#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
using test_support::ScriptedRandom;
namespace {

using DailyShop = Rules;

TEST_F(DailyShop, RarityRollThresholds) {
    script();
    struct Case {
        float roll;
        int rarity;
    } cases[] = {{0, 4}, {0.99f, 4}, {1, 3}, {5.99f, 3}, {6, 2}, {35.99f, 2}, {36, 1}, {100, 1}};
    for (const Case& c : cases) {
        random_.floats = {c.roll};
        EXPECT_EQ(db_.Get_Draw_Rare(), c.rarity) << c.roll;
    }
}

TEST_F(DailyShop, BoxOfferByItsNumber) {
    script();
    struct Case {
        int n;
        std::array<int, 2> box;
    } cases[] = {{1, {2, 2}},  {2, {4, 2}},  {3, {2, 1}},  {4, {2, 1}},  {5, {4, 1}},  {6, {4, 1}},  {7, {1, 2}},
                 {21, {1, 2}}, {22, {3, 2}}, {36, {3, 2}}, {37, {1, 1}}, {68, {1, 1}}, {69, {3, 1}}, {100, {3, 1}}};
    for (const Case& c : cases) {
        random_.ints = {c.n};
        EXPECT_EQ(db_.Get_Index_Box_Draw(), c.box) << c.n;
    }
}

TEST_F(DailyShop, SwordOfARarityOrKeyOneAfterTheTries) {
    script();
    random_.ints = {1, 12, 31};  // rarities 1, 2, 6
    EXPECT_EQ(db_.Draw_Weapon_by_Rare(6), 31);
    // No sword has rarity 7: every try misses and the draw keeps its key 1.
    random_.ints.assign(10000, 36);
    EXPECT_EQ(db_.Draw_Weapon_by_Rare(7), 1);
    EXPECT_TRUE(random_.ints.empty());
}

TEST_F(DailyShop, ThreeOffersFromOneRoll) {
    script();
    random_.floats = {36.0f, 0.0f};  // rarity 1 for the first offer, 4 for the sword
    random_.ints = {4, 69, 20};      // amount 4, box 69, sword 20 (rarity 4)
    EXPECT_EQ(db_.Get_Daily_Item_Shop_index_numb(), (std::array<int, 6>{11, 4, 3, 1, 20, 1}));

    // Over many rolls with the seeded generator every offer stays in its range.
    eh::Random::install(nullptr);
    eh::Random::seed(7);
    for (int i = 0; i < 2000; ++i) {
        const auto o = db_.Get_Daily_Item_Shop_index_numb();
        EXPECT_GE(o[0], 11);
        EXPECT_LE(o[0], 14);
        EXPECT_GE(o[1], 1);
        EXPECT_LE(o[1], 4);
        EXPECT_TRUE(o[2] >= 1 && o[2] <= 4);
        EXPECT_TRUE(o[3] == 1 || o[3] == 2);
        ASSERT_TRUE(tables().refWeapon.contains(o[4]));
        EXPECT_LE(tables().refWeapon[o[4]].WP_RARE, 4);
        EXPECT_EQ(o[5], 1);
    }
}

}  // namespace
}  // namespace rules_test
