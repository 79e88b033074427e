// Keeps its object at a point of its container (the parent widget's rectangle, or the whole
// canvas): a side or corner, plus a relative offset (a fraction of the container's size) and
// a pixel offset.
#pragma once
#include "platform/core/math.h"
#include "platform/engine/component.h"

namespace eh {

class Anchor : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    Side side = Side::Center;
    Vec2 relative_offset{0, 0};
    Vec2 pixel_offset{0, 0};
    bool run_once = false;  // place once at start, then stay

    void start() override { apply(); }
    void update() override {
        if (!run_once) apply();
    }
    // Places the object now.
    void apply();
};

}  // namespace eh
