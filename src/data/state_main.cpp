#include "data/state_main.h"

#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

eh::Ref<State_Main> State_Main::instance;

void State_Main::awake() {
    instance = this;
    ON_DataManager = false;
    ON_DataBase = false;
    ON_DataStreamManager = false;
    State_Scene = State_GameScene::Main;
    // Any 32-bit value is a valid start value: 0 plays, anything else freezes.
    game_state = eh::Settings::of_scene(engine()).section("State_Main").whole("game_state", game_state);
}

void State_Main::on_destroy() {
    if (instance == this) instance = nullptr;
}
