// Passives of whole kinds and of the selected items, condition durations, ticks and extra hits.
#include <gtest/gtest.h>

#include "support/rules_world.h"

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

// Checks how passive bonuses are built from table rows and the hero's record, then the fixed rules
// for conditions, damage over time and extra hits. Tests put rows in t and ownership, levels or
// selections in rec(), and db reads both when called, so a test can change the record between two
// checks. Sums run over owned items up to the limit in MAX_INDEX_EQ, whereas selected-item bonuses
// read just the row the record points at. The last tests need no rows, since their results depend
// on the argument alone.
class StatsPassives : public StatsTest {};

TEST_F(StatsPassives, OneItemPassives) {
    struct Case {
        int rare, level;
        float weapon;
        int shield, armour;
    } cases[] = {{3, 0, 3, 3, 30}, {3, 4, 15, 7, 42}, {2, 5, 12, 7, 30}, {2, 0, 2, 2, 20}, {0, 9, 0, 9, 0}};
    // Weapon is rarity x (1 + level), shield is rarity + level, and armour is rarity x (10 +
    // level). For rarity 3 at level 4 that makes 15, 7 and 42. With rarity 0 the products vanish
    // but the shield still gives its level, 9.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rarity " << c.rare << " level " << c.level);
        EXPECT_EQ(db.Get_Eq_1_Passive_Value_by_Lv(c.rare, c.level), c.weapon);
        EXPECT_EQ(db.Get_Sd_Passive_Value_by_Lv(c.rare, c.level), c.shield);
        EXPECT_EQ(db.Get_Eq_Passive_Value_by_Lv(c.rare, c.level), c.armour);
    }
    EXPECT_EQ(db.Get_Total_Passive_Eq_Dam_Plus(), 0);
}

// Owned items of a kind add up whether worn or not; unowned ones add nothing.
TEST_F(StatsPassives, SumsOverOwnedItems) {
    // The limit is the highest index a sum visits, itself included, which is why most items below
    // sit at index 2. Without it they could fall outside the scan.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 14, 15, 17}) db.MAX_INDEX_EQ[static_cast<size_t>(kind)] = 2;
    GameData& d = rec();
    EXPECT_EQ(db.Get_Total_Passive_Damage_Weapon(), 0.0f);
    EXPECT_EQ(db.Get_Total_Passive_Hp_Equipments(), 0);

    t.refWeapon.add(2, {.WP_RARE = 3});
    d.Bool_Sword[2] = true;
    d.Upgrade_Sword[2] = 4;
    EXPECT_EQ(db.Get_Sword_Passive_Ef(2), 15.0f);
    EXPECT_EQ(db.Get_Total_Passive_Damage_Weapon(), 15.0f);

    t.refShield.add(2, {.E_RARE = 2});
    d.Bool_Sd[2] = true;
    d.Upgrade_Sd[2] = 5;
    EXPECT_EQ(db.Get_Total_Passive_Def_Sd(), 7);

    // Helmet 2 x (10 + 0) = 20 and belt 1 x (10 + 3) = 13, together 33. Shield 2 is owned as well
    // but adds no health, as its passive counts towards defence.
    t.refHelmet.add(2, {.E_RARE = 2});
    d.Bool_Helmet[2] = true;
    t.refBelt.add(2, {.E_RARE = 1});
    d.Bool_Belt[2] = true;
    d.Upgrade_Belt[2] = 3;
    EXPECT_EQ(db.Get_Total_Passive_Hp_Eq_by_type(3), 20);
    EXPECT_EQ(db.Get_Total_Passive_Hp_Eq_by_type(6), 13);
    EXPECT_EQ(db.Get_Total_Passive_Hp_Eq_by_type(2), 0);
    EXPECT_EQ(db.Get_Total_Passive_Hp_Eq_by_type(8), 0);
    EXPECT_EQ(db.Get_Total_Passive_Hp_Equipments(), 33);

    // Both copies count: attack 4 + 4 and defence 6 + 6 ignore the level, while health is 100 +
    // (100 + 15 x 2) = 230. The damage percent of 9 isn't summed here; it is read for the selected
    // item only.
    const RefTB tb{.ITME_DAM_UP = 9, .ITME_ATK = 4, .ITME_DEF = 6, .ITME_HP = 100, .ITME_HP_UP = 15};
    t.refTB.add(1, tb);
    t.refTB.add(2, tb);
    d.Eq_12_Tb_Bool[1] = d.Eq_12_Tb_Bool[2] = true;
    d.Eq_12_Tb_Lv[2] = 2;
    EXPECT_EQ(db.Get_Plus_Passive_TB_ATK(), 8);
    EXPECT_EQ(db.Get_Plus_Passive_TB_DEF(), 12);
    EXPECT_EQ(db.Get_Plus_Passive_TB_HP(), 230);

    // From here each table gets a different value, so a sum that read the wrong table or column
    // would show up.
    t.refSwordsoul.add(2, {.ITME_DAM_UP = 3});
    d.Eq_13_Soul_Bool[2] = true;
    t.ref15Wing.add(1, {.E_PASSIVE_DAM_UP = 11});
    d.Bool_15_Wing[1] = true;
    t.ref17SwordSoul.add(2, {.S_DAMUP = 13});
    d.Bool_17_SwordSoul[2] = true;
    t.ref14Pet.add(2, {.S_DROPUP = 17});
    d.Eq_14_Pet_Bool[2] = true;
    t.refSkin.add(2, {.S_P_Drop_UP = 19});
    d.Bool_Skin[2] = true;
    EXPECT_EQ(db.Get_Total_Soul_Eq_Dam_Per(), 3);
    EXPECT_EQ(db.Get_Plus_Passive_Wing_DAMUP_PER(), 11);
    EXPECT_EQ(db.Get_Total_Passive_Dam_EgoSword(), 13);
    EXPECT_EQ(db.Get_Total_Passive_get_gold_Pet(), 17);
    EXPECT_EQ(db.Get_Total_Passive_Itemdrop_Skin(), 19);
}

TEST_F(StatsPassives, SelectedItemColumns) {
    GameData& d = rec();
    // 0 means nothing is selected, and the bonuses must then be 0 even though no rows have been
    // added yet.
    d.Equiped_12_Tb = d.Equiped_14_Pet = d.Now_Advanturer = 0;
    d.Equiped_Skin = 0;
    EXPECT_EQ(db.Get_Plus_Passive_TB_DAMUP_PER(), 0);
    EXPECT_EQ(db.Get_Total_Equiped_Damup_Pet(), 0);
    EXPECT_EQ(db.Get_Total_Equiped_Attack_Speed_Skin(), 0);
    EXPECT_EQ(db.Get_Total_Advanturer_Dam_Per_up(), 0);
    EXPECT_EQ(db.Get_Total_Advanturer_Hp_Per_up(), 0);
    EXPECT_EQ(db.Get_Total_Advanturer_Potion_Per_up(), 0);

    // No ownership flag is set in this test: the selection alone decides. Note the columns: the
    // pet's damage comes from S_ASUP and the skin's attack speed from S_A_Damage_UP.
    t.refTB.add(3, {.ITME_DAM_UP = 9});
    t.ref14Pet.add(3, {.S_ASUP = 8});
    t.refSkin.add(3, {.S_A_Damage_UP = 7});
    t.ref16Advanturer.add(3, {.S_DAMUP = 1, .S_HPUP = 2, .S_POTIONUP = 3});
    d.Equiped_12_Tb = d.Equiped_14_Pet = d.Equiped_Skin = d.Now_Advanturer = 3;
    EXPECT_EQ(db.Get_Plus_Passive_TB_DAMUP_PER(), 9);
    EXPECT_EQ(db.Get_Total_Equiped_Damup_Pet(), 8);
    EXPECT_EQ(db.Get_Total_Equiped_Attack_Speed_Skin(), 7);
    EXPECT_EQ(db.Get_Total_Advanturer_Dam_Per_up(), 1);
    EXPECT_EQ(db.Get_Total_Advanturer_Hp_Per_up(), 2);
    EXPECT_EQ(db.Get_Total_Advanturer_Potion_Per_up(), 3);
}

TEST_F(StatsPassives, ConditionDurationsAndNames) {
    const float seconds[10] = {2, 5, 5, 5, 5, 6, 5, 8, 8, 8};
    const char* names[10] = {"L602", "L604", "L603", "L605", "L609", "L612", "L608", "L937", "L616", "L1015"};
    // Buffs and debuffs share one table of durations, so a change to one of them has to keep the
    // other in step.
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(db.Get_Duration_Time_Debuff(c), seconds[c]) << c;
        EXPECT_EQ(db.Get_Duration_Time_Buff(c), seconds[c]) << c;
        EXPECT_EQ(db.Get_String_Sp_Debuff_Condition_Name(c), names[c]) << c;
    }
    // Conditions just outside 0 to 9, and one further out, fall back to 5 seconds with a tick
    // every second instead of failing.
    for (int c : {-1, 10, 19}) {
        EXPECT_EQ(db.Get_Duration_Time_Debuff(c), 5.0f) << c;
        EXPECT_EQ(db.Get_Duration_Time_Buff(c), 5.0f) << c;
        EXPECT_EQ(db.Get_Duration_Dot_Time_Delay(c), 1.0f) << c;
    }
    EXPECT_EQ(db.Get_String_Sp_Debuff_Condition_Name(-1), "L601");
    EXPECT_EQ(db.Get_String_Sp_Debuff_Condition_Name(10), "L601");
}

// The results fit health divided by 100 for fire, 120 for purple, 130 for blood and 150 for green,
// truncated and kept within 10 to 30000. The cases sit where a tick first passes the floor: 11 x
// 100 = 1100, 11 x 120 = 1320, 11 x 130 = 1430 and 11 x 150 = 1650, with 1099 and 1649 one short.
// Negative health also gets the floor.
TEST_F(StatsPassives, TicksOfDamageOverTime) {
    struct Case {
        int health, fire, purple, green, blood;
    } cases[] = {{0, 10, 10, 10, 10},          {1099, 10, 10, 10, 10},       {1100, 11, 10, 10, 10},
                 {1320, 13, 11, 10, 10},       {1430, 14, 11, 10, 11},       {1649, 16, 13, 10, 12},
                 {1650, 16, 13, 11, 12},       {5000000, 30000, 30000, 30000, 30000},
                 {-50, 10, 10, 10, 10},        {2147483647, 30000, 30000, 30000, 30000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.health);
        EXPECT_EQ(db.Get_Sp_Fire_Dot(c.health), c.fire);
        EXPECT_EQ(db.Get_Sp_Poison_Pupple_Dot(c.health), c.purple);
        EXPECT_EQ(db.Get_Sp_Poison_Green_Dot(c.health), c.green);
        EXPECT_EQ(db.Get_Sp_Blood_Dot(c.health), c.blood);
    }
}

// An extra hit is a truncated share of the damage but at least 1, even for 0 or negative damage.
// Electric takes a fifth, so 12 gives 2 and 4 is lifted from 0 to 1; ice takes a tenth and blood a
// twentieth, 10 and 5 out of 100.
TEST_F(StatsPassives, ExtraHits) {
    struct Case {
        int damage, elect, ice, fire, blood;
    } cases[] = {{0, 1, 1, 1, 1},   {4, 1, 1, 1, 1},   {5, 1, 1, 1, 1},     {12, 2, 1, 1, 1},
                 {20, 4, 2, 1, 1},  {100, 20, 10, 6, 5}, {-30, 1, 1, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        EXPECT_EQ(db.Get_Sp_Elect_Damage_Hit(c.damage), c.elect);
        EXPECT_EQ(db.Get_Sp_Ice_Damage_Hit(c.damage), c.ice);
        EXPECT_EQ(db.Get_Sp_Fire_Damage_Hit(c.damage), c.fire);
        EXPECT_EQ(db.Get_Sp_Blood_Damage_Hit(c.damage), c.blood);
    }
}

}  // namespace
}  // namespace stats_test
