// The global flags: the input gate, the battle freeze switch, the readiness flags of the
// data singletons and the kind of scene that runs.
#pragma once
#include "data/scene_singleton.h"
#include <cstdint>

// The live flag holder is State_Main::instance.
class State_Main : public SceneSingleton<State_Main> {
public:
    enum class State_GameScene : int32_t { Main = 0, Lobby = 1, Battle = 2, Loading = 3 };

    bool UI_ACTIVE = true;
    bool ON_DataManager = false;
    bool ON_DataBase = false;
    bool ON_DataStreamManager = false;
    int32_t game_state = 0;
    State_GameScene State_Scene = State_GameScene::Main;

    // At wake (after the instance is stored): clears the readiness flags, sets the scene kind
    // to Main; leaves the input gate as it is. The start value of game_state is a scene
    // setting ("State_Main": {"game_state": n}).
    void on_awake() override;
};
