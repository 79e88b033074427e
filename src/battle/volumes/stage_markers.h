// Three small markers of a stage: `E_Bim_Target` moves its object to the hero's aim point
// when it starts (once; it does not follow), `Start_Pos_Y_0` drops its object to the ground
// (height 0) when it starts, and `Clear_Box`, the stage goal (tagged "ClearBox", which the
// auto-play walks to), notes the hero's first touch.
#pragma once
#include "platform/core/math.h"
#include "platform/engine/component.h"

class E_Bim_Target : public eh::Component {
public:
    eh::Vec3 Pos_Target{};
    void start() override;
};

class Start_Pos_Y_0 : public eh::Component {
public:
    eh::Vec3 Pos_Set{};
    void start() override;
};

class Clear_Box : public eh::Component {
public:
    bool Used = false;
    void on_trigger_enter(eh::Collider& other) override;
    void on_collision_enter(eh::Collider& other) override { on_trigger_enter(other); }
};
