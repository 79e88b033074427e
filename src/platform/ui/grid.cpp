/*
 * Children are numbered in order, skipping hidden ones if asked, and each number is split into a
 * column and a row.
 */
#include "platform/ui/grid.h"

#include "platform/engine/object.h"

namespace eh {

void Grid::reposition() {
    pending_ = false;
    int i = 0;
    for (GameObject* child : game_object().transform().children()) {
        if (hide_inactive && !child->active_self()) continue;
        int line = max_per_line > 0 ? i / max_per_line : 0;
        int at = max_per_line > 0 ? i % max_per_line : i;
        int col = arrangement == Arrangement::Horizontal ? at : line;
        int row = arrangement == Arrangement::Horizontal ? line : at;
        Vec3 p = child->transform().local_position();
        child->transform().set_local_position({col * cell_width, -row * cell_height, p.z});
        ++i;
    }
}

}  // namespace eh
