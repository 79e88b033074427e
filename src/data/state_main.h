// The global flags: the input gate, the battle freeze switch, the readiness flags of the
// data singletons and the kind of scene that runs.
#pragma once
#include "data/scene_singleton.h"
#include <cstdint>

#include "platform/engine/engine.h"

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
    // to Main; leaves the input gate as it is; takes the scene's start value of game_state.
    void on_awake() override;
    // The start value of game_state is a setting of each scene ("State_Main": {"game_state":
    // n}, 0 when the scene gives none). The flag holder lives for the whole run, so every
    // scene's assembly hands its value to the live holder through this.
    static void Apply_Scene_Start(const eh::Engine& engine);
    static int32_t Scene_Start_Game_State(const eh::Engine& engine);
};
