#include "data/state_main.h"

#include "platform/engine/engine.h"

eh::Ref<State_Main> State_Main::instance;

void State_Main::awake() {
    instance = this;
    ON_DataManager = false;
    ON_DataBase = false;
    ON_DataStreamManager = false;
    State_Scene = State_GameScene::Main;
    const auto& settings = engine().scene_settings();
    if (auto it = settings.find("State_Main"); it != settings.end() && it->is_object())
        game_state = it->value("game_state", game_state);
}

void State_Main::on_destroy() {
    if (instance == this) instance = nullptr;
}
