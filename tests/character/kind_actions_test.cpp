// The actions of the kinds that level in their own way, on small tables: artifact crafts and
// plus levels, Tb levels and merges, souls and wings bought once through the purse, the wing
// and sword soul worn and taken off, rune crafts and levels. Prices are worked by hand.
#include <gtest/gtest.h>

#include "character/equipment/Eq_Kind_Actions.h"
#include "character/equipment/Eq_Selection.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "support/rules_world.h"

namespace {

namespace ka = eq_kind_actions;
using Kinds = test_support::RulesOnTablesInCode;

// The record's own purse (the slot's empty form pays from the live record).
Purse& purse() { return Purse::Get(); }

// Works through artifact crafting and plus levels on four rows whose rarities are 3, 2, 9 and 0.
// Crafting sets the owned flag and leaves plus at 0; each plus level then costs (4 x plus + 4)
// times the craft price. For rarity 3, with a craft price of 8, that is 32 at plus 0 and 160 at
// plus 4.
TEST_F(Kinds, ArtifactCraftAndPlusLevelsCostTheirRaritysPieces) {
    db.MAX_INDEX_EQ[EqType::Artifact] = 4;
    t.ref11Artipact.add(1, {.ITEM_RARE = 3});
    t.ref11Artipact.add(2, {.ITEM_RARE = 2});
    t.ref11Artipact.add(3, {.ITEM_RARE = 9});
    t.ref11Artipact.add(4, {.ITEM_RARE = 0});
    GameData& d = rec();

    // Rarity 3: crafted at 8, then plus levels 1..5 at 32, 64, 96, 128, 160; nothing past 5.
    d.Eq_11_Artipact_Have[1] = 7;
    EXPECT_FALSE(ka::Craft_Artifact(d, db, 1));
    // The extra 1000 pieces stay after the craft and all five levels, so the refusal at plus 5
    // comes from the cap and not from a lack of pieces.
    d.Eq_11_Artipact_Have[1] = 8 + 32 + 64 + 96 + 128 + 160 + 1000;
    ASSERT_TRUE(ka::Craft_Artifact(d, db, 1));
    EXPECT_TRUE(d.Eq_11_Artipact_Bool[1]);
    EXPECT_EQ(d.Eq_11_Artipact_Plus[1], 0);
    // 1480 pieces are still held against a price of 8, so it is the owned flag that refuses.
    EXPECT_FALSE(ka::Craft_Artifact(d, db, 1)) << "crafted once";
    for (int price : {32, 64, 96, 128, 160}) {
        EXPECT_EQ(ka::Artifact_Upgrade_Price(d, db, 1), price);
        const int before = d.Eq_11_Artipact_Have[1];
        ASSERT_TRUE(ka::Upgrade_Artifact(d, db, 1));
        EXPECT_EQ(d.Eq_11_Artipact_Have[1], before - price);
    }
    EXPECT_EQ(d.Eq_11_Artipact_Plus[1], 5);
    EXPECT_FALSE(ka::Upgrade_Artifact(d, db, 1)) << "at the cap";
    EXPECT_EQ(d.Eq_11_Artipact_Have[1], 1000);

    // Rarity 2 costs 4: 10 pieces craft it and leave 6; exactly the price is enough.
    d.Eq_11_Artipact_Have[2] = 10;
    ASSERT_TRUE(ka::Craft_Artifact(d, db, 2));
    EXPECT_EQ(d.Eq_11_Artipact_Have[2], 6);
    EXPECT_EQ(ka::Artifact_Upgrade_Price(d, db, 2), 16);
    // The 6 pieces left by the craft are fewer than the 16 that the first plus level costs.
    EXPECT_FALSE(ka::Upgrade_Artifact(d, db, 2));

    // A rarity outside 1..6 costs 10 and its levels (4 x level + 4) x 10.
    for (int key : {3, 4}) {
        EXPECT_EQ(ka::Artifact_Craft_Price(db, key), 10) << key;
        d.Eq_11_Artipact_Have[key] = 10;
        ASSERT_TRUE(ka::Craft_Artifact(d, db, key)) << key;
        EXPECT_EQ(d.Eq_11_Artipact_Have[key], 0);
        // The fallback craft price of 10 goes through the same formula: (4 x 0 + 4) x 10 = 40.
        EXPECT_EQ(ka::Artifact_Upgrade_Price(d, db, key), 40);
    }

    // Keys outside the kind, or without a row, are refused.
    for (int key : {0, -1, 5, 499, 100000}) {
        // The kind's last key was set to 4 above, so 5 is the first key past it.
        EXPECT_FALSE(ka::Craft_Artifact(d, db, key)) << key;
        EXPECT_FALSE(ka::Upgrade_Artifact(d, db, key)) << key;
    }
}

// Levels two Tbs from 0 to their caps, 15 for rarity 1 and 30 for rarity 4, with more copies than
// they can spend. Going from one level to the next costs 4 x level + 4 copies, so the whole climb
// costs 480 copies for the first and 1860 for the second.
TEST_F(Kinds, TbLevelsUpToItsRaritysCapAndOpensNoSlot) {
    db.MAX_INDEX_EQ[EqType::Tb] = 2;
    t.refTB.add(1, {.ITEM_RARE = 1});
    t.refTB.add(2, {.ITEM_RARE = 4});
    GameData& d = rec();
    struct Case {
        int key, cap;
    } cases[] = {{1, 15}, {2, 30}};
    for (const Case& c : cases) {
        d.Eq_12_Tb_Bool[c.key] = true;
        d.Eq_12_Tb_Have[c.key] = 100000;
        int spent = 0;
        for (int level = 0; level < c.cap; ++level) {
            ASSERT_TRUE(ka::Upgrade_Tb(d, db, c.key)) << c.key << " at " << level;
            // Adds up the expected cost apart from the code under test: 4 at level 0, 8 at level
            // 1, and so on.
            spent += 4 * level + 4;
        }
        EXPECT_EQ(d.Eq_12_Tb_Lv[c.key], c.cap);
        EXPECT_FALSE(ka::Upgrade_Tb(d, db, c.key)) << c.key;
        EXPECT_EQ(d.Eq_12_Tb_Have[c.key], 100000 - spent);
        // The plus count is separate from the level and must stay at 0 even at the cap.
        EXPECT_EQ(d.Eq_12_Tb_Plus[c.key], 0) << "levels only";
    }
    // Short of copies by one: refused.
    d.Eq_12_Tb_Lv[1] = 3;
    // The loop left this Tb at its cap, so it is set back to level 3, where the next level costs 4
    // x 3 + 4 = 16.
    d.Eq_12_Tb_Have[1] = 15;
    EXPECT_FALSE(ka::Upgrade_Tb(d, db, 1));
    d.Eq_12_Tb_Have[1] = 16;
    EXPECT_TRUE(ka::Upgrade_Tb(d, db, 1));
    EXPECT_EQ(d.Eq_12_Tb_Have[1], 0);
}

// A merge turns each full set of 5 copies into one of the next key and leaves the remainder. If
// the next Tb is not owned yet, one set unlocks it and is left out of the count. So 14 copies make
// two sets and leave 4: the next Tb unlocks and gets 1 copy. With the next one owned, 12 copies
// leave 2 and both sets are counted.
TEST_F(Kinds, TbMergeCountsTheSetsLessTheOneThatUnlocked) {
    db.MAX_INDEX_EQ[EqType::Tb] = 3;
    for (int k = 1; k <= 3; ++k) t.refTB.add(k, {.ITEM_RARE = 1});
    struct Case {
        int copies;
        bool next_owned;
        int left, next_gets, counted;
    } cases[] = {{14, false, 4, 1, 1}, {5, false, 0, 0, 0}, {12, true, 2, 2, 2}, {4, true, 4, 0, 0}};
    for (const Case& c : cases) {
        // Assigning a fresh record clears the previous case's copies and flags; d still refers to
        // the live record, not to a copy.
        GameData& d = rec() = GameData{};
        d.Eq_12_Tb_Bool[1] = true;
        d.Eq_12_Tb_Have[1] = c.copies;
        d.Eq_12_Tb_Bool[2] = c.next_owned;
        const ka::Tb_Merge m = ka::Merge_Tb(d, db, 1);
        EXPECT_EQ(m.merged, c.copies >= 5) << c.copies;
        // merged and counted can differ: 5 copies with the next Tb not owned do merge, yet the
        // count is 0, because the single set went into the unlock.
        EXPECT_EQ(m.counted, c.counted) << c.copies;
        EXPECT_EQ(d.Eq_12_Tb_Have[1], c.left) << c.copies;
        EXPECT_EQ(d.Eq_12_Tb_Have[2], c.next_gets) << c.copies;
        EXPECT_EQ(d.Eq_12_Tb_Bool[2], c.next_owned || c.copies >= 5) << c.copies;
    }
    // The last Tb merges into nothing, and changes nothing.
    GameData& d = rec() = GameData{};
    d.Eq_12_Tb_Bool[3] = true;
    // 50 copies would make ten sets, so the refusal comes from key 3 being the kind's last and not
    // from too few copies.
    d.Eq_12_Tb_Have[3] = 50;
    EXPECT_FALSE(ka::Merge_Tb(d, db, 3).merged);
    EXPECT_EQ(d.Eq_12_Tb_Have[3], 50);
    // Key 4 lies past the kind's last, and its owned flag must not be set by the attempt.
    EXPECT_FALSE(d.Eq_12_Tb_Bool[4]);
}

// Buys souls through the shared purse at one short and at the exact price. A refused purchase
// keeps the balance, and a second purchase of an owned soul takes nothing. The three rows cover a
// gem price, a row not for sale and a price paid in monster souls.
TEST_F(Kinds, ASoulBoughtWithExactlyItsPriceLeavesNothing) {
    db.MAX_INDEX_EQ[EqType::Soul] = 3;
    t.refSwordsoul.add(1, {.ITEM_RARE = 2, .BUY_TYPE = BuyType::Gem, .BUY_PRICE = 300});
    t.refSwordsoul.add(2, {.ITEM_RARE = 2, .BUY_TYPE = 0, .BUY_PRICE = 0});
    t.refSwordsoul.add(3, {.ITEM_RARE = 2, .BUY_TYPE = BuyType::Soul, .BUY_PRICE = 20});
    GameData& d = rec();
    d.gem = 299;
    EXPECT_FALSE(ka::Buy(d, db, purse(), EqType::Soul, 1));
    EXPECT_EQ(d.gem, 299);
    d.gem = 300;
    ASSERT_TRUE(ka::Buy(d, db, purse(), EqType::Soul, 1));
    EXPECT_EQ(d.gem, 0);
    EXPECT_TRUE(d.Eq_13_Soul_Bool[1]);
    // The full price is put back so that ownership is the sole reason left to refuse.
    d.gem = 300;
    EXPECT_FALSE(ka::Buy(d, db, purse(), EqType::Soul, 1)) << "owned already";
    EXPECT_EQ(d.gem, 300);
    // Type 0: not for sale.
    EXPECT_FALSE(ka::Price_Of(d, db, EqType::Soul, 2).for_sale);
    EXPECT_FALSE(ka::Buy(d, db, purse(), EqType::Soul, 2));
    EXPECT_FALSE(d.Eq_13_Soul_Bool[2]);
    // A soul priced in monster souls pays with the souls of its own key.
    const ka::Price p = ka::Price_Of(d, db, EqType::Soul, 3);
    // For this currency the price's index picks which kill count pays, here KILL_MON[3] for soul
    // 3.
    EXPECT_EQ(p.index, 3);
    d.KILL_MON[3] = 20;
    ASSERT_TRUE(purse().Can_Pay(BuyType::Soul, 20, 3)) << "monster souls live in the kill counts";
    ASSERT_TRUE(ka::Buy(d, db, purse(), EqType::Soul, 3));
    EXPECT_EQ(d.KILL_MON[3], 0);
}

// Follows a wing from purchase through wearing to taking off. E_PRICE_TYPE is used as an index
// into the materials, so wing 1 costs 30 of material 95. Owning the wing is enough for its passive
// bonus: the total goes from 0 to 7 while no wing is worn.
TEST_F(Kinds, AWingIsBoughtWithItsMaterialNotWornAndCountsInTheTotal) {
    db.MAX_INDEX_EQ[EqType::Wing] = 3;
    t.ref15Wing.add(1, {.E_RARE = 2, .E_PASSIVE_DAM_UP = 7, .E_PRICE_TYPE = 95, .E_PRICE = 30});
    // Rows 2 and 3 carry a price of 0 with an index above and below the materials, so a purchase
    // would cost nothing if the index were not checked.
    t.ref15Wing.add(2, {.E_RARE = 2, .E_PASSIVE_DAM_UP = 5, .E_PRICE_TYPE = 9999, .E_PRICE = 0});
    t.ref15Wing.add(3, {.E_RARE = 2, .E_PASSIVE_DAM_UP = 5, .E_PRICE_TYPE = -1, .E_PRICE = 0});
    GameData& d = rec();
    d.Material_Have[95] = 29;
    EXPECT_FALSE(ka::Buy(d, db, purse(), EqType::Wing, 1));
    d.Material_Have[95] = 30;
    EXPECT_EQ(db.Get_Plus_Passive_Wing_DAMUP_PER(), 0);
    ASSERT_TRUE(ka::Buy(d, db, purse(), EqType::Wing, 1));
    EXPECT_EQ(d.Material_Have[95], 0);
    EXPECT_TRUE(d.Bool_15_Wing[1]);
    EXPECT_EQ(d.Equiped_15_Wing, 0) << "bought, not worn";
    EXPECT_EQ(db.Get_Plus_Passive_Wing_DAMUP_PER(), 7);
    // A price naming no material of the record is not for sale, even at 0.
    for (int key : {2, 3}) {
        EXPECT_FALSE(ka::Price_Of(d, db, EqType::Wing, key).for_sale) << key;
        EXPECT_FALSE(ka::Buy(d, db, purse(), EqType::Wing, key)) << key;
    }

    // Worn, taken off: none worn, and the next lobby start selects wing 1.
    EXPECT_FALSE(ka::Wear(d, db, EqType::Wing, 2)) << "not owned";
    ASSERT_TRUE(ka::Wear(d, db, EqType::Wing, 1));
    EXPECT_EQ(d.Equiped_15_Wing, 1);
    ASSERT_TRUE(ka::Take_Off(d, EqType::Wing));
    // 0 in the worn field means that no wing is worn.
    EXPECT_EQ(d.Equiped_15_Wing, 0);
    Eq_Selection selection;
    selection.Start_Eq_Index(d);
    EXPECT_EQ(selection.Selected(EqType::Wing), 1);
}

// Wearing needs both a key within the kind and the owned flag; taking off writes 0. Sword soul 2
// is refused first and accepted once its flag is set.
TEST_F(Kinds, ASwordSoulIsWornOnlyWhenOwnedAndTakenOffToNone) {
    db.MAX_INDEX_EQ[EqType::SwordSoul] = 2;
    t.ref17SwordSoul.add(1, {.S_STAR = 1});
    t.ref17SwordSoul.add(2, {.S_STAR = 1});
    GameData& d = rec();
    EXPECT_FALSE(ka::Wear(d, db, EqType::SwordSoul, 2));
    d.Bool_17_SwordSoul[2] = true;
    ASSERT_TRUE(ka::Wear(d, db, EqType::SwordSoul, 2));
    EXPECT_EQ(d.Equiped_17_SwordSoul, 2);
    EXPECT_FALSE(ka::Wear(d, db, EqType::SwordSoul, 3)) << "beyond the kind";
    ASSERT_TRUE(ka::Take_Off(d, EqType::SwordSoul));
    EXPECT_EQ(d.Equiped_17_SwordSoul, 0);
    // Taking off returns false for a kind that cannot be left empty.
    EXPECT_FALSE(ka::Take_Off(d, EqType::Sword)) << "a sword is always worn";
}

// The next rune level costs 10 x (level + 1) of a material chosen by rarity: 76 for rarity 6 and
// 72 for rarity 2. At level 5 the count is 0, which means no further level, not a free one.
TEST_F(Kinds, RuneLevelsCostTenMoreOfItsRaritysMaterialEachLevel) {
    db.MAX_INDEX_EQ[EqType::Rune] = 2;
    t.ref18Rune.add(1, {.S_STAR = 6});
    t.ref18Rune.add(2, {.S_STAR = 2});
    GameData& d = rec();
    d.Eq_18_Bool[1] = true;
    // 150 in total, exactly what the five levels cost, so the balance must end at 0.
    d.Material_Have[76] = 10 + 20 + 30 + 40 + 50;
    struct Case {
        int level, material, count;
    } cases[] = {{0, 76, 10}, {1, 76, 20}, {2, 76, 30}, {3, 76, 40}, {4, 76, 50}, {5, 76, 0}};
    for (const Case& c : cases) {
        // The cases depend on each other: each successful upgrade brings the rune to the level the
        // next case expects, so the test stops here if one goes wrong.
        ASSERT_EQ(d.Eq_18_Lv[1], c.level);
        const auto price = ka::Rune_Upgrade_Price(d, db, 1);
        EXPECT_EQ(price[0], c.material) << c.level;
        EXPECT_EQ(price[1], c.count) << c.level;
        EXPECT_EQ(ka::Upgrade_Rune(d, db, purse(), 1), c.count > 0) << c.level;
    }
    EXPECT_EQ(d.Material_Have[76], 0);
    // Rarity 2 at level 3: 40 of material 72; one short refuses and keeps the balance.
    d.Eq_18_Bool[2] = true;
    d.Eq_18_Lv[2] = 3;
    d.Material_Have[72] = 39;
    EXPECT_FALSE(ka::Upgrade_Rune(d, db, purse(), 2));
    EXPECT_EQ(d.Material_Have[72], 39);
    EXPECT_EQ(d.Eq_18_Lv[2], 3);
}

// Crafting a rune takes two materials and gold, all or nothing. The recipe reports what is short
// at the moment it is read, and the craft checks the balances again itself. A refusal must leave
// both materials untouched.
TEST_F(Kinds, ARuneCraftChecksBothMaterialsAndTheGoldAtTheTap) {
    db.MAX_INDEX_EQ[EqType::Rune] = 2;
    t.ref18Rune.add(1, {.S_STAR = 1, .MAT1_INDEX = 71, .MAT1_NUMB = 5, .MAT2_INDEX = 20, .MAT2_NUMB = 3,
                        .NEED_GOLD = 1000});
    t.ref18Rune.add(2, {.S_STAR = 1, .MAT1_INDEX = 71, .MAT1_NUMB = 5, .MAT2_INDEX = 71, .MAT2_NUMB = 5,
                        .NEED_GOLD = 0});
    GameData& d = rec();
    d.Material_Have[71] = 5;
    d.Material_Have[20] = 3;
    d.gold = 999.9;  // the whole part is short
    // The recipe reads balances through the purse, which pays from the same live record that d
    // refers to.
    ka::Rune_Recipe shown = ka::Rune_Recipe_Of(db, purse(), 1);
    EXPECT_FALSE(shown.material_1_short);
    EXPECT_FALSE(shown.material_2_short);
    EXPECT_TRUE(shown.gold_short) << "only the gold is short";
    EXPECT_FALSE(ka::Craft_Rune(d, db, purse(), 1));
    EXPECT_EQ(d.Material_Have[71], 5);

    // Enough at the redraw, gold spent elsewhere before the tap: refused, nothing below 0.
    d.gold = 1000;
    ASSERT_TRUE(ka::Rune_Recipe_Of(db, purse(), 1).can_craft());
    // Leaves 999 gold after the recipe said the rune could be crafted, so that earlier answer no
    // longer holds.
    ASSERT_TRUE(purse().Pay_Gold(1));
    EXPECT_FALSE(ka::Craft_Rune(d, db, purse(), 1));
    EXPECT_FALSE(d.Eq_18_Bool[1]);
    EXPECT_EQ(d.Material_Have[71], 5);
    EXPECT_EQ(d.Material_Have[20], 3);

    d.gold = 1000;
    ASSERT_TRUE(ka::Craft_Rune(d, db, purse(), 1));
    EXPECT_TRUE(d.Eq_18_Bool[1]);
    // A crafted rune starts at level 0.
    EXPECT_EQ(d.Eq_18_Lv[1], 0);
    EXPECT_EQ(d.Material_Have[71], 0);
    EXPECT_EQ(d.Material_Have[20], 0);
    EXPECT_EQ(d.gold, 0);
    EXPECT_FALSE(ka::Craft_Rune(d, db, purse(), 1)) << "crafted once";

    // One material named twice needs both counts together.
    d.Material_Have[71] = 9;
    // 9 covers either need of 5 taken alone but not the 10 they make together, and the shortage is
    // shown on the second material.
    EXPECT_TRUE(ka::Rune_Recipe_Of(db, purse(), 2).material_2_short);
    EXPECT_FALSE(ka::Craft_Rune(d, db, purse(), 2));
    d.Material_Have[71] = 10;
    ASSERT_TRUE(ka::Craft_Rune(d, db, purse(), 2));
    EXPECT_EQ(d.Material_Have[71], 0);
}

}  // namespace
