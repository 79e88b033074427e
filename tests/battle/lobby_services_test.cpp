// What the battle asks of the lobby: the host of a fight by scene kind, the fighting scenes
// telling their kind, and the empty slot's neutral answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/lobby_services.h"
#include "battle/run/GameScript_Battle.h"
#include "data/state_main.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/data_world.h"
#include "support/fake_lobby_services.h"

namespace {

using Kind = State_Main::State_GameScene;

TEST(LobbyServices, TheFightingScenesTellTheirKindAndTheHostFollowsIt) {
    test_support::DataCoreWorld w;
    emberhunt::register_script_order(*w.engine);
    emberhunt::register_scenes(*w.engine);
    test_support::FakeLobbyServices lobby;
    w.engine->load_scene_now(emberhunt::kBootScene);
    w.frames(1);
    EXPECT_EQ(Fight_Host(), nullptr) << "the boot scene hosts no fight";
    for (const auto& [scene, kind] : {std::pair{"GAME_M_1", Kind::Battle}, std::pair{"GAME_Lobby", Kind::Lobby}}) {
        w.engine->load_scene_now(scene);
        w.frames(1);
        EXPECT_EQ(State_Main::instance->State_Scene, kind) << scene;
        // In a stage run the run controller hosts the fight, and puts back what it replaced; the
        // lobby controller serves its own scene's fight.
        if (kind == Kind::Lobby) {
            EXPECT_NE(Fight_Host(), &lobby) << scene;
            EXPECT_EQ(Fight_Host(), &LobbyServices::Get()) << scene;
        } else {
            EXPECT_NE(GameScript_Battle::instance.get(), nullptr);
            EXPECT_EQ(Fight_Host(), static_cast<LobbyServices*>(GameScript_Battle::instance.get())) << scene;
        }
    }
    State_Main::instance->State_Scene = Kind::Loading;
    EXPECT_EQ(Fight_Host(), nullptr);
}

TEST(LobbyServices, TheEmptySlotAnswersNeutrallyAndSaysSo) {
    test_support::World w;
    LobbyServices* old = LobbyServices::Install(nullptr);
    test_support::LogCapture& log = w.capture_log();
    LobbyServices& none = LobbyServices::Get();
    EXPECT_EQ(none.State_UI(), state_ui::None);
    EXPECT_FALSE(none.ON_SleepMode());
    EXPECT_FALSE(none.IsBossBattle());
    none.Get_Gold(10);
    none.Death_Player();
    EXPECT_TRUE(log.has("services: no lobby services installed; Get_Gold does nothing"));
    EXPECT_TRUE(log.has("services: no lobby services installed; Death_Player does nothing"));
    LobbyServices::Install(old);
}

}  // namespace
