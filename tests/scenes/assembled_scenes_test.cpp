// The game's own scenes, assembled from their shipped settings in-process and played by
// clicking their objects by path, as a player's finger would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state_main.h"
#include "frontend/consent/Policy_Main.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/data_world.h"

namespace {

constexpr const char* kKorea = "UI Root/Canvas/UI_0_ALL/UI_CHECKIMG_KOREA";
constexpr const char* kNotice = "UI Root/Canvas/UI_0_ALL/UI_CHECKING_GDPR";
constexpr const char* kExit = "UI Root/Canvas/UI_1_EXIT";

// The world with every scene of the game registered, as the executable registers them.
class GameScenes : public test_support::DataCoreWorld {
public:
    GameScenes(const char* language, const char* country) {
        device.language = language;
        device.country = country;
        emberhunt::register_script_order(*engine);
        emberhunt::register_scenes(*engine);
    }
    // Loads `scene` now, runs its first frame, and says which scene is active after `frames`.
    void load(const std::string& scene) {
        engine->load_scene_now(scene);
        frames(1);
    }
    std::string scene_after(int n) {
        frames(n);
        return engine->active_scene();
    }
    bool shown(const std::string& path) const { return find(path) != nullptr; }
};

TEST(AssembledScenes, TheKoreanTermsAreTickedByClickingTheirBoxes) {
    GameScenes w("Korean", "kr");
    w.load("1_Check_GDPR");
    ASSERT_TRUE(w.shown(kKorea));
    EXPECT_FALSE(w.shown(kNotice));
    w.click(std::string(kKorea) + "/Box[0]");
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_AGREE_KOREA"), 0) << "one box of two";
    EXPECT_TRUE(w.shown(std::string(kKorea) + "/Box[0]/Tick"));
    EXPECT_FALSE(w.shown(std::string(kKorea) + "/Box[1]/Tick"));
    w.click(std::string(kKorea) + "/Box[1]");
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_AGREE_KOREA"), 1);
    // A Korean player outside Europe has no notice to read: the consent is stored and the
    // scene moves on.
    EXPECT_EQ(w.scene_after(30), "2_Start");
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY_AGREE"), 1);
}

TEST(AssembledScenes, TheNoticeIsAcceptedByItsButtonAndTheExitPromptAnswersEscape) {
    GameScenes w("French", "fr");
    w.load("1_Check_GDPR");
    ASSERT_TRUE(w.shown(kNotice));
    EXPECT_FALSE(w.shown(kExit));

    w.input.begin_frame();
    w.input.key_down(eh::Key::Escape);
    w.engine->step(1.0f / 60);
    w.input.key_up(eh::Key::Escape);
    w.frames(1);  // the screen follows the prompt's state on the next frame
    ASSERT_TRUE(w.shown(kExit));
    EXPECT_FALSE(w.shown(kNotice));
    w.click(std::string(kExit) + "/Stay");
    w.frames(1);
    EXPECT_FALSE(w.shown(kExit));
    ASSERT_TRUE(w.shown(kNotice));

    w.click(std::string(kNotice) + "/Accept");
    EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY_AGREE"), 1);
    EXPECT_EQ(w.scene_after(30), "2_Start");
}

TEST(AssembledScenes, TheWayInRunsFromTheLogoToTheLobbyOnItsSettings) {
    GameScenes w("English", "us");
    w.load(emberhunt::kBootScene);
    ASSERT_TRUE(w.shown("UI Root/Canvas/Logo/Logo Title"));
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "created");
    // Every scene of the road with the frame it began on: the logo's fade in and wait
    // (1 s each), the consent check that finds nothing to ask (0.2 s), the start
    // placeholder's half second, then the start loader with its bar for 1 s.
    std::vector<std::string> road = {w.engine->active_scene()};
    bool bar_shown = false;
    for (int frame = 0; frame < 600 && road.back() != "GAME_Lobby"; ++frame) {
        w.frames(1);
        if (w.engine->active_scene() != road.back()) road.push_back(w.engine->active_scene());
        if (road.back() == "3_Notice") bar_shown |= w.shown("UI Root/Canvas/persent_bar");
    }
    EXPECT_EQ(road, (std::vector<std::string>{"0_Logo", "1_Check_GDPR", "2_Start", "3_Notice", "GAME_Lobby"}));
    EXPECT_TRUE(bar_shown);
    EXPECT_EQ(State_Main::instance->State_Scene, State_Main::State_GameScene::Lobby);
    // The lobby carries the data core: its rules object and tables are there.
    EXPECT_TRUE(w.shown("DataBase"));
    EXPECT_TRUE(w.shown("DataTableManager"));
}

TEST(AssembledScenes, EveryDeclaredSceneAssemblesFromItsShippedSettingsWithoutASettingError) {
    for (const emberhunt::SceneDeclaration& scene : emberhunt::scene_declarations()) {
        eh::Settings::clear_last_failure();
        GameScenes w("English", "us");
        w.load(emberhunt::kBootScene);
        w.load(scene.name);
        EXPECT_EQ(w.engine->active_scene(), scene.name);
        EXPECT_FALSE(eh::Settings::last_failure()) << scene.name << ": " << eh::Settings::last_failure()->message();
        EXPECT_EQ(w.shown("DataTableManager"), scene.data_core == emberhunt::DataCore::Needed) << scene.name;
    }
}

}  // namespace
