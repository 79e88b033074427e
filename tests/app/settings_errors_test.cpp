// A shipped setting that is mistyped, missing or out of range stops start-up with exit code 3
// and a message naming the file and the key, whichever reader meets it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/executable.h"

namespace {

using test_support::AssetCopy;
using test_support::run_game;

TEST(SettingsErrors, AnUntouchedCopyOfTheAssetsPlays) {
    AssetCopy assets;
    eh::test::TempDir data;
    auto r = run_game("--headless --frames 60 --assets " + assets.root() + " --data-dir " + data.path());
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("record=created"), std::string::npos) << r.out;
}

TEST(SettingsErrors, ABadSettingEndsStartUpWithCode3NamingFileAndKey) {
    struct Case {
        const char* file;
        std::function<void(nlohmann::json&)> change;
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
    };
    for (const Case& c : cases) {
        AssetCopy assets;
        assets.edit_json(c.file, c.change);
        eh::test::TempDir data;
        auto r = run_game(std::string("--headless --frames 600 --language English --country us --scene ") + c.scene +
                          " --assets " + assets.root() + " --data-dir " + data.path());
        EXPECT_EQ(r.code, 3) << c.expected << "\n" << r.out;
        EXPECT_NE(r.out.find(std::string("emberhunt: ") + c.expected), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("emberhunt: frames="), std::string::npos) << r.out;
    }
}

TEST(SettingsErrors, ASceneFileThatIsNotJsonEndsStartUpWithCode3) {
    AssetCopy assets;
    assets.write("scenes/2_Start.json", "{\"next_scene\": ");
    eh::test::TempDir data;
    auto r = run_game("--headless --frames 600 --language English --country us --assets " + assets.root() +
                      " --data-dir " + data.path());
    EXPECT_EQ(r.code, 3) << r.out;
    EXPECT_NE(r.out.find("emberhunt: scenes/2_Start.json: is not valid JSON"), std::string::npos) << r.out;
}

TEST(SettingsErrors, AMissingAssetsFolderIsACommandLineError) {
    eh::test::TempDir data;
    auto r = run_game("--headless --frames 1 --assets " + data.file("nothing") + " --data-dir " + data.path());
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_NE(r.out.find("is not a folder"), std::string::npos) << r.out;
}

}  // namespace
