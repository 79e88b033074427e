// The equipment catalogue on a fixture record over the shipped tables: rarity, ownership,
// copies, obtaining, merging, red dots, caps and costs, and the random picks.
#include <climits>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
using test_support::ScriptedRandom;
namespace {

TEST_F(Rules, RarityComesFromEachKindsColumnWithNeutralOnesElsewhere) {
    // Clamped read: a key past the cap reads the last row.
    const int last = db_.Get_Max_Eq_Index_By_Type(1);
    EXPECT_EQ(db_.Get_Eq_Rare_By_Index(1, last + 5), tables().refWeapon[last].WP_RARE);
    // This lookup does not clamp: past the cap it gives the neutral 1, where the one above reads
    // the last row.
    EXPECT_EQ(db_.Get_Eq_Rare_by_Grade_Numb(last + 5), 1);
    EXPECT_EQ(db_.Get_Eq_Rare_by_Grade_Numb(last), tables().refWeapon[last].WP_RARE);

    // The two lookups agree on most kinds but not on 11, 15 and 17. Artifact 35 gives 1 by index
    // and 5 by type, while wing 8 gives 5 and 1, so one can't stand in for the other.
    struct Case {
        int kind, key, by_index, by_type;
    } cases[] = {
        {1, 7, 2, 2},  {2, 31, 6, 6}, {8, 56, 3, 3},  {10, 6, 2, 2},  {11, 35, 1, 5}, {12, 10, 4, 4},
        {13, 17, 5, 5}, {14, 41, 3, 3}, {15, 8, 5, 1}, {16, 5, 1, 1},  {17, 10, 6, 1}, {18, 31, 1, 1},
        {0, 1, 1, 1},  {19, 1, 1, 1}, {-4, 1, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db_.Get_Eq_Rare_By_Index(c.kind, c.key), c.by_index) << c.kind << ", " << c.key;
        EXPECT_EQ(db_.Get_Rare_By_Eq_type_Index(c.kind, c.key), c.by_type) << c.kind << ", " << c.key;
    }
}

TEST_F(Rules, OwnershipAndCopiesFollowTheCoverageOfEachKind) {
    GameData& d = record();
    // Runs past both ends of the valid kinds 1 to 18, so that unknown kinds are also shown to read
    // as not owned and zero copies.
    for (int kind = -1; kind <= 20; ++kind) {
        EXPECT_EQ(db_.Get_Now_Eq_Bool(kind, 3), kind == 11) << kind;  // artifact pieces: always true
        EXPECT_FALSE(db_.Get_Eq_Getted(kind, 3)) << kind;
        EXPECT_EQ(db_.Get_Now_Eq_Have_Numb(kind, 3), 0) << kind;
    }
    d.Bool_Helmet[3] = d.Bool_Charm[3] = d.Bool_Skin[3] = d.Eq_11_Artipact_Bool[3] = d.Eq_12_Tb_Bool[3] = true;
    d.Eq_13_Soul_Bool[3] = d.Eq_14_Pet_Bool[3] = d.Bool_15_Wing[3] = d.Bool_Advanturer[3] = true;
    d.Bool_17_SwordSoul[3] = d.Eq_18_Bool[3] = true;
    d.Have_Helmet[3] = 4;
    d.Materials_Skin[3] = 5;
    d.Eq_11_Artipact_Have[3] = 6;
    d.Eq_12_Tb_Have[3] = 7;
    d.Eq_14_Pet_Have[3] = 8;
    // The flags at key 3 are set for these kinds, yet the two ownership reads cover different
    // ones. Get_Eq_Getted leaves out 11, 15 and 17, which Get_Now_Eq_Bool reports, and neither
    // reports 16 or 18. Kind 10 counts 0 although five materials are stored.
    struct Case {
        int kind;
        bool getted, now;
        int have;
    } cases[] = {
        {3, true, true, 4},  {8, true, true, 0},   {10, true, true, 0},  {11, false, true, 6},
        {12, true, true, 7}, {13, true, true, 0},  {14, true, true, 8},  {15, false, true, 0},
        {16, false, false, 0}, {17, false, true, 0}, {18, false, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db_.Get_Eq_Getted(c.kind, 3), c.getted) << c.kind;
        EXPECT_EQ(db_.Get_Now_Eq_Bool(c.kind, 3), c.now) << c.kind;
        EXPECT_EQ(db_.Get_Now_Eq_Have_Numb(c.kind, 3), c.have) << c.kind;
    }
    // Keys outside the record's arrays read as nothing owned.
    EXPECT_FALSE(db_.Get_Now_Eq_Bool(3, 100));
    EXPECT_FALSE(db_.Get_Now_Eq_Bool(3, -1));
    EXPECT_EQ(db_.Get_Now_Eq_Have_Numb(3, 5000), 0);
}

// Obtain_Eq returns true when the item was not owned before. That first time sets the flag and the
// red dot but adds no copy; the next one returns false and raises the count to 1.
TEST_F(Rules, ObtainingAnItemOwnsItFirstThenAddsCopies) {
    GameData& d = record();
    EXPECT_TRUE(db_.Obtain_Eq(1, 7));
    EXPECT_TRUE(d.Bool_Sword[7]);
    EXPECT_EQ(d.Have_Sword[7], 0);
    EXPECT_TRUE(d.RedOn_Equipment[1]);
    EXPECT_FALSE(db_.Obtain_Eq(1, 7));
    EXPECT_EQ(d.Have_Sword[7], 1);

    // Every obtained artifact is one more piece; owning it is the craft's business.
    EXPECT_FALSE(db_.Obtain_Eq(11, 2));
    EXPECT_FALSE(db_.Obtain_Eq(11, 2));
    EXPECT_EQ(d.Eq_11_Artipact_Have[2], 2);
    EXPECT_FALSE(d.Eq_11_Artipact_Bool[2]);
    // Pieces light no red dot, unlike the sword above.
    EXPECT_FALSE(d.RedOn_Equipment[11]);
}

TEST_F(Rules, OwnedFlagsAndRedDots) {
    GameData& d = record();
    // For kinds 15 and 16 the call lights the dot and leaves the owned flag alone; for 17 it sets
    // the flag.
    db_.Plus_Eq_Bool(15, 3);
    EXPECT_FALSE(d.Bool_15_Wing[3]);
    EXPECT_TRUE(d.RedOn_Equipment[15]);
    db_.Plus_Eq_Bool(17, 4);
    EXPECT_TRUE(d.Bool_17_SwordSoul[4]);
    db_.Plus_Eq_Bool(16, 2);
    EXPECT_FALSE(d.Bool_Advanturer[2]);
    EXPECT_TRUE(d.RedOn_Equipment[16]);
    // Kinds outside 1..18 light nothing; keys beyond the arrays change nothing.
    for (int kind : {0, 19, 20, -1}) db_.Plus_Eq_Bool(kind, 1);
    EXPECT_FALSE(d.RedOn_Equipment[0]);
    EXPECT_FALSE(d.RedOn_Equipment[19]);
    EXPECT_FALSE(d.RedOn_Equipment[20]);
    db_.Plus_Eq_Bool(2, 100);
    // A key one past the end must not make the array grow.
    EXPECT_EQ(d.Bool_Sd.size(), 100u);
}

TEST_F(Rules, CopiesGoWhereEachKindKeepsThem) {
    GameData& d = record();
    db_.Plus_Eq_Have(10, 4, 1);
    EXPECT_EQ(d.Materials_Skin[4], 1);
    // Skin copies are kept as materials, which this count does not read, so it stays 0 after the
    // addition.
    EXPECT_EQ(db_.Get_Now_Eq_Have_Numb(10, 4), 0);
    db_.Plus_Eq_Have(9, 4, -3);  // counts may go below zero: callers test before spending
    EXPECT_EQ(d.Have_Necklace[4], -3);
    // The first call reaches the top and the second would overflow an int, which is undefined for
    // signed numbers; the sum has to be limited before it is stored.
    db_.Plus_Eq_Have(14, 4, INT_MAX);
    db_.Plus_Eq_Have(14, 4, INT_MAX);
    EXPECT_EQ(d.Eq_14_Pet_Have[4], INT_MAX);  // held at the top, no wrap
    // These kinds keep no copies, so the call is ignored. Kind 12, which does, is then read to
    // show nothing landed there by mistake.
    for (int kind : {8, 13, 15, 16, 17, 18, 0, 30}) db_.Plus_Eq_Have(kind, 4, 9);
    EXPECT_EQ(db_.Get_Now_Eq_Have_Numb(12, 4), 0);
}

// Five copies make one of the next key. From 12, two are merged and 12 - 2 * 5 = 2 remain. If the
// next key is not owned, the first merged copy unlocks it and 1 is left as a copy; if it is owned
// with 3 copies, both are added, giving 5.
TEST_F(Rules, MergeMovesFullSetsToTheNextKey) {
    GameData& d = record();
    struct Case {
        int held;
        bool next_owned;
        int next_copies_before;
        int merged, kept, next_copies;
    } cases[] = {
        {12, false, 0, 2, 2, 1},  // the first merged copy unlocks the next key
        {12, true, 3, 2, 2, 5},
        {5, false, 0, 1, 0, 0},
        {4, false, 0, 0, 4, 0},   // short of a set: nothing happens
    };
    for (const Case& c : cases) {
        // Assigning through the reference resets the world's own record, so no flag or red dot
        // carries over from the previous case.
        d = GameData{};
        d.Bool_Shoes[10] = true;
        d.Have_Shoes[10] = c.held;
        d.Bool_Shoes[11] = c.next_owned;
        d.Have_Shoes[11] = c.next_copies_before;
        EXPECT_EQ(db_.Merge_Eq(7, 10), c.merged) << c.held;
        EXPECT_EQ(d.Have_Shoes[10], c.kept) << c.held;
        EXPECT_EQ(d.Bool_Shoes[11], c.next_owned || c.merged > 0) << c.held;
        EXPECT_EQ(d.Have_Shoes[11], c.next_copies) << c.held;
        // The dot marks a newly unlocked key; adding copies to one already owned does not light
        // it.
        EXPECT_EQ(d.RedOn_Equipment[7], !c.next_owned && c.merged > 0) << c.held;
    }
    // The last key of a kind has nothing to merge into.
    d = GameData{};
    const int last = db_.Get_Max_Eq_Index_By_Type(7);
    d.Have_Shoes[last] = 50;
    EXPECT_EQ(db_.Merge_Eq(7, last), 0);
    EXPECT_EQ(d.Have_Shoes[last], 50);
    EXPECT_FALSE(d.Bool_Shoes[last + 1]);
    // Key 0 and an unknown kind merge nothing and return 0.
    EXPECT_EQ(db_.Merge_Eq(7, 0), 0);
    EXPECT_EQ(db_.Merge_Eq(25, 3), 0);
}

TEST_F(Rules, LevelCapsUpgradeCostsAndTheGoldCurve) {
    // Shields 1, 7, 31 have rarity 1, 2, 6; wings report the neutral rarity 1.
    EXPECT_EQ(db_.Max_Lv_Equipment(2, 1), 15);
    // The caps checked here fit 10 + 5 * rarity: 15, 20 and 40 for rarities 1, 2 and 6.
    EXPECT_EQ(db_.Max_Lv_Equipment(2, 7), 20);
    EXPECT_EQ(db_.Max_Lv_Equipment(2, 31), 40);
    EXPECT_EQ(db_.Max_Lv_Equipment(15, 10), 15);
    EXPECT_EQ(db_.Get_Need_Price_Upgrade_Eq_With_Eq(1, 1, 3), 16);
    EXPECT_EQ(db_.Get_Need_Price_Upgrade_Eq_With_Eq(1, 1, INT_MAX), INT_MAX);
    EXPECT_EQ(db_.Max_Merge_Numb(18), 5);

    // The levels sit on both sides of each step, where the curve changes its formula. It does not
    // rise throughout: level 79 costs 7325975 and level 80 costs 6200000. From 130 on the price
    // stays at INT_MAX, and INT_MIN also ends there instead of overflowing.
    struct Case {
        int level;
        double f;
    } curve[] = {
        {0, 10},         {9, 820},         {10, 2000},        {19, 7220},       {20, 10000},
        {29, 32050},     {30, 40000},      {39, 102100},      {40, 192000},     {49, 352947},
        {50, 625000},    {59, 1026895},    {60, 2160000},     {69, 3285090},    {70, 3575000},
        {79, 7325975},   {80, 6200000},    {89, 25496900},    {90, 729000000},  {129, 2146689000},
        {-3, 100},       {130, INT_MAX},   {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX},
    };
    for (const Case& c : curve) EXPECT_EQ(db_.Get_Price_Upgrade_Equipment(1, 1, c.level), c.f) << c.level;
    // The curve value is multiplied by 36 for sword 36, giving 77280804000. That is far beyond an
    // int, so the price has to stay a double.
    EXPECT_EQ(db_.Get_Price_Upgrade_Equipment(1, 36, 129), 36.0 * 2146689000.0);
}

TEST_F(Rules, RuneArtifactAndArmourFigures) {
    using P = std::array<int, 2>;
    // The second figure is ten times one more than the second argument: 2 gives 30 and 0 gives 10.
    EXPECT_EQ(db_.Get_Price_Numb_Upgrade_Rune(3, 2), (P{73, 30}));
    EXPECT_EQ(db_.Get_Price_Numb_Upgrade_Rune(9, 0), (P{76, 10}));
    EXPECT_EQ(db_.Get_Price_Numb_Upgrade_Rune(0, 1), (P{76, 20}));
    EXPECT_EQ(db_.Get_Max_Lv_Rune(6), 5);
    record().Eq_11_Artipact_Plus[4] = 3;
    // The bonus is the shipped table's value plus the plus level held in the record.
    EXPECT_EQ(db_.Get_Artifact_Sp_1_Data(4), tables().ref11Artipact[4].ITME_SP_1_VAL + 3);
    // Indexed by rarity 0 to 6. The figures do not rise with rarity: 2 and 3 add 20, 4 adds 7.
    const int added[] = {0, 0, 20, 20, 7, 15, 0};
    for (int r = 0; r <= 6; ++r) EXPECT_EQ(db_.Get_Armor_Added_Ability(r), added[r]) << r;
    EXPECT_EQ(db_.Get_Data_Armor_by_Plus(100, 7), 7);
    EXPECT_EQ(db_.MAX_TALENT_LV(3), 10);
}

TEST_F(Rules, KindPicksOfTheDrawTypes) {
    script();
    random_.ints = {0, 4, 1, 5};
    EXPECT_EQ(db_.Get_Eq_Type_by_draw_index(1), 2);
    EXPECT_EQ(db_.Get_Eq_Type_by_draw_index(1), 7);
    EXPECT_EQ(db_.Get_Eq_Type_by_draw_index(2), 9);
    EXPECT_EQ(db_.Get_Anti_Magic_Eq_Type_Random(), 9);
    for (int t : {0, 7, -1, 12}) EXPECT_EQ(db_.Get_Eq_Type_by_draw_index(t), 1);
    // Four draws for the four picks above, so the draw types that fall back to kind 1 consume no
    // random number.
    EXPECT_EQ(random_.draws(), 4);
}

TEST_F(Rules, KeyOfARarityIsTheFirstMatchingDraw) {
    script();
    // Keys of another rarity are thrown away and drawn again, so 31, the first of rarity 6, is
    // returned.
    random_.ints = {1, 8, 30, 31};  // shields 1, 8 and 30 have rarity 1, 2 and 5
    EXPECT_EQ(db_.Get_SD_Index_By_Rare(6), 31);
    random_.ints = {5};  // soul 5 has rarity 3
    // Rarity comes first and kind second here, the reverse of the kind-first lookups.
    EXPECT_EQ(db_.Get_EQ_Index_By_Rare(3, 13), 5);
    EXPECT_TRUE(random_.ints.empty());
}

TEST_F(Rules, KeyDrawThatMissesEveryTryPicksAmongTheMatchingKeys) {
    script();
    // 10000 misses (shield 1 has rarity 1), then the pick among shields 31..36.
    random_.ints.assign(10000, 1);
    // The final draw is an offset counted from 0 into the matching keys: 31 + 2 = 33.
    random_.ints.push_back(2);
    EXPECT_EQ(db_.Get_SD_Index_By_Rare(6), 33);
    EXPECT_TRUE(random_.ints.empty());
}

TEST_F(Rules, KeyDrawWithNoMatchingKeyLogsAndReturnsKeyOne) {
    std::vector<std::string> lines;
    // The sink writes into the local vector by reference, so the old one must be put back before
    // the test ends.
    auto old = eh::log::set_sink([&](eh::log::Level, std::string_view text) { lines.emplace_back(text); });
    // No helmet has rarity 7; the draws come from the seeded generator.
    EXPECT_EQ(db_.Get_EQ_Index_By_Rare(7, 3), 1);
    // A kind with no rarity column reports the neutral 1 for every key: all match.
    const int pet = db_.Get_EQ_Index_By_Rare(1, 16);
    eh::log::set_sink(std::move(old));
    EXPECT_GE(pet, 1);
    EXPECT_LE(pet, db_.Get_Max_Eq_Index_By_Type(16));
    // Exactly one line: the failed search logs once, and the draw for kind 16 logs nothing.
    EXPECT_EQ(lines, std::vector<std::string>{"Unlimit Bug"});
}

}  // namespace
}  // namespace rules_test
