/*
 * Each placement turns the side into a fraction of the container's box, adds both offsets and
 * writes the local position, with y growing upwards.
 */
#include "platform/ui/anchor.h"

#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace eh {

void Anchor::apply() {
    GameObject* parent = game_object().transform().parent();
    Rect box{-kCanvasWidth * 0.5f, -kCanvasHeight * 0.5f, static_cast<float>(kCanvasWidth), static_cast<float>(kCanvasHeight)};
    Widget* pw = parent ? parent->get_component<Widget>() : nullptr;
    // A parent that carries a UiRoot counts as the canvas, even when it also has a widget.
    if (pw && !parent->get_component<UiRoot>()) box = pw->local_rect();
    float fx = 0.5f, fy = 0.5f;
    switch (side) {
        case Side::BottomLeft: fx = 0, fy = 0; break;
        case Side::Left: fx = 0; break;
        case Side::TopLeft: fx = 0, fy = 1; break;
        case Side::Top: fy = 1; break;
        case Side::TopRight: fx = 1, fy = 1; break;
        case Side::Right: fx = 1; break;
        case Side::BottomRight: fx = 1, fy = 0; break;
        case Side::Bottom: fy = 0; break;
        case Side::Center: break;
    }
    Vec3 p = transform().local_position();
    // With box.x -50, box.w 200, side Right, relative offset -0.1 and pixel offset 5, x is -50 +
    // 200 * 0.9 + 5 = 135. Depth stays as it was.
    transform().set_local_position({box.x + box.w * (fx + relative_offset.x) + pixel_offset.x,
                                    box.y + box.h * (fy + relative_offset.y) + pixel_offset.y, p.z});
}

}  // namespace eh
