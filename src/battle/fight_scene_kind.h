// The scene kind of a fighting scene, told to the flag holder when the scene wakes: the
// lobby's hunting ground is `Lobby`, a stage run `Battle`. The loaders set it on the way in
// too; the scene sets it itself so that a scene started directly (a test, the command
// line's --scene) books its gains and reports where they belong.
#pragma once
#include "data/state_main.h"
#include "platform/engine/component.h"

class Fight_Scene_Kind : public eh::Component {
public:
    explicit Fight_Scene_Kind(State_Main::State_GameScene kind) : kind_(kind) {}
    // Wakes after the flag holder (which resets the kind when it wakes).
    void awake() override {
        if (State_Main* s = State_Main::instance.get()) s->State_Scene = kind_;
    }
    State_Main::State_GameScene kind() const { return kind_; }

private:
    State_Main::State_GameScene kind_;
};

// The scene kind now (`Main` before the flag holder exists).
inline State_Main::State_GameScene Current_Scene_Kind() {
    const State_Main* s = State_Main::instance.get();
    return s ? s->State_Scene : State_Main::State_GameScene::Main;
}
