// The collection entries: a monster entry enabled with exactly the kills it needs (and the
// pet it owns), its levels' costs, the equipment entries that spend the last copies, the
// material entries with empty slots and their levels' costs, and the hero's totals rising
// after each.
#include <gtest/gtest.h>

#include "character/collections/Collection_Actions.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "support/rules_world.h"

namespace {

using namespace collection_actions;

class CollectionEntries : public test_support::RulesOnTablesInCode {
protected:
    void SetUp() override {
        RulesOnTablesInCode::SetUp();
        db.MAX_MONCL_INDEX = 3;
        db.MAX_EQCL_INDEX = 1;
        db.MAX_EQCL2_INDEX = 1;
        db.MAX_MATCL_INDEX = 2;
        // Monster entry 2: 12 kills of monster 7 (a base of 4 of material 9 a level), HP + 5.
        t.refMonCollect.add(2, {.S_SCO_RARE = 3, .S_SCO_MON_INDEX = 7, .S_SCO_MON_NUM = 12, .S_SCO_MAT_INDEX = 9,
                                .S_SCO_MAT_NUM = 4, .S_SCO_SP_INDEX = SpIndex::Hp, .S_SCO_SP_VALUE = 5});
        t.refEqCollect.add(1, {.S_SCO_EQ1_INDEX = 3, .S_SCO_EQ1_NUM = 2, .S_SCO_EQ2_INDEX = 4, .S_SCO_EQ2_NUM = 1,
                               .S_SCO_EQ3_INDEX = 5, .S_SCO_EQ3_NUM = 1, .S_SCO_EQ4_INDEX = 6, .S_SCO_EQ4_NUM = 1,
                               .S_SCO_SP_INDEX = SpIndex::Hp, .S_SCO_SP_VALUE = 30});
        t.refEq2Collect.add(1, {.S_SCO_EQ1_INDEX = 2, .S_SCO_EQ1_NUM = 1, .S_SCO_EQ2_INDEX = 2, .S_SCO_EQ2_NUM = 1,
                                .S_SCO_EQ3_INDEX = 2, .S_SCO_EQ3_NUM = 1, .S_SCO_EQ4_INDEX = 2, .S_SCO_EQ4_NUM = 1,
                                .S_SCO_SP_INDEX = SpIndex::Dam, .S_SCO_SP_VALUE = 7});
        // Material entry 1: three materials and two empty slots, a cap of 3 levels.
        t.refMatCollect.add(1, {.S_SCO_M1_INDEX = 4, .S_SCO_M2_INDEX = 6, .S_SCO_M3_INDEX = 8, .S_SCO_M1_NUM = 5,
                                .S_SCO_M2_NUM = 1, .S_SCO_M3_NUM = 2, .S_SCO_SP_INDEX = SpIndex::Dam,
                                .S_SCO_SP_VALUE = 2, .S_SCO_MAX_LV = 3});
    }
    Purse purse;
};

// Enabling a monster entry takes exactly its kills: with one fewer nothing happens; with as
// many it is collected, the kills are 0, the pet of the entry's number is owned and the pet
// tab's news is lit. The bonus reaches the hero's health.
TEST_F(CollectionEntries, AMonsterEntryTakesExactlyItsKillsAndOwnsItsPet) {
    GameData& d = rec();
    const int hp_before = db.Get_Total_Hp();
    d.KILL_MON[7] = 11;
    EXPECT_FALSE(Enable_Mon(d, db, purse, 2));
    EXPECT_EQ(d.KILL_MON[7], 11);
    EXPECT_FALSE(d.MONSTER_COLLECTION[2]);
    d.KILL_MON[7] = 12;
    ASSERT_TRUE(Enable_Mon(d, db, purse, 2));
    EXPECT_EQ(d.KILL_MON[7], 0);
    EXPECT_TRUE(d.MONSTER_COLLECTION[2]);
    EXPECT_TRUE(d.Eq_14_Pet_Bool[2]);
    EXPECT_TRUE(d.RedOn_Equipment[EqType::Pet]);
    EXPECT_EQ(db.Get_Total_Hp(), hp_before + 5);
    // Collected once: a second enable finds nothing to do, however many kills are held.
    d.KILL_MON[7] = 100;
    EXPECT_FALSE(Enable_Mon(d, db, purse, 2));
    EXPECT_EQ(d.KILL_MON[7], 100);
    // An entry without a row, or past the family's last, does nothing.
    EXPECT_FALSE(Enable_Mon(d, db, purse, 1));
    EXPECT_FALSE(Enable_Mon(d, db, purse, 4));
}

// A level of a monster entry at level lv costs 12 x (lv + 1) kills and 4 x (lv + 1) of
// material 9, and adds the entry's value again: at level 3 the entry gives 5 x 4 = 20.
TEST_F(CollectionEntries, MonsterLevelsCostMoreEachLevelUpToTen) {
    GameData& d = rec();
    d.MONSTER_COLLECTION[2] = true;
    struct Step {
        int kills, material;
    } steps[] = {{12, 4}, {24, 8}, {36, 12}};
    for (const Step& s : steps) {
        d.KILL_MON[7] = s.kills;
        d.Material_Have[9] = s.material - 1;
        EXPECT_FALSE(Level_Mon(d, db, purse, 2));
        d.Material_Have[9] = s.material;
        ASSERT_TRUE(Level_Mon(d, db, purse, 2));
        EXPECT_EQ(d.KILL_MON[7] + d.Material_Have[9], 0);
    }
    EXPECT_EQ(d.MONSTER_COLLECTION_LV[2], 3);
    EXPECT_EQ(db.Get_Data_Mon_Collection_Data_All()[SpIndex::Hp], 20);
    d.MONSTER_COLLECTION_LV[2] = 10;
    d.KILL_MON[7] = d.Material_Have[9] = 1000000;
    EXPECT_FALSE(Level_Mon(d, db, purse, 2));
    EXPECT_EQ(d.MONSTER_COLLECTION_LV[2], 10);
    // Not collected: no level.
    d.MONSTER_COLLECTION[2] = false;
    d.MONSTER_COLLECTION_LV[2] = 0;
    EXPECT_FALSE(Level_Mon(d, db, purse, 2));
}

// An equipment entry takes the copies of its four items, the last ones too, and leaves the
// items owned; the two entries of one bonus add up with the monster entry's in the totals.
TEST_F(CollectionEntries, EquipmentEntriesSpendTheirCopiesAndAddToTheTotals) {
    GameData& d = rec();
    d.Have_Sword[3] = 2;
    d.Have_Sd[4] = 1;
    d.Have_Ring[5] = 1;
    d.Bool_Sword[3] = true;
    EXPECT_FALSE(Enable_Eq(d, db, 1, false));  // no necklace
    d.Have_Necklace[6] = 1;
    const int hp_before = db.Get_Total_Hp();
    ASSERT_TRUE(Enable_Eq(d, db, 1, false));
    EXPECT_EQ(d.Have_Sword[3] + d.Have_Sd[4] + d.Have_Ring[5] + d.Have_Necklace[6], 0);
    EXPECT_TRUE(d.Bool_Sword[3]);
    EXPECT_TRUE(d.EQ_COLLECTION[1]);
    EXPECT_EQ(db.Get_Total_Hp(), hp_before + 30);
    d.MONSTER_COLLECTION[2] = true;
    EXPECT_EQ(db.Get_Collection_Grant_At(SpIndex::Hp), 35);

    // The second collection reads helmets, armors, belts and shoes.
    d.Have_Helmet[2] = d.Have_Armor[2] = d.Have_Belt[2] = 1;
    EXPECT_FALSE(Enable_Eq(d, db, 1, true));
    d.Have_Shoes[2] = 1;
    ASSERT_TRUE(Enable_Eq(d, db, 1, true));
    EXPECT_TRUE(d.EQ2_COLLECTION[1]);
    EXPECT_EQ(db.GetData_TotalCL_Added_Dam(), 7);
}

// A material entry with two empty slots is collected with the other three materials alone;
// nothing is taken for the empty slots. Its levels cost the collect need x (1 + lv^2): 1, 2
// and 5 times, and none past its cap of 3.
TEST_F(CollectionEntries, MaterialEntriesAndTheirLevels) {
    GameData& d = rec();
    d.Material_Have[0] = 77;
    d.Material_Have[4] = 5;
    d.Material_Have[6] = 1;
    d.Material_Have[8] = 1;
    EXPECT_FALSE(Enable_Mat(d, db, purse, 1));
    d.Material_Have[8] = 2;
    ASSERT_TRUE(Enable_Mat(d, db, purse, 1));
    EXPECT_EQ(d.Material_Have[4] + d.Material_Have[6] + d.Material_Have[8], 0);
    EXPECT_EQ(d.Material_Have[0], 77);
    EXPECT_TRUE(d.MATERIAL_COLLECTION[1]);
    for (int factor : {1, 2, 5}) {
        SCOPED_TRACE(factor);
        d.Material_Have[4] = 5 * factor;
        d.Material_Have[6] = 1 * factor;
        d.Material_Have[8] = 2 * factor - 1;
        EXPECT_FALSE(Level_Mat(d, db, purse, 1));
        d.Material_Have[8] = 2 * factor;
        ASSERT_TRUE(Level_Mat(d, db, purse, 1));
        EXPECT_EQ(d.Material_Have[4] + d.Material_Have[6] + d.Material_Have[8], 0);
    }
    EXPECT_EQ(d.MATERIAL_COLLECTION_LV[1], 3);
    EXPECT_EQ(db.Get_Data_Mat_Collection_Data_All()[SpIndex::Dam], 8);
    d.Material_Have[4] = d.Material_Have[6] = d.Material_Have[8] = 1000;
    EXPECT_FALSE(Level_Mat(d, db, purse, 1));
    EXPECT_EQ(d.MATERIAL_COLLECTION_LV[1], 3);
}

// Needs that the tables get wrong change nothing: a negative count, an index outside the
// record.
TEST_F(CollectionEntries, BrokenNeedsChangeNothing) {
    GameData& d = rec();
    t.refMonCollect.add(3, {.S_SCO_MON_INDEX = 900, .S_SCO_MON_NUM = 0});
    t.refMatCollect.add(2, {.S_SCO_M1_INDEX = 4, .S_SCO_M1_NUM = -3, .S_SCO_MAX_LV = 5});
    d.Material_Have[4] = 10;
    EXPECT_FALSE(Enable_Mon(d, db, purse, 3));
    EXPECT_FALSE(d.MONSTER_COLLECTION[3]);
    EXPECT_FALSE(Enable_Mat(d, db, purse, 2));
    EXPECT_EQ(d.Material_Have[4], 10);
}

}  // namespace
