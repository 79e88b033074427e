#include "data/state_main.h"

#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

void State_Main::on_awake() {
    ON_DataManager = false;
    ON_DataBase = false;
    ON_DataStreamManager = false;
    State_Scene = State_GameScene::Main;
    game_state = Scene_Start_Game_State(engine());
}

int32_t State_Main::Scene_Start_Game_State(const eh::Engine& engine) {
    // Any 32-bit value is a valid start value: 0 plays, anything else freezes.
    return eh::Settings::of_scene(engine).section("State_Main").whole("game_state", 0);
}

void State_Main::Apply_Scene_Start(const eh::Engine& engine) {
    if (State_Main* flags = instance.get()) flags->game_state = Scene_Start_Game_State(engine);
}
