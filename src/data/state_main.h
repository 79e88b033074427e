// The global flags: the input gate, the battle freeze switch, the readiness flags of the
// data singletons and the kind of scene that runs.
#pragma once
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class State_Main : public eh::Component {
public:
    enum class State_GameScene : int32_t { Main = 0, Lobby = 1, Battle = 2, Loading = 3 };

    // The live flag holder.
    static eh::Ref<State_Main> instance;

    bool UI_ACTIVE = true;
    bool ON_DataManager = false;
    bool ON_DataBase = false;
    bool ON_DataStreamManager = false;
    int32_t game_state = 0;
    State_GameScene State_Scene = State_GameScene::Main;

    // Stores the instance, clears the readiness flags, sets the scene kind to Main; leaves
    // the input gate as it is. The start value of game_state is a scene setting
    // ("State_Main": {"game_state": n}).
    void awake() override;
    void on_destroy() override;
};
