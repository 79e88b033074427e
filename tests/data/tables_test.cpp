// Loading the whole table set, failing loudly on a broken table, and the text lookups.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/tables/DataTableManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

// Assets come from the small fixture set; preferences from memory.
class Tables : public ::testing::Test {
protected:
    // The root must be set before settings() is called, since that reads its file from below the
    // root. The failure handler is shared by all managers, so the previous one is kept for
    // TearDown.
    void SetUp() override {
        world_.set_asset_root(EH_TEST_FIXTURE_DIR "/tables");
        old_handler_ = DataTableManager::Set_Failure_Handler([this](const TableLoadError& e) { failures_.push_back(e.message()); });
    }
    void TearDown() override {
        // The installed handler refers to this fixture and must not stay behind once the fixture
        // is gone.
        DataTableManager::Set_Failure_Handler(std::move(old_handler_));
    }
    // The fixture settings file, with `patch` laid over it.
    static nlohmann::json settings(const nlohmann::json& patch = nlohmann::json::object()) {
        // A merge patch replaces just the keys it names and leaves the others as the file has
        // them; a null value would remove a key.
        nlohmann::json s = eh::Assets::read_json("scenes/tables.json");
        s.merge_patch(patch);
        return s;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on
    // with settings that were not applied.
    static void apply(DataTableManager& m, const nlohmann::json& s) {
        std::string error;
        ASSERT_TRUE(m.Apply_Settings(s, error)) << error;
    }

    test_support::World world_;
    DataTableManager::FailureHandler old_handler_;
    std::vector<std::string> failures_;
};

TEST_F(Tables, EveryTableLoadsFromItsFile) {
    DataTableManager m;
    apply(m, settings());
    ASSERT_TRUE(m.Initialize()) << m.load_error->message();
    EXPECT_TRUE(m.Loaded());
// EH_DATA_TABLES expands the given macro once per table, so a table added to that list is checked
// here without a change, provided its fixture file has the keys 1, 2 and 3.
#define EH_EXPECT_THREE_ROWS(text, map, record, suffix) \
    EXPECT_EQ(m.map.keys(), (std::vector<int32_t>{1, 2, 3})) << #map;
    EH_DATA_TABLES(EH_EXPECT_THREE_ROWS)
#undef EH_EXPECT_THREE_ROWS
    EXPECT_TRUE(m.refSkinCollect.empty());
    // A few columns of the last tables in the order, of each type.
    EXPECT_EQ(m.refStage[2].MATERIAL_PERSENT, 37.5f);
    EXPECT_EQ(m.refStage[2].AntiMagic, 222);
    EXPECT_EQ(m.refStage_Mode_8[3].ETC, "Stage_Mode_8_3");
    EXPECT_EQ(m.refStage_Mode_8[3].DROP_EQ_2_PERSENT, 52.5f);
    EXPECT_EQ(m.Get_Stage_Mode_Table(6), &m.refStage_Mode_6);
    // A mode without a table of its own yields null, so callers have to test the pointer before
    // use.
    EXPECT_EQ(m.Get_Stage_Mode_Table(5), nullptr);
    EXPECT_EQ(m.Stage_Source(), DataTableManager::StageSource::Bundled);
    EXPECT_TRUE(failures_.empty());
}

// The same failure is visible in three places, and all must agree: the manager's load_error, the
// handler's message and the static Load_Failure.
TEST_F(Tables, BrokenRowStopsTheLoadNamingTableLineAndReason) {
    DataTableManager m;
    apply(m, settings({{"csv_Material", "broken/Material.csv"}}));
    EXPECT_FALSE(m.Initialize());
    EXPECT_FALSE(m.Loaded());
    ASSERT_TRUE(m.load_error);
    EXPECT_EQ(m.load_error->table, "Material");
    EXPECT_EQ(m.load_error->line, 3);
    const std::string expected =
        "table Material (broken/Material.csv) line 3: column ITEM_MAX_GET_NUMB: \"many\" is not an integer";
    EXPECT_EQ(m.load_error->message(), expected);
    EXPECT_EQ(failures_, std::vector<std::string>{expected});
    ASSERT_TRUE(DataTableManager::Load_Failure());
    EXPECT_EQ(DataTableManager::Load_Failure()->message(), expected);
    // Rows before the bad one stay; tables after it in the order are not loaded.
    EXPECT_EQ(m.refMaterial.keys(), std::vector<int32_t>{1});
    EXPECT_EQ(m.refMatCollect.size(), 3u);
    EXPECT_TRUE(m.refMagicshop.empty());
    EXPECT_TRUE(m.refStage.empty());
}

TEST_F(Tables, ATableMakesRoomForBoundedRowsWhateverItsLineCount) {
    // A text of many blank lines (a hundred million once asked for 32 GB up front) loads its
    // few rows with no more room made than the bound.
    eh::test::TempDir dir;
    // Every table has to load for Initialize to succeed, so the whole fixture set is copied and
    // only the language table is replaced.
    std::filesystem::copy(EH_TEST_FIXTURE_DIR "/tables", dir.path(), std::filesystem::copy_options::recursive);
    // Enough blank lines that room made by counting lines would exceed the bound, which the
    // capacity check would then catch.
    const size_t blank_lines = DataTableManager::kMaxReservedRows + 904;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(dir.file("tables/Language.csv"), std::ios::binary)
        << "KEY,EN,KO,JP,CN,LANG5,LANG6,LANG7,LANG8,LANG9,LANG10\n"
        << "1,Hello,a,b,c,d,e,f,g,h,i\n"
        << std::string(blank_lines, '\n') << "2,Bye,a,b,c,d,e,f,g,h,i";
    world_.set_asset_root(dir.path());
    DataTableManager m;
    apply(m, settings());
    ASSERT_TRUE(m.Initialize()) << m.load_error->message();
    EXPECT_EQ(m.refLanguage.keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_LE(m.refLanguage.capacity(), DataTableManager::kMaxReservedRows);
    EXPECT_LT(DataTableManager::kMaxReservedRows, blank_lines);
}

// A value of the wrong type or out of range is refused when the settings are applied. An empty
// file name or a file that does not exist passes that step and fails in the load, where the
// message names the table instead of the settings file.
TEST_F(Tables, BrokenSettingsFailWithAClearMessage) {
    struct Case {
        nlohmann::json patch;
        std::string message;  // of Apply_Settings, or of the load when the settings apply
    };
    const std::vector<Case> cases = {
        {{{"KR", "yes"}}, "scenes/tables.json: KR must be true or false, not \"yes\""},
        {{{"csv_Weapon", 3}}, "scenes/tables.json: csv_Weapon must be text, not 3"},
        {{{"Download_Timeout", -1}}, "scenes/tables.json: Download_Timeout must be a number from 0.1 to 600, not -1"},
        {{{"Download_Timeout", 1e300}}, "scenes/tables.json: Download_Timeout must be a number from 0.1 to 600, not 1e+300"},
        {{{"csv_Weapon", ""}}, "table Weapon: no file is set for csv_Weapon"},
        {{{"csv_Weapon", "tables/Nothing.csv"}}, "table Weapon (tables/Nothing.csv): the file cannot be read"},
    };
    for (const Case& c : cases) {
        DataTableManager m;
        std::string error;
        // Refused settings end the case here; the load is tried only with settings that were
        // accepted.
        if (!m.Apply_Settings(settings(c.patch), error)) {
            EXPECT_EQ(error, c.message);
            continue;
        }
        EXPECT_FALSE(m.Initialize()) << c.message;
        ASSERT_TRUE(m.load_error) << c.message;
        EXPECT_EQ(m.load_error->message(), c.message);
    }
}

TEST_F(Tables, ShippedSettingsNameEveryTableAndLeaveTheDownloadOff) {
    // From here on assets come from the shipped set, not the fixtures. The tables are not loaded;
    // only the settings file is read and compared.
    world_.set_asset_root(EH_SOURCE_ASSET_DIR);
    DataTableManager m;
    apply(m, eh::Assets::read_json(DataTableManager::kDefaultSettingsFile));
// The macro argument is the name of the settings member. Dropping its first four characters, the
// csv_ prefix, leaves the file name: csv_Weapon must be set to tables/Weapon.csv.
#define EH_EXPECT_FILE(text, map, record, suffix) EXPECT_EQ(m.text, "tables/" + std::string(#text).substr(4) + ".csv");
    EH_DATA_TABLES(EH_EXPECT_FILE)
#undef EH_EXPECT_FILE
    EXPECT_FALSE(m.Down_By_Server);
}

// The lookup picks a column by the saved language number. A language whose switch is off falls
// back to English, while a number outside 0 to 9 gives empty text.
TEST_F(Tables, TextLookupsFollowTheLanguageAndItsSwitch) {
    DataTableManager m;
    // LANG_5 governs language number 4, because the saved number counts from 0.
    apply(m, settings({{"KR", false}, {"LANG_5", false}}));
    ASSERT_TRUE(m.Initialize());
    struct Case {
        int language;
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {0, "Hello 2", "Hello name 2"},
        {1, "Hello 2", "Hello name 2"},  // Korean switched off: English
        {2, "Konnichiwa 2", "Konnichiwa name 2"},
        {4, "Hello 2", "Hello name 2"},  // Chinese traditional switched off
        {5, "Bonjour 2", "Bonjour name 2"},
        {9, "Privet 2", "Privet name 2"},
        {10, "", ""},
        {12, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        // The language is read again at each lookup, so changing the preference takes effect
        // without reloading the tables.
        eh::Prefs::SetInt("Language", c.language);
        EXPECT_EQ(m.GetLanguageData(2), c.text) << c.language;
        EXPECT_EQ(m.Get_Name_Data(2), c.name) << c.language;
    }
    // The switch is also read at lookup time: language 1 gave English above and gives its own
    // column now.
    m.KR = true;
    eh::Prefs::SetInt("Language", 1);
    EXPECT_EQ(m.GetLanguageData(3), "Annyeong 3");
    EXPECT_EQ(m.Get_Name_Data(1), "Annyeong name 1");

    tables::ExpectTableMiss expect;
    EXPECT_EQ(m.GetLanguageData(77), "");
    EXPECT_EQ(m.Get_Name_Data(0), "");
    // One miss in each of the two text tables; an unknown key gives empty text as well.
    EXPECT_EQ(expect.count(), 2);
}

// Runs the component inside a real engine scene, so that it finds its settings and loads by
// itself. The manager pointer belongs to the engine's scene and is valid only as long as this
// object lives.
struct TableScene {
    eh::Engine engine;
    DataTableManager* manager = nullptr;
    explicit TableScene(const nlohmann::json& scene_settings) {
        // The callback stores through this, so the object must stay where it was built. The scene
        // settings are set before the component is added, so they are there when it starts.
        engine.register_scene("Tables", [this, scene_settings](eh::Engine& e) {
            e.set_scene_settings(scene_settings);
            manager = e.create("Tables").add_component<DataTableManager>();
        });
        engine.load_scene_now("Tables");
        // One frame lets the component start; the tests look at its state right after.
        engine.step(1.0f / 60);
    }
};

TEST_F(Tables, TheComponentLoadsWhenItStartsWithTheSceneSettings) {
    // No section: the default settings file.
    TableScene plain(nlohmann::json::object());
    // Checked while this is the only scene; the ones built below each create a manager of their
    // own.
    EXPECT_EQ(DataTableManager::Instance.get(), plain.manager);
    EXPECT_TRUE(plain.manager->Loaded());
    EXPECT_FALSE(plain.manager->KR);

    // A section that overrides the file's settings.
    TableScene patched(nlohmann::json{{"DataTableManager", {{"KR", true}, {"csv_Stage", "broken/Material.csv"}}}});
    // The Stage table is pointed at a file made for another table, so its first data row has too
    // few fields. KR still changes, because settings are applied before any table is read.
    EXPECT_FALSE(patched.manager->Loaded());
    EXPECT_TRUE(patched.manager->KR);
    // The list grows across all the scenes of this test: the plain scene added nothing, this one
    // adds the first entry and the next one the second.
    ASSERT_EQ(failures_.size(), 1u);
    EXPECT_EQ(failures_[0], "table Stage (broken/Material.csv) line 2: has 16 fields, needs 23");

    // A section naming another settings file that does not exist: a setting error, and no
    // table loads.
    TableScene missing(nlohmann::json{{"DataTableManager", "scenes/none.json"}});
    // An object in the section overrides single settings, while a string is taken as the name of
    // the settings file to read.
    EXPECT_FALSE(missing.manager->Loaded());
    ASSERT_EQ(failures_.size(), 2u);
    EXPECT_EQ(failures_[1], "table settings (scenes/none.json): is missing");
}

}  // namespace
