// The throw of a pickup as it appears: once when it starts, one force along its forward (and
// up) direction, or with `Random_Add` a force in world axes drawn from the template's sizes:
// x in [-Speed_X, Speed_X], y in [Speed_Y / 2, Speed_Y], z in [-Speed_Z, Speed_Z], drawn in
// that order.
#pragma once
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Body;
}

class Item_AddForce : public eh::Component {
public:
    eh::Ref<eh::Body> Rig;
    float Speed_X = 0, Speed_Y = 0, Speed_Z = 0;
    bool Random_Add = false;
    eh::Vec3 Add_Vec3{};

    void start() override;
};
