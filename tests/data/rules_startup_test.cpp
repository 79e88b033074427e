// The rules object in a running data core: its wake, the start-up check of the caps, the
// worn-key repair, the new-day reset's shop draw, and which rules save the record.
#include <gmock/gmock.h>

#include "data/rules/pre_rolled.h"
#include "data/services/startup_failure.h"
#include "support/data_world.h"
#include "support/fake_services.h"
#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
using test_support::ScriptedRandom;
namespace {

using ::testing::HasSubstr;

// A data core with the shipped tables and the rules object; `caps` goes into the scene's
// "DataBaseScript" settings.
class RulesStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = StartupFailure::Install(&failures_);
    }
    void TearDown() override {
        StartupFailure::Install(previous_);
        eh::Random::install(nullptr);
    }
    void Start(nlohmann::json caps = nlohmann::json::object()) {
        core_.extra = [caps](eh::Engine& e) {
            if (!caps.empty()) {
                nlohmann::json s = e.scene_settings();
                s["DataBaseScript"] = caps;
                e.set_scene_settings(s);
            }
            e.create("Tables").add_component<DataTableManager>();
            e.create("Rules").add_component<DataBaseScript>();
        };
        core_.start();
    }
    static nlohmann::json Shipped_Caps() { return eh::Assets::read_json(DataBaseScript::kCapsFile); }

    test_support::DataCoreWorld core_;
    test_support::FakeStartupFailure failures_;  // the start-up failures reported, in order
    StartupFailure* previous_ = nullptr;
};

TEST_F(RulesStartUp, WakeRaisesTheFlagTakesTheShippedCapsAndServesTheShopDraw) {
    Start();
    ASSERT_TRUE(DataBaseScript::instance);
    EXPECT_TRUE(State_Main::instance->ON_DataBase);
    const nlohmann::json caps = Shipped_Caps();
    for (int k = 0; k < 20; ++k) EXPECT_EQ(DataBaseScript::instance->MAX_INDEX_EQ[k], caps["MAX_INDEX_EQ"][k].get<int>()) << k;
    EXPECT_EQ(DataBaseScript::instance->MAX_DUNGEON_STAGE[8], caps["MAX_DUNGEON_STAGE"][8].get<int>());
    EXPECT_THAT(failures_.reported, ::testing::IsEmpty());
    EXPECT_TRUE(DailyShopDraw::Installed());
}

TEST_F(RulesStartUp, CapLargerThanItsTableStopsStartUp) {
    nlohmann::json caps = Shipped_Caps();
    caps["MAX_INDEX_EQ"][3] = caps["MAX_INDEX_EQ"][3].get<int>() + 1;
    Start({{"MAX_INDEX_EQ", caps["MAX_INDEX_EQ"]}});
    ASSERT_EQ(failures_.reported.size(), 1u);
    EXPECT_THAT(failures_.reported[0], HasSubstr("MAX_INDEX_EQ[3] = 37"));
}

TEST_F(RulesStartUp, WornKeysBeyondTheirCapsFallBack) {
    core_.store_json(R"({"Equiped_Sword":77,"Equiped_Armor":-2,"Equiped_14_Pet":500,"Equiped_15_Wing":3})");
    Start();
    EXPECT_THAT(failures_.reported, ::testing::IsEmpty());
    EXPECT_EQ(core_.record().Equiped_Sword, 1);
    EXPECT_EQ(core_.record().Equiped_Armor, 1);
    EXPECT_EQ(core_.record().Equiped_14_Pet, 0);
    EXPECT_EQ(core_.record().Equiped_15_Wing, 3);
}

TEST_F(RulesStartUp, TheNewDayResetRollsTheShopOffersThroughTheRules) {
    Start();
    core_.script_random();
    ScriptedRandom& random = core_.random;
    // Per call: a rarity roll and an amount, a box number, a rarity roll and the sword draws.
    random.floats = {0.5f, 40.0f, 5.0f, 2.0f};            // rarities 4, 1 | 3, 3
    random.ints = {3, 1, 7, 2, /**/ 1, 22, 13};           // sword 7 has rarity 2, 2 has 1, 13 has 3
    core_.owner().Reset_Daily_Shop_Item();
    const GameData& d = core_.record();
    EXPECT_EQ(std::vector<int>(d.Daily_Shop_Item_Index.begin(), d.Daily_Shop_Item_Index.begin() + 6),
              (std::vector<int>{14, 2, 2, 13, 3, 13}));
    EXPECT_EQ(std::vector<int>(d.Daily_Shop_Item_Numb.begin(), d.Daily_Shop_Item_Numb.begin() + 6),
              (std::vector<int>{3, 2, 1, 1, 2, 1}));
    EXPECT_TRUE(random.floats.empty());
    EXPECT_TRUE(random.ints.empty());
}

TEST_F(RulesStartUp, OnlyTheRefillOfThePreRolledTableSaves) {
    Start();
    DataBaseScript& db = *DataBaseScript::instance;
    GameData& d = core_.record();
    d.Random_Numb.assign(100, 50.0f);
    d.Random_Numb_Num = 0;
    const size_t before = core_.recording->saves.size();
    // A busy stretch of rules that read and write the record without saving it.
    for (int i = 0; i < 250; ++i) {
        db.Get_Success_Upgrade_Sword(9);
        db.Obtain_Eq(1 + i % 9, 1 + i % 30);
        db.Merge_Eq(2, 1 + i % 30);
        db.Get_Daily_Item_Shop_index_numb();
        db.Check_Artifact_Not_Craft_Upgrade();
        db.Check_Worn_Keys(d);
        eh::Prefs::WaitForBackgroundWrites();  // a frame's time: a save does not give way to the next
    }
    // 250 pre-rolled numbers: the 100th and the 200th use the table up and refill it.
    ASSERT_EQ(core_.recording->saves.size(), before + 2);
    EXPECT_EQ(core_.recording->saves[before].Random_Numb_Num, 0);
    EXPECT_EQ(d.Random_Numb_Num, 50);
}

// The check itself, over the shipped tables and a fresh record, one cap changed at a time.
TEST_F(Rules, CapCheckAgainstTablesAndRecord) {
    std::string error;
    ASSERT_TRUE(db_.Check_Caps(tables(), record(), error)) << error;

    struct Case {
        const char* cap;
        int index;  // -1 for a scalar cap
        int value;
        const char* reason;  // nullptr: the check passes
    } cases[] = {
        {"MAX_INDEX_EQ", 3, 37, "MAX_INDEX_EQ[3] = 37 but table"},
        {"MAX_INDEX_EQ", 1, 0, "MAX_INDEX_EQ[1] = 0, but item 1 is worn"},
        {"MAX_INDEX_EQ", 8, -1, "MAX_INDEX_EQ[8] = -1 is negative"},
        {"MAX_INDEX_EQ", 8, 35, nullptr},  // fewer keys than the table: allowed
        {"MAX_INDEX_WEAPON_SP", -1, 29, "MAX_INDEX_WEAPON_SP = 29 but table"},
        {"MAX_MATCL_INDEX", -1, 33, "MAX_MATCL_INDEX = 33 but table"},
        {"MAX_DUNGEON_STAGE", 1, 101, "MAX_DUNGEON_STAGE[1] = 101 but table"},
        {"MAX_DUNGEON_STAGE", 0, 101, "MAX_DUNGEON_STAGE[0] = 101 but table"},
        {"MAX_DUNGEON_STAGE", 5, 1, nullptr},  // mode 5 has no table
        {"MAX_DUNGEON_STAGE", 12, -3, "MAX_DUNGEON_STAGE[12] = -3 is negative"},
        {"MAX_HERO_LV", -1, 1000, "MAX_HERO_LV = 1000 does not fit the record's Bool_Level"},
    };
    for (const Case& c : cases) {
        nlohmann::json caps = test_support::shipped_caps();
        if (c.index < 0) caps[c.cap] = c.value;
        else caps[c.cap][c.index] = c.value;
        DataBaseScript db;
        ASSERT_TRUE(db.Apply_Caps(caps, error)) << error;
        const bool ok = db.Check_Caps(tables(), record(), error);
        if (c.reason) {
            EXPECT_FALSE(ok) << c.cap << " " << c.value;
            EXPECT_THAT(error, HasSubstr(c.reason));
        } else {
            EXPECT_TRUE(ok) << c.cap << " " << c.value << ": " << error;
        }
    }
    // A record whose stored arrays are shorter than a cap reaches.
    GameData short_record;
    short_record.Have_Helmet.resize(36);
    EXPECT_FALSE(db_.Check_Caps(tables(), short_record, error));
    EXPECT_THAT(error, HasSubstr("MAX_INDEX_EQ[3] = 36 does not fit the record's Have_Helmet (36 entries)"));
}

TEST_F(Rules, CapsFromSettingsAreAllOrNothing) {
    std::string error;
    DataBaseScript db;
    EXPECT_TRUE(db.Apply_Caps({{"MAX_HERO_LV", 80}, {"Unrelated", "x"}}, error));
    EXPECT_EQ(db.MAX_HERO_LV, 80);
    const nlohmann::json bad[] = {
        {{"MAX_HERO_LV", 90}, {"MAX_WP_Level", "20"}},
        {{"MAX_HERO_LV", 90}, {"MAX_INDEX_EQ", {1, 2, 3}}},
        {{"MAX_HERO_LV", 90}, {"MAX_MATCL_INDEX", 3000000000LL}},
        {{"MAX_HERO_LV", 90}, {"MAX_INDEX_EQ", std::vector<double>(20, 1.5)}},
        nlohmann::json::array(),
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(db.Apply_Caps(b, error)) << b.dump();
        EXPECT_EQ(db.MAX_HERO_LV, 80) << b.dump();
    }
}

TEST_F(Rules, WornKeysOutsideTheirCapsAreRepaired) {
    GameData& d = record();
    d.Equiped_Sword = 40;
    d.Equiped_Helmet = 0;
    d.Equiped_Skin = 24;
    d.Equiped_12_Tb = -1;
    d.Equiped_14_Pet = 101;
    d.Equiped_17_SwordSoul = 10;
    d.Now_Advanturer = 34;
    EXPECT_EQ(db_.Check_Worn_Keys(d), 5);
    EXPECT_EQ(d.Equiped_Sword, 1);
    EXPECT_EQ(d.Equiped_Helmet, 1);
    EXPECT_EQ(d.Equiped_Skin, 24);
    EXPECT_EQ(d.Equiped_12_Tb, 0);
    EXPECT_EQ(d.Equiped_14_Pet, 0);
    EXPECT_EQ(d.Equiped_17_SwordSoul, 10);
    EXPECT_EQ(d.Now_Advanturer, 0);
    EXPECT_EQ(db_.Check_Worn_Keys(d), 0);
}

}  // namespace
}  // namespace rules_test
