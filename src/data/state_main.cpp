#include "data/state_main.h"

#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

void State_Main::on_awake() {
    ON_DataManager = false;
    ON_DataBase = false;
    ON_DataStreamManager = false;
    State_Scene = State_GameScene::Main;
    // Any 32-bit value is a valid start value: 0 plays, anything else freezes.
    game_state = eh::Settings::of_scene(engine()).section("State_Main").whole("game_state", game_state);
}
