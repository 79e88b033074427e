// Every figure of one hero, from a fixture record over the small table set in
// tests/fixtures/stats, against values worked out by hand.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/data_manager.h"
#include "data/globals/event_main.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "economy/stat_point_totals.h"
#include "platform/engine/engine.h"
#include "support/world.h"

namespace {

class HeroSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // The save-record owner appears on first use, as in a scene without one.
        ASSERT_NE(DataManager::Instance(), nullptr);
        world_.set_asset_root(EH_TEST_FIXTURE_DIR);
        std::string error;
        ASSERT_TRUE(tables_.Apply_Settings(eh::Assets::read_json("stats/tables.json"), error)) << error;
        ASSERT_TRUE(tables_.Initialize()) << tables_.load_error->message();
        DataTableManager::Instance = &tables_;
        const nlohmann::json caps = {
            {"MAX_INDEX_EQ", {0, 2, 2, 2, 2, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0}},
            {"MAX_MONCL_INDEX", 2}, {"MAX_EQCL_INDEX", 1}, {"MAX_EQCL2_INDEX", 1}, {"MAX_MATCL_INDEX", 1}};
        ASSERT_TRUE(db_.Apply_Caps(caps, error)) << error;
        DataManager::Instance()->gameData = Fixture_Record();
        events_.ON_Event_Gold2x = true;
        Event_Main::instance = &events_;
    }
    void TearDown() override {
        Event_Main::instance = nullptr;
        DataTableManager::Instance = nullptr;
    }

    // The hero: level 10, wearing sword 2, shield 2, helmet 2, armor 1, ring 2, belt 1,
    // shoes 1, necklace 2, skin 2, wing 2, Tb 2, pet 1, adventurer 2.
    static GameData Fixture_Record() {
        GameData d;
        d.playerLevel = 10;
        d.Equiped_Sword = 2;
        d.Bool_Sword[1] = d.Bool_Sword[2] = true;
        d.Upgrade_Sword[1] = 2;
        d.Upgrade_Sword[2] = 4;
        d.Equiped_Sd = 2;
        d.Bool_Sd[2] = true;
        d.Upgrade_Sd[2] = 5;
        d.Ele_1_Sd[2] = 3;  // shock, star 4
        d.Ele_1_Sd_Rare[2] = 4;
        d.Equiped_Helmet = 2;
        d.Bool_Helmet[1] = d.Bool_Helmet[2] = true;
        d.Upgrade_Helmet[2] = 1;
        d.Ele_1_Helmet[2] = 5;  // health at star 2: 10 + 5 x 2 = 20
        d.Ele_1_Helmet_Rare[2] = 2;
        d.Ele_2_Helmet[2] = 5;  // health at star 3: 25
        d.Ele_2_Helmet_Rare[2] = 3;
        d.Equiped_Armor = 1;
        d.Bool_Armor[1] = true;
        d.Ele_1_Armor[1] = 2;  // damage percent at star 4: 1 + 0.5 x 4 = 3
        d.Ele_1_Armor_Rare[1] = 4;
        d.Equiped_Ring = 2;
        d.Bool_Ring[2] = true;
        d.Upgrade_Ring[2] = 2;
        d.Ele_1_Ring[2] = 7;  // miss at star 2: 1.5 + 0.25 x 2 = 2
        d.Ele_1_Ring_Rare[2] = 2;
        d.Equiped_Belt = 1;
        d.Equiped_Shoes = 1;
        d.Bool_Shoes[1] = true;
        d.Equiped_Necklace = 2;
        d.Bool_Necklace[2] = true;
        d.Ele_2_Necklace[2] = 19;  // critical damage at star 5: 2 + 1 x 5 = 7
        d.Ele_2_Necklace_Rare[2] = 5;
        d.Bool_Charm[1] = d.Bool_Charm[2] = d.Bool_Charm[3] = true;
        d.Equiped_Charm[1] = d.Equiped_Charm[2] = true;
        d.Equiped_Skin = 2;
        d.Bool_Skin[1] = d.Bool_Skin[2] = true;
        d.Eq_11_Artipact_Bool[1] = true;
        d.Eq_11_Artipact_Plus[1] = 2;
        d.Eq_11_Artipact_Plus[2] = 5;  // not owned
        d.Eq_12_Tb_Bool[1] = d.Eq_12_Tb_Bool[2] = true;
        d.Eq_12_Tb_Lv[1] = 3;
        d.Equiped_12_Tb = 2;
        d.Eq_13_Soul_Bool[1] = d.Eq_13_Soul_Bool[2] = true;
        d.Eq_14_Pet_Bool[1] = true;
        d.Equiped_14_Pet = 1;
        d.Bool_15_Wing[1] = d.Bool_15_Wing[2] = true;
        d.Equiped_15_Wing = 2;
        d.Now_Advanturer = 2;
        d.Bool_17_SwordSoul[2] = true;
        d.Eq_18_Bool[1] = d.Eq_18_Bool[2] = true;
        d.Eq_18_Lv[1] = 1;
        d.MONSTER_COLLECTION[1] = d.MONSTER_COLLECTION[2] = true;
        d.MONSTER_COLLECTION_LV[1] = 2;
        d.EQ_COLLECTION[1] = true;
        d.EQ2_COLLECTION[1] = true;
        d.MATERIAL_COLLECTION[1] = true;
        d.MATERIAL_COLLECTION_LV[1] = 1;
        const std::pair<int, int> rows[] = {{1, 10}, {2, 4},  {3, 6},  {4, 8},  {5, 2},  {10, 5}, {11, 3}, {12, 4},
                                            {13, 10}, {14, 2}, {15, 2}, {17, 1}, {21, 1}, {22, 5}, {23, 3}, {24, 5},
                                            {26, 2},  {27, 1}, {28, 2}, {29, 1}, {31, 2}, {32, 5}, {33, 5}, {34, 5}};
        for (auto [row, level] : rows) d.LV_Ability[static_cast<size_t>(row)] = level;
        d.Skill_Lv[1] = 2;
        d.Skill_Lv[2] = 1;
        d.Skill_Lv_Stone[1] = 3;
        d.Skill_Lv_Stone[3] = 1;
        d.Skill_Rare[1] = 2;
        d.Skill_Rare[2] = 4;
        d.Skill_Rare[3] = 1;
        d.Potion_Lv = {2, 4, 1, 3, 0};
        d.Potion_Rare = {1, 2, 3, 4, 1};
        d.Material_Have[63] = 3;
        return d;
    }

    test_support::World world_;
    DataBaseScript db_;
    DataTableManager tables_;
    Event_Main events_;
};

// Item bonus by index (worn options, equipped charms 1 and 2, owned artifact 1 at level 2,
// souls 1 and 2, worn wing 2, runes 1 at level 1 and 2 at level 0):
//   1: charm 1 5                         = 5
//   2: armor 3 + wing 1                  = 4
//   3: artifact 4 + level 2              = 6
//   5: helmet 20 + 25, charm 1 50        = 95
//   6: wing 4; 7: ring 2; 8: soul 1 2; 9: rune 1 2 x 2 = 4; 10: artifact 5; 13: rune 2 5;
//   18: charm 2 2; 19: necklace 7; 21: soul 1 3; 24: soul 2 2
// Collection bonus: monster 1 2 x (1 + 2) = 6 at 1, monster 2 3 at 11, equipment 6 at 3,
// equipment 2 10 at 25, material 4 x (1 + 1) = 8 at 12.
TEST_F(HeroSheet, BonusSums) {
    const std::pair<int, float> item[] = {{1, 5},  {2, 4},  {3, 6},  {4, 0},  {5, 95}, {6, 4},  {7, 2},
                                          {8, 2},  {9, 4},  {10, 5}, {11, 0}, {13, 5}, {18, 2}, {19, 7},
                                          {21, 3}, {24, 2}, {25, 0}};
    for (auto [i, v] : item) EXPECT_EQ(db_.Get_All_Eq_Sp_by_Index(i), v) << "item bonus " << i;
    const std::pair<int, int> collections[] = {{1, 6}, {3, 6}, {11, 3}, {12, 8}, {25, 10}, {5, 0}, {21, 0}};
    for (auto [i, v] : collections) EXPECT_EQ(db_.Get_Total_CL_by_Index(i), v) << "collection bonus " << i;
    EXPECT_EQ(db_.Get_Total_Regist_Div(3), 20.0f);  // 5 x star 4
    EXPECT_EQ(db_.Get_Total_Regist_Div(0), 0.0f);
}

// STR 10 + soul 3 = 13; DEX 4; INT 6; VIT 8 + soul 2 = 10; STR2 2.
TEST_F(HeroSheet, StatsAndPassives) {
    EXPECT_EQ(db_.Get_Total_Str(), 13);
    EXPECT_EQ(db_.Get_Total_Dex(), 4);
    EXPECT_EQ(db_.Get_Total_Int(), 6);
    EXPECT_EQ(db_.Get_Total_Vit(), 10);
    EXPECT_EQ(db_.Get_Total_Str_2(), 2);
    EXPECT_EQ(db_.Get_String_Total_Str_View(), "10([99FF66]+3[-])");
    // Swords 1 (rarity 1, level 2): 3, and 2 (rarity 3, level 4): 15.
    EXPECT_EQ(db_.Get_Total_Passive_Damage_Weapon(), 18.0f);
    // Shield 2: rarity 2 + level 5.
    EXPECT_EQ(db_.Get_Total_Passive_Def_Sd(), 7);
    // Helmets 1 x 10 + 2 x 11, armor 10, ring 2 x 12, shoes 10, necklace 2 x 10.
    EXPECT_EQ(db_.Get_Total_Passive_Hp_Equipments(), 96);
    // Tb 1 at level 3: 20 + 5 x 3; Tb 2: 10.
    EXPECT_EQ(db_.Get_Plus_Passive_TB_HP(), 45);
}

// Attack: STR 13 gives 23; + item 5 + collection 6 + rows 11, 21, 31 (3, 1, 2) + Tb 3 + 1 = 44.
// Sword 2 at upgrade 4: 4 x 10 + 44 x 120 / 100 = 40 + 52 = 92.
// Damage percent: item 4 + swords 18 + ring 6 + pet 3 + Tb 6 + souls 3 + wings 5 +
// adventurer 5 + sword soul 6 + STR2 4 = 60. Attack speed: necklace 5 + skin 7 = 12.
TEST_F(HeroSheet, AttackAndCriticals) {
    EXPECT_EQ(db_.Get_Total_Player_Default_Damage(), 44);
    EXPECT_EQ(db_.Get_Total_Damage(), 92);
    EXPECT_EQ(db_.Get_Total_Added_Persent_Damage(), 60);
    EXPECT_EQ(db_.Get_Total_Plus_Attack_Speed(), 12);
    EXPECT_EQ(db_.Get_Total_Double_Persent(), 0.1f * 5);
    // Chance: item 2 + row 13 (1) + row 24 (1) = 4, + 5. Damage: item 7 + row 10 (0.05) +
    // row 23 (0.3) + STR2 4 = 11.35, + 50.
    EXPECT_EQ(db_.Get_Total_Critical_Persent(), 9.0f);
    EXPECT_FLOAT_EQ(db_.Get_Total_Critical_Damage_Plus(), 11.35f);
    EXPECT_FLOAT_EQ(db_.Get_Total_Critical_Damage(), 61.35f);
}

// Defence: shield 3 x 5 = 15 + shield passive 7 + item 6 + collection 6 + row 14 (2) +
// Tb 4 + 1 = 41; percent 10 (shield 2); 41 + 41 x 10 / 100 = 45.
// Health: item 95 + row 12 (20) + passives 96 + Tb 45 + row 29 (20) = 276; VIT 10 at
// level 10: 25 x 10 + 200 + 25 x 10 = 700; 976. Percent: item 4 + helmet 2 (3) + armor 1,
// belt 1, shoes 1 (1 each) + adventurer 6 = 16.
TEST_F(HeroSheet, DefenceAndHealth) {
    EXPECT_EQ(db_.Get_Total_Plus_Def(), 41);
    EXPECT_EQ(db_.Get_Total_Defense_Plus_Persent(), 10);
    EXPECT_EQ(db_.Get_Total_Defense(), 45);
    EXPECT_EQ(db_.Get_Damage_Reduction_by_def(45), 1.0f);
    EXPECT_EQ(db_.Get_Total_Damage_Reduction(), 0);
    EXPECT_EQ(db_.Get_Total_Reduction(), 4);
    EXPECT_EQ(db_.Get_Total_Blocking(), 20.0f);
    EXPECT_EQ(db_.Get_Total_Regist(), 6.0f);  // row 34 (1) + 5
    EXPECT_EQ(db_.Get_Total_Plus_Hp(), 276);
    EXPECT_EQ(db_.Get_Total_Hp(), 976);
    EXPECT_EQ(db_.Get_Total_Plus_Persent_Hp(), 16);
    EXPECT_EQ(db_.Get_Total_Natural_Heal(), 11);  // row 27 (10) + 1
}

// Evasion: item 2 + DEX 4 gives 7 = 9. Hit: item 2 + (row 32 (1) + upgrade 4 + DEX 12) = 19.
// Magic hit: row 33 (1) + INT 6 gives 13 = 14. Skill speed: INT 3 + row 28 (2) = 5.
// Weight: STR 13 gives 115 + item 5 + row 26 (4) = 124.
TEST_F(HeroSheet, AccuracySpeedAndWeight) {
    EXPECT_EQ(db_.Get_Total_Miss(), 9);
    EXPECT_EQ(db_.Get_Total_Hit_Success(), 19.0f);
    EXPECT_EQ(db_.Get_Total_Magic_Hit_Success(), 14.0f);
    EXPECT_EQ(db_.Get_Total_Skill_Speed(), 5);
    EXPECT_EQ(db_.Get_Total_Weight(), 124);
}

// Gold: item 5 + pet 5 = 10 %; base 1000 with the gold event: 100 + 2000. Drops: collection 3
// + skins 3 + 4 = 10 %; 10 x 10 x 0.01 + 10. Experience: collection 10 %; 5 + 50.
TEST_F(HeroSheet, GoldDropsAndExperience) {
    EXPECT_EQ(db_.Get_Plus_Value_Drop_Gold_Total(1000), 2100);
    EXPECT_EQ(db_.Get_Plus_Value_Drop_Item_Total(10.0f), 11.0f);
    EXPECT_EQ(db_.Get_Plus_Value_Exp_Up_Total(50), 55);
}

// Red: 3 x 2 + VIT potion effect 60 + (collection 8 + adventurer 7) = 81. Immune at level 4:
// 1.2 s. Green level 1: 11 %; rarity 3: 8. Purple level 3: 16 %; rarity 4: 30.
// Carry weight 124: 41 red, 4 immune, 24 green, 24 purple.
TEST_F(HeroSheet, Potions) {
    EXPECT_EQ(db_.Get_Total_Red_Potion_Ability(), 81);
    EXPECT_EQ(db_.Get_Total_Red_Potion_Rare_Ability(), 0);
    EXPECT_EQ(db_.Get_Total_Immune_Potion_Ability(), 1.0f + 0.05f * 4);
    EXPECT_EQ(db_.Get_Total_Immune_Potion_Rare_Ability(), 15);
    EXPECT_EQ(db_.Get_Total_Green_Potion_Ability_float(), 111.0f * 0.01f);
    EXPECT_EQ(db_.Get_Total_Green_Potion_Rare_Move_Speed_Ability_float(), 108.0f * 0.01f);
    EXPECT_EQ(db_.Get_Total_Pupple_Potion_Ability_float(), 116.0f * 0.01f);
    EXPECT_EQ(db_.Get_Total_Pupple_Potion_Rare_Cri_Dam_Up_Ability_float(), 130.0f * 0.01f);
    const int limits[] = {41, 4, 24, 24};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(db_.Get_Potion_Can_Max_Numb(p), limits[p]) << p;
}

// Skill 1: 150 + 150 x 3 / 33 = 163 %, 50 + 2 x 50 / 20 = 55; skill 2: 200 %, 70 + 70 / 20
// = 73; skill 3: 250 + 250 / 33 = 257 %, 100. Rarities 2, 4, 1.
TEST_F(HeroSheet, SkillsAndPoints) {
    const int percent[] = {0, 163, 200, 257};
    const int flat[] = {0, 55, 73, 100};
    const float cri_per[] = {0, 20, 20, 0};
    const float cri_dam[] = {0, 0, 50, 0};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(db_.Get_Total_Data_Skill_Persent_Damage(k), percent[k]) << k;
        EXPECT_EQ(db_.Get_Total_Data_Skill_Static_Damage(k), flat[k]) << k;
        EXPECT_EQ(db_.Get_total_Skill_Cri_Per_Up(k), cri_per[k]) << k;
        EXPECT_EQ(db_.Get_total_Skill_Cri_Dam_Up(k), cri_dam[k]) << k;
    }
    const GameData& d = DataManager::Instance()->gameData;
    EXPECT_EQ(shop_rules::Get_Total_Sp(d), 10 + 2 + 1);
    EXPECT_EQ(shop_rules::Get_Total_Pskill(d), 3 + 2 + 1 + 2 + 1);
}

// D 92, P 60, S 12: m = 5520 x 0.01 + 92 = 147.2; A = trunc(147.2 + 17.66) = 164.
// T 45: q = 100 / 80 capped at 1; r 200; den 200 - 4 = 196. U = 976 + 976 x 16 / 100 = 1132.
// B = trunc(164 x 1132 / 196 x 0.05) = trunc(47.36) = 47. C = trunc(164 x 0.025) = 4.
// E = trunc(164 x 0.09 x 0.6135) = trunc(9.05) = 9. L = 2 + 1 + 3 + 1 + 2 + 4 + 1 + 3 = 17.
// Power 164 + 47 + 9 + 4 + 17 = 241.
TEST_F(HeroSheet, CombatPower) {
    const auto in = db_.Get_Total_Power_Inputs();
    EXPECT_EQ(in.D, 92);
    EXPECT_EQ(in.P, 60);
    EXPECT_EQ(in.S, 12);
    EXPECT_EQ(in.Def, 41);
    EXPECT_EQ(in.DefP, 10);
    EXPECT_EQ(in.R, 4);
    EXPECT_EQ(in.H, 976);
    EXPECT_EQ(in.HP, 16);
    EXPECT_EQ(in.L, 17);
    const auto s = DataBaseScript::Power_From(in);
    EXPECT_EQ(s.A, 164);
    EXPECT_EQ(s.den, 196.0f);
    EXPECT_EQ(s.U, 1132);
    EXPECT_EQ(s.B, 47);
    EXPECT_EQ(s.C, 4);
    EXPECT_EQ(s.E, 9);
    EXPECT_EQ(db_.Get_Total_Power(), 241.0);
}

}  // namespace
