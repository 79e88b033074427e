// Hero totals from the record: attack, critical hits, evasion, block, hit, and the gold,
// drop and experience bonuses with and without the events.
#include <gtest/gtest.h>

#include "support/rules_world.h"

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

// Each test builds its totals from table rows and record fields it sets itself. Bonuses given
// through collection_bonus stay for the rest of the test and add up, so a later call changes the
// running sum instead of replacing it.
class StatsTotals : public StatsTest {
protected:
    // A collection bonus at a bonus index, through one entry of the first equipment
    // collection per index.
    void collection_bonus(int sp_index, int value) {
        // Counting up before use makes the first key 1 and gives each call a key of its own. Two
        // calls for the same bonus index therefore sum: 110 and then -125 at index 7 leave -15.
        const int key = ++collection_keys_;
        // The highest collection index, the table row and the owned mark in the record all move to
        // the new key together.
        db.MAX_EQCL_INDEX = key;
        t.refEqCollect.add(key, {.S_SCO_SP_INDEX = sp_index, .S_SCO_SP_VALUE = value});
        rec().EQ_COLLECTION[static_cast<size_t>(key)] = true;
    }

private:
    int collection_keys_ = 0;
};

// The event adds the base once more on top of the percent, and the result is truncated. 50% of 1
// is 1.5, paid as 1, and with the event 2.5, paid as 2. A sum past the int range stops at
// 2147483647: 2000000000 with 50% would be 3000000000.
TEST_F(StatsTotals, GoldWithAndWithoutTheEvent) {
    struct Case {
        int percent, base;
        bool event;
        int gold;
    } cases[] = {{50, 1, false, 1},    {50, 1, true, 2},      {10, 10, false, 11},   {10, 10, true, 21},
                 {50, 100, true, 250}, {50, 100, false, 150}, {0, 100, false, 100},  {99, 1, false, 1},
                 {100, 1, false, 2},   {50, 2000000000, false, 2147483647},         {50, 2000000000, true, 2147483647}};
    int current = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << "% of " << c.base << (c.event ? " with event" : ""));
        // Rows with the same percent as the row before need no new bonus.
        if (c.percent != current) {
            // Bonuses add up, so only the difference goes in: moving from 50 to 10 adds -40.
            collection_bonus(10, c.percent - current);
            current = c.percent;
        }
        // Set on every pass, so the event of one case does not carry into the next.
        events.ON_Event_Gold2x = c.event;
        EXPECT_EQ(db.Get_Total_Drop_Gold_Plus_Persent(), c.percent);
        EXPECT_EQ(db.Get_Plus_Value_Drop_Gold_Total(c.base), c.gold);
    }
}

// Both totals follow the gold rule: percent and event each add to the base, and the event does not
// multiply the percent. 20% on 10 drops gives 12, and 22 with the event; 30% on 10 experience
// gives 13, and 23 with it.
TEST_F(StatsTotals, DropsAndExperienceWithAndWithoutTheirEvents) {
    collection_bonus(11, 20);
    EXPECT_EQ(db.Get_Plus_Value_Drop_Item_Total(10.0f), 12.0f);
    events.ON_Event_Drop2x = true;
    EXPECT_EQ(db.Get_Plus_Value_Drop_Item_Total(10.0f), 22.0f);
    events.ON_Event_Gold2x = true;  // other events leave experience alone
    collection_bonus(25, 30);
    EXPECT_EQ(db.Get_Total_Exp_Up_Persent(), 30);
    EXPECT_EQ(db.Get_Plus_Value_Exp_Up_Total(10), 13);
    EXPECT_EQ(db.Get_Plus_Value_Exp_Up_Total(3), 3) << "0.9 of a point truncates away";
    events.ON_Event_Exp2x = true;
    EXPECT_EQ(db.Get_Plus_Value_Exp_Up_Total(10), 23);
    // The three event flags are still on here, so falling back to 13 and 12 shows that the totals
    // tolerate a null instance.
    Event_Main::instance = nullptr;  // no event object: no event runs
    EXPECT_EQ(db.Get_Plus_Value_Exp_Up_Total(10), 13);
    EXPECT_EQ(db.Get_Plus_Value_Drop_Item_Total(10.0f), 12.0f);
}

// With no weapon worn the attack reads weapon 1's row and key 0's levels are not used.
TEST_F(StatsTotals, AttackFromStrengthRowsAndWeapon) {
    t.refWeapon.add(2, {.WP_DAMAGE = 150, .WP_DAMAGE_by_Lv = 7});
    GameData& d = rec();
    d.Equiped_Sword = 2;
    d.Upgrade_Sword[2] = 3;
    d.LV_Ability[1] = 10;  // STR 10: damage 20
    d.LV_Ability[11] = 4;
    d.LV_Ability[21] = 5;
    d.LV_Ability[31] = 6;
    collection_bonus(1, 5);
    // 20 from strength, 4 + 5 + 6 from rows 11, 21 and 31, and 5 from the collection.
    EXPECT_EQ(db.Get_Total_Player_Default_Damage(), 40);
    // The first term is 7 per upgrade level times 3 levels; the second is the default damage of 40
    // taken at WP_DAMAGE 150 percent.
    EXPECT_EQ(db.Get_Total_Damage(), 21 + 60);
    EXPECT_EQ(db.Get_Data_Wp_by_Plus(2, 3, 99), 21);

    d.Equiped_Sword = 0;
    EXPECT_EQ(db.Get_Total_Damage(), 0) << "weapon 1's empty row: no damage column";
}

TEST_F(StatsTotals, PercentsCrossWiredOnPurpose) {
    GameData& d = rec();
    t.refRing.add(2, {.E_ATTACK_SPEED = 9});  // feeds the damage percent
    d.Equiped_Ring = 2;
    t.refSkin.add(2, {.S_A_Damage_UP = 4});  // feeds the attack speed
    d.Equiped_Skin = 2;
    d.LV_Ability[5] = 3;  // STR2: damage percent 6, critical damage 6
    // 9 from the ring and 6 from STR2.
    EXPECT_EQ(db.Get_Total_Added_Persent_Damage(), 15);
    EXPECT_EQ(db.Get_Total_Plus_Persent_Damage(), 15);
    EXPECT_EQ(db.Get_Total_Plus_Attack_Speed(), 4);
    EXPECT_EQ(db.Get_Toal_Plus_Attack_Speed_float(), 4.0f * 0.01f + 1.0f);

    // Rows 13 and 24 feed the critical chance, rows 10 and 23 the critical damage.
    d.LV_Ability[13] = 10;
    d.LV_Ability[24] = 10;
    d.LV_Ability[10] = 10;
    d.LV_Ability[23] = 10;
    // The sums are compared exactly as floats, so the expected expressions spell out the additions
    // in a fixed order; regrouping the terms could change the last bit.
    EXPECT_EQ(db.Get_Total_Critical_Persent_Plus(), (0.1f * 10 + 0.2f * 10) + 0.0f);
    // The chance totals start from a base of 5 and the damage totals from 50. The magic totals
    // below stay at those bases, so none of the rows set here reaches them.
    EXPECT_EQ(db.Get_Total_Critical_Persent(), db.Get_Total_Critical_Persent_Plus() + 5.0f);
    EXPECT_EQ(db.Get_Total_Critical_Damage_Plus(), ((0.0f + 0.01f * 10) + 0.1f * 10) + 6.0f);
    EXPECT_EQ(db.Get_Total_Critical_Damage(), db.Get_Total_Critical_Damage_Plus() + 50.0f);
    EXPECT_EQ(db.Get_Total_Magic_Critical_Persent(), 5.0f);
    EXPECT_EQ(db.Get_Total_Magic_Critical_Damage(), 50.0f);
}

TEST_F(StatsTotals, EvasionBlockHitAndSpeeds) {
    GameData& d = rec();
    collection_bonus(7, 110);  // DEX 0 gives 5: 115
    // The total is capped at 95, while the plus value below stays uncapped and leaves out the 5
    // from DEX.
    EXPECT_EQ(db.Get_Total_Miss(), 95);
    EXPECT_EQ(db.Get_Total_Plus_Miss(), 110);
    collection_bonus(7, -125);  // -10
    // 110 - 125 + 5: there is no floor at zero.
    EXPECT_EQ(db.Get_Total_Miss(), -10);

    t.refShield.add(2, {.E_BLOCK = 90});
    d.Equiped_Sd = 2;
    // Blocking is capped at 75, so the shield's 90 is cut.
    EXPECT_EQ(db.Get_Total_Blocking(), 75.0f);
    d.Equiped_Sd = 0;
    EXPECT_EQ(db.Get_Total_Blocking(), 0.0f);

    d.Upgrade_Sword[1] = 6;
    d.LV_Ability[2] = 3;   // DEX 3: hit 11.5, truncated 11
    d.LV_Ability[32] = 5;  // 1
    // 17 is the truncated 11 from DEX plus the 6 upgrades of sword 1, and row 32 adds 0.2 for each
    // of its 5 levels.
    EXPECT_EQ(db.Get_Total_Hit_Success(), 0.0f + (0.2f * 5 + 17.0f) + 0.0f);
    d.LV_Ability[3] = 5;  // INT 5: magic hit 12.5 -> 12, skill charge 2.5 -> 2
    d.LV_Ability[28] = 4;
    EXPECT_EQ(db.Get_Total_Magic_Hit_Success(), 12.0f);
    // 2 from INT after truncation and 4 from row 28.
    EXPECT_EQ(db.Get_Total_Skill_Speed(), 6);
    EXPECT_EQ(db.Get_Total_Regist(), 5.0f);
    EXPECT_EQ(db.Get_Total_Natural_Heal(), 1);
    EXPECT_EQ(db.Get_Total_Double_Persent(), 0.0f);
    EXPECT_EQ(db.Get_Total_Move_Speed(), 10.0f);
    EXPECT_EQ(db.Get_Total_Range(true), 6.0f);
}

TEST_F(StatsTotals, DefenceAndHealth) {
    GameData& d = rec();
    t.refShield.add(2, {.E_RARE = 2, .E_DEF = 10, .E_DEF_by_Lv = 8});
    d.Equiped_Sd = 2;
    d.Upgrade_Sd[2] = 5;  // 40 worn
    db.MAX_INDEX_EQ[2] = 2;
    d.Bool_Sd[2] = true;  // passive 7
    d.LV_Ability[14] = 3;
    // 40 worn, 7 passive and 3 from row 14. The shield's E_DEF of 10 is not in this sum; it is the
    // percent checked next, which lifts 50 to 55.
    EXPECT_EQ(db.Get_Total_Plus_Def(), 50);
    EXPECT_EQ(db.Get_Total_Defense_Plus_Persent(), 10);
    EXPECT_EQ(db.Get_Total_Defense(), 55);
    d.Equiped_Sd = 0;
    // The passive 7 depends on owning the shield, not on wearing it, so it stays with the 3 from
    // row 14.
    EXPECT_EQ(db.Get_Total_Plus_Def(), 10) << "no worn shield: no shield term";
    EXPECT_EQ(db.Get_Total_Defense_Plus_Persent(), 0);

    d.playerLevel = 2;
    d.LV_Ability[4] = 1;   // VIT 1: 250 + 25
    d.LV_Ability[12] = 2;  // 10
    d.LV_Ability[29] = 1;  // 20
    t.refHelmet.add(2, {.E_HP = 6});
    d.Equiped_Helmet = 2;
    EXPECT_EQ(db.Get_Total_Plus_Hp(), 30);
    // 275 + 30. The helmet's 6 percent is reported separately and not applied here, or the total
    // would be 323.
    EXPECT_EQ(db.Get_Total_Hp(), 305);
    EXPECT_EQ(db.Get_Total_Plus_Persent_Hp(), 6);
}

}  // namespace
}  // namespace stats_test
