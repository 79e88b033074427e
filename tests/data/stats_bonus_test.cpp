// Bonus sums by bonus index: worn armour options, charms, artifacts, souls, the wing, runes,
// the shield's resistance and the four collections.
#include <gtest/gtest.h>

#include "support/rules_world.h"

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

// Sums bonuses by bonus index over worn gear, charged items and collections, and checks who counts
// and how far levels raise the value. A source needs a table row and a matching entry in the
// record, which may mean worn, owned or collected, depending on the kind. For charged items and
// collections the tests also set the highest index of the kind on `db`. The per-kind sums are
// checked first, then the joint ones such as Get_All_Eq_Sp_by_Index and the TotalCL getters, and
// at the end the collection texts and badge counts.
class StatsBonus : public StatsTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the rows below are added to the tables it prepares.
        StatsTest::SetUp();
        t.refEq_sp.add(5, {.S_VALUE = 10, .S_VALUE_LVUP = 5});  // option 5: health, 10 + 5 a star
        t.refEq_sp.add(2, {.S_VALUE = 1.5f, .S_VALUE_LVUP = 0.25f});  // option 2: damage percent, 1.5 + 0.25 a star
    }
};

TEST_F(StatsBonus, BothSlotsOfOnePieceCount) {
    GameData& d = rec();
    d.Equiped_Helmet = 1;
    d.Ele_1_Helmet[1] = 5;
    d.Ele_1_Helmet_Rare[1] = 2;  // 20
    d.Ele_2_Helmet[1] = 5;
    d.Ele_2_Helmet_Rare[1] = 4;  // 30
    // 10 + 5 x 2 from the first slot and 10 + 5 x 4 from the second. The same option in both slots
    // adds up; neither replaces the other.
    EXPECT_EQ(db.Get_Data_Sp_EQ_3_by_index(5), 50.0f);
    EXPECT_EQ(db.Get_Data_Sp_EQ_3_by_index(2), 0.0f);
    // The necklace adds its own slot; unworn pieces of other keys add nothing.
    t.ref9Necklace.add(2, Ref9Necklace{});
    d.Equiped_Necklace = 2;
    d.Ele_2_Necklace[2] = 2;
    d.Ele_2_Necklace_Rare[2] = 3;  // 2.25
    // Key 1 carries option 2 at star 5, worth 2.75, but key 2 is worn. If it leaked in, the sum
    // below would be 5 and not 2.25.
    d.Ele_1_Necklace[1] = 2;
    d.Ele_1_Necklace_Rare[1] = 5;
    EXPECT_EQ(db.Get_All_Eq_Sp_by_Index(5), 50.0f);
    EXPECT_EQ(db.Get_All_Eq_Sp_by_Index(2), 2.25f);
}

// The values sit in different decimal places, from tens for charms to hundred thousands for the
// wing, so a wrong total shows which kind was miscounted.
TEST_F(StatsBonus, ChargedItemsCountByTheirOwnRule) {
    // These bounds match the highest key added below for charms, artifacts, souls and runes.
    db.MAX_INDEX_EQ[8] = 3;
    db.MAX_INDEX_EQ[11] = 2;
    db.MAX_INDEX_EQ[13] = 2;
    db.MAX_INDEX_EQ[18] = 2;
    GameData& d = rec();
    // Charms: equipped ones only, both options.
    for (int k = 1; k <= 3; ++k) {
        t.refBook.add(k, {.E_SP1_INDEX = 1, .E_SP1_VALUE = k, .E_SP2_INDEX = 1, .E_SP2_VALUE = 10 * k});
    }
    d.Bool_Charm[1] = d.Bool_Charm[2] = d.Bool_Charm[3] = true;
    d.Equiped_Charm[2] = true;
    // Charm 2 gives 2 + 20. Counting the owned ones too would give 66.
    EXPECT_EQ(db.Get_Total_Book_Passive(1), 22);
    // Artifacts: owned ones; the first value rises with the level, the second does not.
    const Ref11Artipact a{.ITME_SP_1_INDEX = 1, .ITME_SP_1_VAL = 4, .ITME_SP_2_INDEX = 1, .ITME_SP_2_VAL = 100};
    t.ref11Artipact.add(1, a);
    t.ref11Artipact.add(2, a);
    d.Eq_11_Artipact_Bool[1] = true;
    d.Eq_11_Artipact_Plus[1] = 3;
    d.Eq_11_Artipact_Plus[2] = 5;  // not owned
    // (4 + 3) + 100. The second artifact has a level but is not owned; counted, it would add
    // another 109.
    EXPECT_EQ(db.Get_Data_11_Artipact_ab_by_index(1), 107);
    // Souls: owned ones, selected or not.
    const RefSwordsoul s{.ITME_SP_1_INDEX = 1, .ITME_SP_1_VAL = 1000, .ITME_SP_2_INDEX = 3, .ITME_SP_2_VAL = 7};
    t.refSwordsoul.add(1, s);
    t.refSwordsoul.add(2, s);
    d.Eq_13_Soul_Bool[2] = true;
    // Two rows carry the value but one soul is owned, so it counts once.
    EXPECT_EQ(db.Get_Data_13_Soul_ab_by_index(1), 1000);
    EXPECT_EQ(db.Get_Data_13_Soul_ab_by_index(3), 7);
    // Runes: the value once at level 0, three times at level 2.
    const Ref18Rune r{.S_SP_1_INDEX = 1, .S_SP_1_VALUE = 10000};
    t.ref18Rune.add(1, r);
    t.ref18Rune.add(2, r);
    d.Eq_18_Bool[1] = d.Eq_18_Bool[2] = true;
    d.Eq_18_Lv[2] = 2;
    // 10000 x (1 + 0) + 10000 x (1 + 2).
    EXPECT_EQ(db.Get_Data_18_Rune_ab_by_index(1), 40000);
    // The wing: the worn one only.
    t.ref15Wing.add(1, {.E_SP1_INDEX = 1, .E_SP1_VALUE = 100000, .E_SP2_INDEX = 1, .E_SP2_VALUE = 200000});
    EXPECT_EQ(db.Get_Data_15_Wing_ab_by_index(1), 0);
    d.Bool_15_Wing[1] = true;
    EXPECT_EQ(db.Get_Data_15_Wing_ab_by_index(1), 0) << "owned is not worn";
    d.Equiped_15_Wing = 1;
    EXPECT_EQ(db.Get_Data_15_Wing_ab_by_index(1), 300000);

    // The sum is 341129, small enough for a float to hold exactly, so the equality check is sound.
    EXPECT_EQ(db.Get_All_Eq_Sp_by_Index(1), 22.0f + 107 + 1000 + 40000 + 300000);
}

TEST_F(StatsBonus, ShieldResistance) {
    GameData& d = rec();
    d.Ele_1_Sd[1] = 3;
    d.Ele_1_Sd_Rare[1] = 4;
    // An unused slot carries condition 0, so a query for 0 does match it. The result stays 0
    // because the star is 0 too.
    d.Ele_2_Sd[1] = 0;  // an empty slot: condition 0 at star 0
    d.Ele_2_Sd_Rare[1] = 0;
    EXPECT_EQ(db.Get_Data_Sp_EQ_Shield_2_by_index(3), 20.0f);
    EXPECT_EQ(db.Get_Data_Sp_EQ_Shield_2_by_index(0), 0.0f);
    EXPECT_EQ(db.Get_Total_Regist_Div(3), 20.0f);
    d.Ele_2_Sd[1] = 3;
    d.Ele_2_Sd_Rare[1] = 2;
    // 5 a star over both slots: 5 x 4 + 5 x 2.
    EXPECT_EQ(db.Get_Data_Sp_EQ_Shield_2_by_index(3), 30.0f);
    // The slots of key 1 stay filled, so the zeros below prove that no shield worn means no
    // resistance.
    d.Equiped_Sd = 0;
    for (int c = 0; c < 10; ++c) EXPECT_EQ(db.Get_Data_Sp_EQ_Shield_2_by_index(c), 0.0f) << c;
}

TEST_F(StatsBonus, CollectionsAddUpAcrossFamilies) {
    db.MAX_MONCL_INDEX = 2;
    db.MAX_EQCL_INDEX = 1;
    db.MAX_EQCL2_INDEX = 1;
    db.MAX_MATCL_INDEX = 1;
    const RefMonCollect m{.S_SCO_SP_INDEX = 5, .S_SCO_SP_VALUE = 5};
    t.refMonCollect.add(1, m);
    t.refMonCollect.add(2, m);
    t.refEqCollect.add(1, {.S_SCO_SP_INDEX = 5, .S_SCO_SP_VALUE = 100});
    t.refEq2Collect.add(1, {.S_SCO_SP_INDEX = 21, .S_SCO_SP_VALUE = 3});
    t.refMatCollect.add(1, {.S_SCO_SP_INDEX = 5, .S_SCO_SP_VALUE = 1000, .S_SCO_MAX_LV = 7});

    // The rows are in place and within the bounds, so this proves that a row without its collected
    // flag adds nothing.
    for (int i = 0; i < 30; ++i) EXPECT_EQ(db.Get_Total_CL_by_Index(i), 0) << "nothing collected yet, index " << i;

    GameData& d = rec();
    d.MONSTER_COLLECTION[1] = d.MONSTER_COLLECTION[2] = true;
    d.MONSTER_COLLECTION_LV[1] = 3;  // 5 x (1 + 3)
    d.EQ_COLLECTION[1] = true;       // no level factor
    d.EQ2_COLLECTION[1] = true;
    d.MATERIAL_COLLECTION[1] = true;
    d.MATERIAL_COLLECTION_LV[1] = 2;  // 1000 x 3
    // The first entry gives 5 x (1 + 3) = 20 and the second, at level 0, gives 5.
    EXPECT_EQ(db.Get_Data_Mon_Collection_Data_All()[5], 25);
    EXPECT_EQ(db.Get_Data_Eq_Collection_Data_All()[5], 100);
    EXPECT_EQ(db.Get_Data_Mat_Collection_Data_All()[5], 3000);
    // Health is index 5 and sums three families: 25 + 100 + 3000. The strength bonus below comes
    // from the second equipment family alone.
    EXPECT_EQ(db.GetData_TotalCL_Added_Hp(), 3125);
    EXPECT_EQ(db.GetData_TotalCL_Added_Str(), 3);
    EXPECT_EQ(db.GetData_TotalCL_Added_Dam(), 0);
    EXPECT_EQ(db.Check_Mon_Collection_Now_On(), 2);
    EXPECT_EQ(db.Check_Eq2_Collection_Have(1), 1);
    // Key 2 lies past the material bound of 1 and reads as not collected.
    EXPECT_EQ(db.Check_Mat_Collection_Have(2), 0);
    EXPECT_EQ(db.Get_Max_Lv_MatCL(0), 7);
    EXPECT_EQ(db.Get_Max_Lv_MonCL(4), 10);
    EXPECT_EQ(db.Get_Data_Need_Material_MatCL_upgrade(4, 3), 40);
    EXPECT_EQ(db.Get_Data_Need_Monster_MonCL_upgrade(4, 3), 16);
}

TEST_F(StatsBonus, CollectionTextsAndBadges) {
    using Parts = std::array<std::string, 3>;
    EXPECT_EQ(db.Get_String_Mon_Collection_Text(0), (Parts{"", "", ""}));
    EXPECT_EQ(db.Get_String_Eq_Collection_Text(6), (Parts{"L528", "+", "%"}));
    // A next step of 0 drops the bracket; a positive one, as below, is shown in colour before the
    // unit.
    EXPECT_EQ(db.Get_String_Mon_Collection_Data(5, 20, 0), "L528 +20");
    EXPECT_EQ(db.Get_String_Mat_Collection_Data(6, 4, 8), "L528 +4([99ff00]+8[-])%");
    EXPECT_EQ(db.Get_String_Collection_Data(21, 3), "L870 +3");
    // Index 0 has no name or sign, but the space between name and number stays.
    EXPECT_EQ(db.Get_String_Eq2_Collection_Data(0, 3), " 3");

    db.MAX_MONCL_INDEX = 2;
    db.MAX_EQCL_INDEX = 1;
    db.MAX_EQCL2_INDEX = 0;
    db.MAX_MATCL_INDEX = 1;
    // Both entries ask for the same 10 kills, so the collected flag set below is what tells them
    // apart.
    const RefMonCollect m{.S_SCO_RARE = 3, .S_SCO_MON_INDEX = 7, .S_SCO_MON_NUM = 10};
    t.refMonCollect.add(1, m);
    t.refMonCollect.add(2, m);
    t.refEqCollect.add(1, {.S_SCO_RARE = 2, .S_SCO_EQ1_INDEX = 1, .S_SCO_EQ1_NUM = 2, .S_SCO_EQ2_INDEX = 2, .S_SCO_EQ2_NUM = 1});
    t.refMatCollect.add(1, {.S_SCO_RARE = 1, .S_SCO_M1_INDEX = 4, .S_SCO_M2_INDEX = 6, .S_SCO_M3_INDEX = 8, .S_SCO_M1_NUM = 5, .S_SCO_M2_NUM = 1, .S_SCO_M3_NUM = 2});  // two empty slots: index 0, need 0
    GameData& d = rec();
    d.KILL_MON[7] = 10;
    d.MONSTER_COLLECTION[2] = true;  // collected entries do not count
    // 10 kills meet the need exactly, and 9 below do not. Without the collected flag on entry 2
    // the count would be 2.
    EXPECT_EQ(db.Check_Red_On_MonCL_Numb(3), 1);
    EXPECT_EQ(db.Check_Red_On_MonCL_Numb(2), 0);
    d.KILL_MON[7] = 9;
    EXPECT_EQ(db.Check_Red_On_MonCL_Numb(3), 0);
    d.Have_Sword[1] = 2;
    // The swords alone do not suffice; the second piece, a shield, is still missing.
    EXPECT_EQ(db.Check_Red_On_EqCL_Numb(2), 0);
    d.Have_Sd[2] = 1;
    EXPECT_EQ(db.Check_Red_On_EqCL_Numb(2), 1);
    // With a bound of 0 this family has no entries to visit.
    EXPECT_EQ(db.Check_Red_On_Eq2CL_Numb(2), 0);
    d.Material_Have[4] = 5;
    d.Material_Have[6] = 1;
    EXPECT_EQ(db.Check_Red_On_MatCL_Numb(1), 0);
    d.Material_Have[8] = 2;
    // The badge needs the three materials together. The two empty slots need 0 and must not block
    // it.
    EXPECT_EQ(db.Check_Red_On_MatCL_Numb(1), 1);
}

}  // namespace
}  // namespace stats_test
