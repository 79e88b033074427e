// The five stats with their effects and texts, the potion figures and texts, the carry
// limits and the points the shop's resets count.
#include <gtest/gtest.h>

#include "economy/stat_point_totals.h"
#include "support/rules_world.h"

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

// Checks stat totals, potion figures, carry limits and reset points against a record filled by
// hand. A stat total joins the bought level with bonuses from worn items and from collections, and
// the two helpers feed one source each by writing both a table row and the record entry that
// activates it. Later figures build on the totals: vitality raises the red potion's effect, and
// the total weight sets how many potions can be carried. Several tests change the record step by
// step, so their checks depend on the order of the writes.
class StatsBase : public StatsTest {
protected:
    // An item bonus of `value` at a bonus index, through the worn helmet's first slot.
    void item_bonus(int sp_index, float value) {
        t.refEq_sp.add(sp_index, {.S_VALUE = value});
        // There is only this one slot, so a second call in the same test would replace the first
        // bonus index.
        rec().Ele_1_Helmet[1] = sp_index;
    }
    // A collection bonus of `value` at a bonus index, through the first equipment collection.
    void collection_bonus(int sp_index, int value) {
        db.MAX_EQCL_INDEX = 1;
        t.refEqCollect.add(1, {.S_SCO_SP_INDEX = sp_index, .S_SCO_SP_VALUE = value});
        // The row alone gives nothing; the bonus counts once the collection is marked as
        // collected.
        rec().EQ_COLLECTION[1] = true;
    }
};

TEST_F(StatsBase, StatTotalTruncatesTheItemBonusAndShowsTheBonus) {
    rec().LV_Ability[1] = 10;
    item_bonus(21, 5.9f);
    collection_bonus(21, 2);
    // 10 bought + 5 from the item + 2 from the collection. The 5.9 is cut to 5; rounding it would
    // give 18.
    EXPECT_EQ(db.Get_Total_Str(), 17);
    EXPECT_EQ(db.Get_Str_Plus(), 7);
    EXPECT_EQ(db.Get_String_Total_Str_View(), "10([99FF66]+7[-])");
    EXPECT_EQ(db.Get_Total_Dex(), 0);
    // With no bonus the view leaves out the coloured bracket altogether.
    EXPECT_EQ(db.Get_String_Total_Dex_View(), "0");
}

TEST_F(StatsBase, NegativeBonusLowersTheTotalButNotTheView) {
    rec().LV_Ability[4] = 12;
    // Bonus index 24 feeds vitality as 21 feeds strength.
    collection_bonus(24, -1);
    EXPECT_EQ(db.Get_Total_Vit(), 11);
    EXPECT_EQ(db.Get_Vit_Plus(), -1);
    EXPECT_EQ(db.Get_String_Total_Vit_View(), "12");
}

TEST_F(StatsBase, StatEffects) {
    // The first figure of stat 4 includes the health given by the player level, 225 at level 1, so
    // the level must be fixed.
    rec().playerLevel = 1;
    using F2 = std::array<float, 2>;
    EXPECT_EQ(db.Get_Data_Stat_Ability(1, 10), (F2{20, 100}));
    EXPECT_EQ(db.Get_Data_Stat_Ability(2, 7), (F2{13.5f, 8.5f}));
    EXPECT_EQ(db.Get_Data_Stat_Ability(3, 7), (F2{13.5f, 3.5f}));
    EXPECT_EQ(db.Get_Data_Stat_Ability(4, 0), (F2{225, 50}));
    // Two points add 2 x 25 health to the 225 and 2 to the potion effect of 50.
    EXPECT_EQ(db.Get_Data_Stat_Ability(4, 2), (F2{275, 52}));
    EXPECT_EQ(db.Get_Data_Stat_Ability(5, 3), (F2{6, 6}));
    // Numbers 0 and 6 lie just outside the five stats and give zeros.
    EXPECT_EQ(db.Get_Data_Stat_Ability(0, 10), (F2{0, 0}));
    EXPECT_EQ(db.Get_Data_Stat_Ability(6, 10), (F2{0, 0}));
    using S2 = std::array<std::string, 2>;
    EXPECT_EQ(db.Get_Data_String_Stat_Ability(1), (S2{"", ""}));
    EXPECT_EQ(db.Get_Data_String_Stat_Ability(4), (S2{"", "%"}));
    EXPECT_EQ(db.Get_Data_String_Stat_Ability(5), (S2{"%", "%"}));
    EXPECT_EQ(db.Get_HP_by_Player_Lv(), 225);
    EXPECT_EQ(db.Get_AB_4_VIT_HP_by_Stat(0), 225.0f);
    EXPECT_EQ(db.Get_AB_3_INT_SKILL_CHARGE_by_Stat(3), 1.5f);
}

TEST_F(StatsBase, PotionFigures) {
    GameData& d = rec();
    d.playerLevel = 1;
    // Rarity 1 is the starting rarity, where the extra effects are still zero.
    for (int p = 0; p < 4; ++p) d.Potion_Rare[static_cast<size_t>(p)] = 1;
    // Level 0, no bonuses: 50 flat plus 2 % of the health; rarity 1 adds nothing.
    EXPECT_EQ(db.Get_Total_Red_Potion_Ability(), 50);
    EXPECT_EQ(db.Get_Total_Red_Potion_Ability_Persent(), 2.0f);
    EXPECT_EQ(db.Get_Total_Red_Potion_Rare_Ability(), 0);
    EXPECT_EQ(db.Get_Total_Immune_Potion_Rare_Ability(), 0);
    EXPECT_EQ(db.Get_Total_Green_Potion_Rare_Ability_Move_Speed(), 0);
    EXPECT_EQ(db.Get_Total_Pupple_Potion_Rare_Ability_Cri_Damup(), 0);
    EXPECT_EQ(db.Get_Total_Green_Potion_Rare_Move_Speed_Ability_float(), 1.0f);

    d.Potion_Lv[0] = 4;
    d.LV_Ability[4] = 6;  // VIT 6: potion effect 56
    t.ref16Advanturer.add(2, {.S_POTIONUP = 7});
    d.Now_Advanturer = 2;
    EXPECT_EQ(db.Get_Total_Potion_Ability_Plus(), 7);
    // Level 4 brings 12, vitality brings 50 + 6, and the row chosen by Now_Advanturer brings 7, 75
    // in total.
    EXPECT_EQ(db.Get_Total_Red_Potion_Ability(), 12 + 56 + 7);

    d.Potion_Lv[1] = 10;
    EXPECT_EQ(db.Get_Total_Immune_Potion_Ability(), 1.5f);
    // The cooldown of potion 1 equals its duration, so it grows with the potion level, while
    // potions 2 and 3 keep 60.
    EXPECT_EQ(db.Get_Potion_Coldtime(1), 1.5f);
    d.Potion_Rare[2] = 3;
    EXPECT_EQ(db.Get_Total_Green_Potion_Rare_Ability_Move_Speed(), 8);
    EXPECT_EQ(db.Get_Total_Green_Potion_Rare_Move_Speed_Ability_float(), 108.0f * 0.01f);
    d.Potion_Lv[2] = 5;
    d.Potion_Lv[3] = 5;
    d.Potion_Rare[3] = 5;
    EXPECT_EQ(db.Get_Total_Green_Potion_Ability(), 15);
    EXPECT_EQ(db.Get_Total_Green_Potion_Ability_float(), 115.0f * 0.01f);
    EXPECT_EQ(db.Get_Total_Pupple_Potion_Ability(), 20);
    EXPECT_EQ(db.Get_Total_Pupple_Potion_Ability_float(), 120.0f * 0.01f);
    EXPECT_EQ(db.Get_Total_Pupple_Potion_Rare_Ability_Cri_Damup(), 40);
    EXPECT_EQ(db.Get_Total_Pupple_Potion_Rare_Cri_Dam_Up_Ability_float(), 140.0f * 0.01f);
    // The Per_Rare forms take the rarity as an argument and ignore the record. The figures fit a
    // fixed step x (rarity - 1): 5 x 2 here, 15 x 1, 4 x 4 and 10 x 1 below.
    EXPECT_EQ(db.Get_Total_Red_Potion_Rare_Heal_Per_Rare(3), 10);
    EXPECT_EQ(db.Get_Total_Immune_Potion_Rare_Heal_Per_Rare(2), 15);
    EXPECT_EQ(db.Get_Total_Green_Potion_Rare_Per_Rare(5), 16);
    EXPECT_EQ(db.Get_Total_Pupple_Potion_Rare_Per_Rare(2), 10);

    // These values rest on the levels and rarities written above. The last entry is for potion 4,
    // which does not exist and gives 60.
    const float values[] = {75, 1.5f, 15, 20, 60};
    const float cooldowns[] = {1, 1.5f, 60, 60, 60};
    for (int p = 0; p <= 4; ++p) {
        EXPECT_EQ(db.Get_Total_Potion_Value(p), values[p]) << p;
        EXPECT_EQ(db.Get_Potion_Coldtime(p), cooldowns[p]) << p;
    }
    EXPECT_EQ(db.Get_String_Potion_Value(0), "L525 2% + [99FF66]75");
    EXPECT_EQ(db.Get_String_Potion_Value(1), "L825(L143) [99FF66]1.5L250");
    EXPECT_EQ(db.Get_String_Potion_Value(2), "L828 [99FF66]+15%");
    EXPECT_EQ(db.Get_String_Potion_Value(3), "L829 [99FF66]+20%");
    EXPECT_EQ(db.Get_String_Potion_Value(4), "");
    EXPECT_EQ(db.Get_String_Sec(), "L250");
    EXPECT_EQ(db.Get_Coldtime_Roll(), 1.0f);
}

TEST_F(StatsBase, CarryLimitsFollowTheWeight) {
    rec().LV_Ability[26] = 12;  // 50 + 24
    EXPECT_EQ(db.Get_Total_Weight(), 74);
    // The limit is the weight divided by the potion's own weight, cut to a whole number: 74 / 3 =
    // 24, 74 / 25 = 2, 74 / 5 = 14 and 74 / 1 = 74.
    const int limits74[] = {24, 2, 14, 14, 74};
    for (int p = 0; p <= 4; ++p) EXPECT_EQ(db.Get_Potion_Can_Max_Numb(p), limits74[p]) << p;
    rec().LV_Ability[26] = 0;
    item_bonus(13, -30.0f);
    EXPECT_EQ(db.Get_Total_Weight(), 20);
    // 20 / 25 would be 0, which is raised to 1.
    EXPECT_EQ(db.Get_Potion_Can_Max_Numb(1), 1) << "never below one";
    collection_bonus(13, -50);
    // The total itself is not clamped, 50 - 30 - 50 = -30, so the lower bound has to sit in the
    // carry limit.
    EXPECT_EQ(db.Get_Total_Weight(), -30);
    EXPECT_EQ(db.Get_Potion_Can_Max_Numb(0), 1);
}

TEST_F(StatsBase, PotionShopTables) {
    // Steps 1 to 5 give 2, 3, 4, 5 and 10 uses; steps outside them, 6 and -1 included, give a
    // single use.
    const int uses[] = {1, 2, 3, 4, 5, 10, 1};
    for (int s = 0; s <= 6; ++s) EXPECT_EQ(db.Get_Red_Potion_Uses(s), uses[s]) << s;
    EXPECT_EQ(db.Get_Red_Potion_Uses(-1), 1);
    const int prices[] = {50, 500, 500, 100, 100};
    // The fallback weight for number 4 is 1 and not 0, so it can still serve as a divisor.
    const int weights[] = {3, 25, 5, 5, 1};
    for (int p = 0; p <= 4; ++p) {
        EXPECT_EQ(db.Get_Potion_Price(p), prices[p]) << p;
        EXPECT_EQ(db.Get_Potion_Weight(p), weights[p]) << p;
    }
    EXPECT_EQ(db.Get_Alpha_Deactive_Float(), 0.5f);
    EXPECT_EQ(db.Get_Ticket_Price_Gem(3), 100);
    EXPECT_EQ(db.Get_Potion_Heal_Default(), 50);
    EXPECT_EQ(db.Get_Price_Potion_Gold(), 250);
    EXPECT_EQ(db.Get_Price_Potion_Gem(), 20);
}

TEST_F(StatsBase, ResetPointTotals) {
    GameData& d = rec();
    d.playerLevel = 20;
    d.LV_Ability[15] = 1;
    d.LV_Ability[17] = 2;
    d.LV_Ability[1] = 9;  // spent points do not count twice
    // 20 from the player level + 1 + 2 from rows 15 and 17. Counting row 1 as well would give 32.
    EXPECT_EQ(shop_rules::Get_Total_Sp(d), 23);
    d.Material_Have[63] = 4;
    d.LV_Ability[26] = 2;
    d.LV_Ability[28] = 1;
    d.LV_Ability[29] = 3;
    // 4 of material 63 still held, plus 2 + 1 + 3 already spent on rows 26, 28 and 29.
    EXPECT_EQ(shop_rules::Get_Total_Pskill(d), 10);
}

}  // namespace
}  // namespace stats_test
