// The game's own scenes, assembled from their shipped settings in-process and played by
// clicking their objects by path, as a player's finger would (the consent scene has a file
// of its own).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/state_main.h"
#include "frontend/consent/Policy_Main.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"
#include "platform/ui/progress_bar.h"
#include "support/game_scenes.h"

namespace {

using test_support::GameScenes;

TEST(AssembledScenes, TheWayInRunsFromTheLogoToTheLobbyOnItsSettings) {
    GameScenes w("English", "us");
    w.load(emberhunt::kBootScene);
    ASSERT_TRUE(w.shown("UI Root/Canvas/Logo/Logo Title"));
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "created");
    // Every scene of the road with the frame it began on: the logo's fade in and wait
    // (1 s each), the consent check that finds nothing to ask (0.2 s), the start scene of
    // a first start (2 s, nothing downloaded), then the notice screen, which plays offline
    // and so goes on at once.
    std::vector<std::string> road = {w.engine->active_scene()};
    bool notice_shown = false;
    for (int frame = 0; frame < 600 && road.back() != "GAME_Lobby"; ++frame) {
        w.frames(1);
        if (w.engine->active_scene() != road.back()) road.push_back(w.engine->active_scene());
        if (road.back() == "3_Notice") notice_shown |= w.shown("UI Root/Canvas/Panel/uitexture");
    }
    EXPECT_EQ(road, (std::vector<std::string>{"0_Logo", "1_Check_GDPR", "2_Start", "3_Notice", "GAME_Lobby"}));
    EXPECT_TRUE(notice_shown);
    EXPECT_EQ(State_Main::instance->State_Scene, State_Main::State_GameScene::Lobby);
    // The lobby carries the data core: its rules object and tables are there.
    EXPECT_TRUE(w.shown("DataBase"));
    EXPECT_TRUE(w.shown("DataTableManager"));
}

TEST(AssembledScenes, EveryLoadingSceneShowsABarThatIsFullWhenItsSceneLoads) {
    int loaders = 0;
    for (const emberhunt::SceneDeclaration& scene : emberhunt::scene_declarations()) {
        const nlohmann::json settings = nlohmann::json::parse(
            std::ifstream(std::string(EH_SOURCE_ASSET_DIR) + "/scenes/" + scene.name + ".json"), nullptr, false);
        if (!settings.is_object() || !settings.contains("loader")) continue;
        ++loaders;
        SCOPED_TRACE(scene.name);
        GameScenes w("English", "us");
        w.start_in(scene.name);
        eh::GameObject* bar_object = w.find("UI Root/Canvas/persent_bar");
        ASSERT_NE(bar_object, nullptr) << "the loading scene shows a bar";
        auto* bar = bar_object->get_component<eh::ProgressBar>();
        ASSERT_NE(bar, nullptr);
        float last = 0;
        for (int frame = 0; frame < 600 && w.engine->active_scene() == scene.name; ++frame) {
            last = bar->value();
            w.frames(1);
        }
        EXPECT_NE(w.engine->active_scene(), scene.name) << "the loader moved on";
        EXPECT_GE(last, 0.95f) << "the bar was full when the next scene came";
    }
    EXPECT_GE(loaders, 3);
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
