// A dungeon stage run as the game plays it, headless: the boot scene builds the data core on
// the real encrypted record in a real store, the hand-off keys are written as the lobby writes
// them, the battle scene "GAME_M_1" is loaded and the hero fights in the automatic mode,
// frame by frame, until the run ends.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/hero/Player_Control.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/run/Battle_Enemey_Manager.h"
#include "battle/run/GameScript_Battle.h"
#include "data/data_manager.h"
#include "frontend/tutorials/tutorials.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/data_world.h"

namespace battle_test {

class DungeonRun : public test_support::DataCoreWorld {
public:
    static constexpr float kDt = 1.0f / 60.0f;

    DungeonRun() {
        emberhunt::register_script_order(*engine);
        emberhunt::register_scenes(*engine);
        engine->load_scene_now(emberhunt::kBootScene);
        frames(1);
        eh::Prefs::SetInt("auto_on", 0);  // the automatic mode
    }

    GameData& record() { return DataManager::Instance()->gameData; }
    GameScript_Battle& battle() { return *GameScript_Battle::instance; }
    Battle_Enemey_Manager& run() { return *Battle_Enemey_Manager::instance; }

    // Hands the run over as the lobby does and loads the battle scene (no frame runs yet).
    void enter(int mode, int stage, int repeat = 0) {
        eh::Prefs::SetInt("GAME_MODE", mode);
        eh::Prefs::SetInt("GAME_STAGE", stage);
        eh::Prefs::SetInt("REPEAT_NUM", repeat);
        engine->load_scene_now("GAME_M_1");
    }

    // Frames until `done` holds (checked after each) or `seconds` of game time pass; the
    // battle's tutorial is closed as a player closes it. True when `done` held.
    bool play_until(const std::function<bool()>& done, float seconds = 300) {
        for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
            frames(1, kDt);
            if (UI_Tuto_InGame* t = engine->find_object_of_type<UI_Tuto_InGame>()) t->DesThis();
            if (done()) return true;
        }
        return false;
    }
    // Until the result panel (after a clear's payout) or the defeat panel.
    bool play_run(float seconds = 300) {
        return play_until([this] {
            const GameScript_Battle* b = GameScript_Battle::instance.get();
            return b && (b->GAME_STATE == GameScript_Battle::Result_Panel || b->GAME_STATE == GameScript_Battle::Defeat_Panel);
        }, seconds);
    }
};

}  // namespace battle_test
