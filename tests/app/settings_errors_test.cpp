// A shipped setting that is mistyped, missing or out of range stops start-up with exit code 3
// and a message naming the file and the key, whichever reader meets it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/store/encrypted_prefs.h"
#include "platform/store/prefs.h"
#include "support/executable.h"

namespace {

using test_support::AssetCopy;
using test_support::run_game;

// The control for the broken copies below: a copy that nobody edited plays its 60 frames and makes
// a record, so a failure in the other tests comes from the edit and not from the copying.
TEST(SettingsErrors, AnUntouchedCopyOfTheAssetsPlays) {
    AssetCopy assets;
    eh::test::TempDir data;
    auto r = run_game("--headless --frames 60 --assets " + assets.root() + " --data-dir " + data.path());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("record=created"), std::string::npos) << r.out;
}

// Each case spoils one value, starts the game on that copy and looks for the exact complaint. Some
// values have the wrong type, others the right type but an impossible size: 1e300 is a valid JSON
// number that no integer can hold, so it has to be refused before it is converted.
TEST(SettingsErrors, ABadSettingEndsStartUpWithCode3NamingFileAndKey) {
    struct Case {
        const char* file;
        // Edits the parsed file in place; edit_json applies it to the copy before the game starts.
        std::function<void(nlohmann::json&)> change;
        // The same file may be met at once or on the way: of the two 3_Notice cases one starts at
        // 0_Logo and has to walk there, the other starts in the scene itself.
        const char* scene;     // where the run starts
        const char* expected;  // in the message
    };
    const std::vector<Case> cases = {
        // A scene's settings, read by its assembler when the scene loads later in the run.
        {"scenes/3_Notice.json", [](nlohmann::json& j) { j["Time_Next"] = "soon"; }, "0_Logo",
         "scenes/3_Notice.json: Time_Next must be a whole number from 0 to 3600, not \"soon\""},
        {"scenes/3_Notice.json", [](nlohmann::json& j) { j["Time_Next"] = 1e300; }, "3_Notice",
         "scenes/3_Notice.json: Time_Next must be a whole number from 0 to 3600, not 1e+300"},
        {"scenes/0_Logo.json", [](nlohmann::json& j) { j["TransTime"] = "slow"; }, "0_Logo",
         "scenes/0_Logo.json: TransTime must be a number from 0 to 3600, not \"slow\""},
        // A component's section of the boot scene.
        {"scenes/0_Logo.json", [](nlohmann::json& j) { j["State_Main"] = {{"game_state", 1e300}}; }, "0_Logo",
         "scenes/0_Logo.json: State_Main.game_state must be a whole number from -2147483648 to 2147483647, not 1e+300"},
        {"scenes/GAME_Lobby.json", [](nlohmann::json& j) { j["Data_Chanage"]["Wait_Change_Time"] = true; },
         "GAME_Lobby", "scenes/GAME_Lobby.json: Data_Chanage.Wait_Change_Time must be a number from 0 to 3600, not true"},
        // The table settings, the store settings, the app globals and the theme.
        {"scenes/tables.json", [](nlohmann::json& j) { j["Download_Timeout"] = 1e300; }, "0_Logo",
         "scenes/tables.json: Download_Timeout must be a number from 0.1 to 600, not 1e+300"},
        {"settings/data.json", [](nlohmann::json& j) { j.erase("pass_phrase"); }, "0_Logo",
         "settings/data.json: pass_phrase is missing"},
        {"settings/app_globals.json", [](nlohmann::json& j) { j["Season"] = "spring"; }, "0_Logo",
         "settings/app_globals.json: Season must be a whole number from 0 to 2147483647, not \"spring\""},
        {"ui/theme.json", [](nlohmann::json& j) { j["text"]["default_size"] = "large"; }, "0_Logo",
         "ui/theme.json: text.default_size must be a number from -1e6 to 1e6, not \"large\""},
        // A name that becomes a path is a plain name.
        {"scenes/GAME_M_1.json", [](nlohmann::json& j) { j["InGameBgm"]["BGM_BATTLE"] = {"../../settings/data"}; },
         "GAME_M_1", "scenes/GAME_M_1.json: InGameBgm.BGM_BATTLE must be a list of track names (letters, digits, _ and -)"},
        // The monster roster, read and held against the tables before anything is written.
        {"battle/monsters.json", [](nlohmann::json& j) { j["monsters"]["7"]["hp"] = "lots"; }, "0_Logo",
         "battle/monsters.json: monsters.7.hp must be a whole number from 1 to 1000000000, not \"lots\""},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so exactly one setting is wrong in each run.
        AssetCopy assets;
        assets.edit_json(c.file, c.change);
        eh::test::TempDir data;
        // English with us does not stop at the consent scene, and 600 frames are enough to get to
        // the lobby, so a setting read late in the chain still has time to be met.
        auto r = run_game(std::string("--headless --frames 600 --language English --country us --scene ") + c.scene +
                          " --assets " + assets.root() + " --data-dir " + data.path());
        EXPECT_EQ(r.code, 3) << c.expected << "\n" << r.out;
        EXPECT_NE(r.out.find(std::string("emberhunt: ") + c.expected), std::string::npos) << r.out;
        // No summary line: the run ended at the error instead of playing out its frames.
        EXPECT_EQ(r.out.find("emberhunt: frames="), std::string::npos) << r.out;
    }
}

TEST(SettingsErrors, ASceneFileThatIsNotJsonEndsStartUpWithCode3) {
    AssetCopy assets;
    // Cut off after the colon, so the value is missing and the brace is left open.
    assets.write("scenes/2_Start.json", "{\"next_scene\": ");
    eh::test::TempDir data;
    auto r = run_game("--headless --frames 600 --language English --country us --assets " + assets.root() +
                      " --data-dir " + data.path());
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find("emberhunt: scenes/2_Start.json: is not valid JSON"), std::string::npos) << r.out;
}

TEST(SettingsErrors, AMissingAssetsFolderIsACommandLineError) {
    eh::test::TempDir data;
    // A path inside the temporary folder that nobody creates. The exit code is 2 and not 3,
    // because the command line is wrong here and not the content of a setting.
    auto r = run_game("--headless --frames 1 --assets " + data.file("nothing") + " --data-dir " + data.path());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("--assets " + data.file("nothing") + " names no folder: it does not exist"), std::string::npos)
        << r.out;
}

// Broken game data stops the run before the store is written: a player's saved game and
// settings are as they were, and a new data folder gets no store at all.
TEST(SettingsErrors, NothingIsWrittenToTheStoreBeforeTheTablesHaveLoaded) {
    // This folder plays the part of an existing player's: the first run fills it from the shipped
    // assets, and the damaged runs below are all pointed at it.
    eh::test::TempDir data;
    auto first = run_game("--headless --frames 30 --language English --country us --data-dir " + data.path());
    ASSERT_EQ(first.code, 0) << first.out;
    // Opens the store anew on each call and lets go of it on return, so the test holds no handle
    // while the game runs. The record is taken as its stored text, without decoding it, so any
    // rewrite that changes the text shows.
    auto read_store = [&] {
        auto store = eh::open_sqlite_store(data.file("prefs.sqlite3"));
        return std::make_pair(store->get_string("VERSION"), store->get_string(EncryptedPrefs::EntryName("gameData")));
    };
    const auto before = read_store();
    // Guards the comparisons below: two empty versions would be equal as well and would prove
    // nothing.
    ASSERT_FALSE(before.first.empty());

    struct Case {
        const char* what;
        // Takes the whole copy and not one parsed file, so a case can also write text that is not
        // JSON, or delete a table or a folder.
        std::function<void(const AssetCopy&)> damage;
        const char* expected;
    };
    // A screen of nodes inside one another, `levels` deep.
    auto nested_screen = [](int levels) {
        // Builds the text with two flat loops. With levels = 2 it gives {"objects": [{"name": "N",
        // "children": [{"name": "N", "children": []}]}]}.
        std::string text = "{\"objects\": [";
        for (int i = 0; i < levels; ++i) text += "{\"name\": \"N\", \"children\": [";
        for (int i = 0; i < levels; ++i) text += "]}";
        return text + "]}";
    };
    auto deep_effect = [](int levels) {
        // Grows from the leaf outwards, each turn wrapping the chain so far in a new parent. With
        // levels = 1 the result is node "n" holding "leaf"; json::array is spelled out so that
        // children is a list even with a single entry.
        nlohmann::json node = {{"name", "leaf"}};
        for (int i = 0; i < levels; ++i) node = {{"name", "n"}, {"children", nlohmann::json::array({node})}};
        return node;
    };
    // The lambdas that use nested_screen and deep_effect capture them by reference, so the cases
    // must not outlive this test body.
    const std::vector<Case> cases = {
        // Files the scenes read later, checked before anything is written.
        {"a scene file that is not JSON", [](const AssetCopy& a) { a.write("scenes/2_Start.json", "{\"next_scene\": "); },
         "emberhunt: scenes/2_Start.json: is not valid JSON"},
        {"a screen nested without end", [&](const AssetCopy& a) { a.write("ui/screens/Popup_Skill_Info.json", nested_screen(30000)); },
         "ui/screens/Popup_Skill_Info.json: objects.0.children.0.children.0."},
        {"a screen nested deeper than its builder goes", [&](const AssetCopy& a) {
             // Thirty levels are past the limit of 24 that the expected message names, yet far
             // fewer than the 30000 of the case before.
             a.write("ui/screens/Popup_Skill_Info.json", nested_screen(30));
         },
         "children.0 stands more than 24 nodes deep"},
        {"repeats inside repeats", [](const AssetCopy& a) {
             a.edit_json("ui/screens/Popup_Skill_Info.json", [](nlohmann::json& j) {
                 // Neither count is over 20000 alone, but they multiply: 1000 rows of 1000 cells
                 // are 1,000,000 cells. The check has to work out the product, not look at one
                 // repeat at a time.
                 j["objects"].push_back({{"name", "Row"}, {"repeat", {{"count", 1000}}},
                                         {"children", {{{"name", "Cell"}, {"repeat", {{"count", 1000}}}}}}});
             });
         },
         "makes the screen build more than 20000 objects"},
        {"an effect template nested too deep", [&](const AssetCopy& a) {
             // Twenty wrappers and the leaf make a chain of 21 nodes.
             a.edit_json("battle/effects.json", [&](nlohmann::json& j) { j["templates"]["fx_deep"] = deep_effect(20); });
         },
         "battle/effects.json: templates.fx_deep.children.0"},
        {"a popup whose screen is a path", [](const AssetCopy& a) {
             // From ui/screens this path leads to settings/data.json, a file that does exist, so
             // the refusal has to come from the form of the name and not from a failed read.
             a.edit_json("ui/popups.json", [](nlohmann::json& j) { j["templates"]["Toast_Notice"]["screen"] = "../../settings/data"; });
         },
         "ui/popups.json: templates.Toast_Notice.screen must be a screen's plain name"},
        {"a picture's border as text", [](const AssetCopy& a) {
             a.edit_json("sprites/button.json", [](nlohmann::json& j) { j["border"] = "wide"; });
         },
         "sprites/button.json: border must be a whole number from 0 to 32, not \"wide\""},
        {"a picture's huge size", [](const AssetCopy& a) {
             // A whole number, unlike the border above, so it is the range of 8 to 1024 that
             // refuses it.
             a.edit_json("sprites/panel.json", [](nlohmann::json& j) { j["size"] = 100000; });
         },
         "sprites/panel.json: size must be a whole number from 8 to 1024, not 100000"},
        {"monsters that summon each other", [](const AssetCopy& a) {
             a.edit_json("battle/monsters.json", [](nlohmann::json& j) {
                 // Adds one half of a ring: 53 now summons 51. The message speaks of 51, whose own
                 // summons in the shipped roster already lead back through 53.
                 j["monsters"]["53"]["summons"] = {{"every", 5}, {"kinds", {51}}, {"points", {{1, 1}}}};
             });
         },
         "battle/monsters.json: monsters.51.summons.kinds summons monsters that summon monster 51 again"},
        {"a summon point far away", [](const AssetCopy& a) {
             // The list has the right shape, one place with two numbers; the distance alone is
             // wrong.
             a.edit_json("battle/monsters.json", [](nlohmann::json& j) { j["monsters"]["51"]["summons"]["points"] = {{1e30, 0}}; });
         },
         "battle/monsters.json: monsters.51.summons.points must be a list of 1 to 8 [x, z] places"},
        {"a table", [](const AssetCopy& a) { std::filesystem::remove(a.root() + "/tables/Stage.csv"); },
         "table Stage (tables/Stage.csv): the file cannot be read"},
        {"the tables folder", [](const AssetCopy& a) { std::filesystem::remove_all(a.root() + "/tables"); },
         "has no tables folder: the game's data is missing"},
        {"the version", [](const AssetCopy& a) {
             // The new number makes an early write visible. With the shipped version, storing it
             // before the missing table is noticed could leave the same text as before, and the
             // comparison would pass.
             a.edit_json("settings/app_globals.json", [](nlohmann::json& j) { j["Version"] = "9.9.9"; });
             std::filesystem::remove(a.root() + "/tables/Weapon.csv");
         },
         "table Weapon (tables/Weapon.csv): the file cannot be read"},
        {"the monster roster", [](const AssetCopy& a) {
             // The roster that remains is well formed; the gap shows when it is held against the
             // boss-score mode, which names monster 142.
             a.edit_json("battle/monsters.json", [](nlohmann::json& j) { j["monsters"].erase("142"); });
         },
         "emberhunt: the monster roster lacks monster 142, named by the boss-score mode"},
    };
    for (const Case& c : cases) {
        AssetCopy assets;
        c.damage(assets);
        // Thirty frames are half a second of play, so damage in a file that a later scene or popup
        // uses has to be found at start-up and not when it is opened.
        auto r = run_game("--headless --frames 30 --assets " + assets.root() + " --data-dir " + data.path());
        EXPECT_EQ(r.code, 3) << c.what << "\n" << r.out;
        EXPECT_NE(r.out.find(c.expected), std::string::npos) << c.what << "\n" << r.out;
        // The store is compared with the state read once before the loop, so a write in one case
        // would also fail the cases after it.
        const auto after = read_store();
        EXPECT_EQ(after.first, before.first) << c.what << ": the version was written";
        // Compared inside EXPECT_TRUE so that a failure does not print both stored records in
        // full.
        EXPECT_TRUE(after.second == before.second) << c.what << ": the record was written";

        eh::test::TempDir fresh;
        // The folder "new" does not exist yet, so this is a first start. The check below is for
        // the store file, not for the folder.
        auto f = run_game("--headless --frames 30 --assets " + assets.root() + " --data-dir " + fresh.file("new"));
        EXPECT_EQ(f.code, 3) << c.what << "\n" << f.out;
        EXPECT_FALSE(std::filesystem::exists(fresh.file("new/prefs.sqlite3"))) << c.what;
    }
}

}  // namespace
