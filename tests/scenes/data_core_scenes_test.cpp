// What the data core does across the game's own scenes: each scene's start value of the
// battle freeze switch, and a debug build's developer overlay with its reset.
#include <gtest/gtest.h>

#include <string>

#include "data/globals/get_country_code.h"
#include "data/state_main.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/data_world.h"
#include "support/executable.h"

namespace {

// Every scene of the game registered as the executable registers them, on a copy of the
// shipped assets that a test may edit first.
class GameOnAssetCopy : public test_support::DataCoreWorld {
public:
    test_support::AssetCopy assets;
    // Call it after the edits to assets and before the first load. It sets the country to "us", so
    // a test that wants another one sets it afterwards.
    void begin() {
        set_asset_root(assets.root());
        device.language = "English";
        device.country = "us";
        emberhunt::register_script_order(*engine);
        emberhunt::register_scenes(*engine);
    }
    void load(const std::string& scene) {
        engine->load_scene_now(scene);
        // One frame runs after the load, so checks see the scene after its first step.
        frames(1);
    }
};

TEST(DataCoreScenes, EachSceneGivesTheFreezeSwitchItsStartValue) {
    GameOnAssetCopy w;
    // Replaces the whole State_Main block of the scene's settings. The two values differ from each
    // other and from 0, so a value left over from the scene before can't pass for the right one.
    w.assets.edit_json("scenes/GAME_M_1.json", [](nlohmann::json& j) { j["State_Main"] = {{"game_state", 2}}; });
    w.assets.edit_json("scenes/10_Mine.json", [](nlohmann::json& j) { j["State_Main"] = {{"game_state", -5}}; });
    w.begin();
    w.load(emberhunt::kBootScene);
    ASSERT_TRUE(State_Main::instance);
    // Kept as a plain pointer to compare with the instance after the next load, which must be the
    // same object.
    const State_Main* flags = State_Main::instance.get();
    EXPECT_EQ(flags->game_state, 0);
    w.load("GAME_M_1");
    EXPECT_EQ(State_Main::instance.get(), flags) << "one flag holder for the run";
    EXPECT_EQ(flags->game_state, 2);
    w.load("10_Mine");
    EXPECT_EQ(flags->game_state, -5);
    w.load("GAME_Lobby");  // gives none: play runs
    EXPECT_EQ(flags->game_state, 0);
}

#if EH_DEV_TOOLS
// Defined inside the developer branch because only its tests use these paths.
constexpr const char* kDelete = "Developer Overlay/Canvas/Btn_Delete";
constexpr const char* kCountry = "Developer Overlay/Canvas/Country_Code/Code";

TEST(DataCoreScenes, TheDeveloperResetEmptiesTheStoreLoadsTheBootSceneAndQuitsWithoutASave) {
    GameOnAssetCopy w;
    w.assets.edit_json("scenes/0_Logo.json", [](nlohmann::json& j) {
        // Sets one key and leaves the other DataManager settings as shipped, while the
        // GetCountryCode block below is replaced whole.
        j["DataManager"]["TestMode"] = true;
        j["GetCountryCode"] = {{"TestMode", true}};
    });
    w.begin();
    w.device.country = "de";
    w.load(emberhunt::kBootScene);
    ASSERT_STREQ(DataManager::LastLoadOutcome(), "created");
    ASSERT_TRUE(w.find(kDelete));
    const auto* code = w.find(kCountry)->get_component<eh::Label>();
    EXPECT_EQ(code->text(), "de");
    w.load("GAME_Lobby");
    ASSERT_TRUE(w.find(kDelete)) << "the overlay stays over every scene";
    // Both keys must exist before the reset, or their absence afterwards would prove nothing.
    EXPECT_TRUE(EncryptedPrefs::HasKey("gameData"));
    EXPECT_TRUE(eh::Prefs::HasKey("Language"));

    // Forgets the saves made on the way to the lobby, so the list checked at the end holds only
    // those made from the click on.
    w.recording->saves.clear();
    w.click(kDelete);
    EXPECT_EQ(w.engine->active_scene(), emberhunt::kBootScene);
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
    for (const char* key : {"Language", "USERID", "VERSION", "TIME_SAVE", "AUTO_MODE"})
        EXPECT_FALSE(eh::Prefs::HasKey(key)) << key;
    // The boot scene is already back but the quit is still to come, so the game runs on for a
    // while with an emptied store.
    EXPECT_FALSE(w.device.quit_flag);
    w.frames(66);  // a little over the second it waits
    EXPECT_TRUE(w.device.quit_flag);
    EXPECT_TRUE(w.recording->saves.empty()) << "no save between the reset and the quit";
    // Checked a second time because the boot scene ran during the wait, and it must not have
    // written new game data.
    EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
}

TEST(DataCoreScenes, WithoutTheTestModesThereIsNoOverlay) {
    GameOnAssetCopy w;
    w.begin();
    w.load(emberhunt::kBootScene);
    EXPECT_FALSE(w.find("Developer Overlay"));
}
#else
// Turns on the same two settings as the developer build's reset test, so a missing overlay here
// comes from the build and not from the settings.
TEST(DataCoreScenes, AReleaseBuildHasNoDeveloperOverlayWhateverTheSettings) {
    GameOnAssetCopy w;
    w.assets.edit_json("scenes/0_Logo.json", [](nlohmann::json& j) {
        j["DataManager"]["TestMode"] = true;
        j["GetCountryCode"] = {{"TestMode", true}};
    });
    w.begin();
    w.load(emberhunt::kBootScene);
    EXPECT_FALSE(w.find("Developer Overlay"));
}
#endif

}  // namespace
