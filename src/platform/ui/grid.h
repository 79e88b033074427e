// Lays out the active children of its object in cells, row by row (or column by column),
// starting at the object's origin and going right and down.
#pragma once
#include "platform/engine/component.h"

namespace eh {

class Grid : public Component {
public:
    enum class Arrangement { Horizontal, Vertical };

    float cell_width = 100;
    float cell_height = 100;
    int max_per_line = 0;  // 0: one line
    Arrangement arrangement = Arrangement::Horizontal;
    bool hide_inactive = true;  // inactive children take no cell

    void start() override { reposition(); }
    // Lays the children out now; call after adding or removing children.
    void reposition();
    // Lays them out at the end of this frame.
    void reposition_later() { pending_ = true; }
    void late_update() override {
        if (pending_) reposition();
    }

private:
    bool pending_ = false;
};

}  // namespace eh
