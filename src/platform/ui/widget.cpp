/*
 * Places widgets on the screen and gives subclasses their drawing helpers. The position and the
 * alpha of a widget are not stored: each call walks from its object up through the parents to the
 * first one with a UiRoot. Hit tests and bounds both build on the matrix from that walk, while the
 * helpers take a finished matrix and tint in WidgetDraw and turn screen points into device ones.
 */
#include "platform/ui/widget.h"

#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"

namespace eh {

// Only the rotation about z survives in the 2D map. A quaternion whose x, y and z are all 0 gives
// exactly 0 degrees, with no rounding from the Euler conversion.
Affine2 Widget::local_map(const GameObject& object) {
    const Transform& t = object.transform();
    Vec3 p = t.local_position(), s = t.local_scale();
    Quat q = t.local_rotation();
    float deg = (q.x == 0 && q.y == 0 && q.z == 0) ? 0 : q.to_euler().z;
    return Affine2::trs({p.x, p.y}, deg, {s.x, s.y});
}

Affine2 Widget::to_screen() const {
    Affine2 m;
    for (const GameObject* o = &game_object(); o; o = o->transform().parent()) {
        // The parent's map goes on the left, so a point passes through the widget's own map first
        // and the outermost last. The root's map is still multiplied in, because the break comes
        // after this line.
        m = local_map(*o) * m;
        if (o->get_component<UiRoot>()) break;
    }
    // The walk ends in coordinates about the interface origin; this moves that origin to its place
    // on the screen.
    Vec2 centre = ui_to_screen({0, 0});
    return Affine2{1, 0, 0, 1, centre.x, centre.y} * m;
}

Rect Widget::drawn_bounds() const { return to_screen().bounds(local_rect()); }

bool Widget::contains(Vec2 screen_point) const {
    // The point is taken back into the widget's own space, so a rotated widget is tested against
    // its true shape and not its screen box. Edges count as inside: a 100 by 100 widget with a
    // centred pivot takes -50 to 50 on both axes.
    Vec2 local = to_screen().inverse().apply(screen_point);
    Rect r = local_rect();
    return local.x >= r.x && local.y >= r.y && local.x <= r.x + r.w && local.y <= r.y + r.h;
}

float Widget::world_alpha() const {
    float a = 1;
    for (const GameObject* o = &game_object(); o; o = o->transform().parent()) {
        // Objects without a Widget leave the alpha as it is. Alphas of 0.5 on the widget and 0.5
        // on a parent give 0.25.
        if (const Widget* w = o->get_component<Widget>()) a *= w->alpha();
        if (o->get_component<UiRoot>()) break;
    }
    return a;
}

UiRoot* Widget::root() const { return game_object().get_component_in_parent<UiRoot>(); }

void Widget::draw_texture(RenderDevice& device, const Texture& texture, const Rect* source, const WidgetDraw& d,
                          Rect local) {
    // Without rotation the transformed box is the exact shape, so it can be drawn directly.
    if (!d.to_screen.rotated()) {
        Rect s = d.to_screen.bounds(local);
        device.draw_texture(texture, source, screen_rect_to_device(s), d.tint);
        return;
    }
    // Rotated: the box of the scaled size about the transformed centre.
    Vec2 c = d.to_screen.apply({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
    Vec2 sc = d.to_screen.scale();
    float w = local.w * sc.x, h = local.h * sc.y;
    Vec2 dc = screen_to_device(c);
    device.draw_texture(texture, source, {dc.x - w * 0.5f, dc.y - h * 0.5f, w, h}, d.tint,
                        -d.to_screen.rotation_degrees());
}

void Widget::fill(RenderDevice& device, const WidgetDraw& d, Rect local, Color color) {
    if (!d.to_screen.rotated()) {
        device.fill_rect(screen_rect_to_device(d.to_screen.bounds(local)), color);
        return;
    }
    // Corners run round the rectangle from its local origin, so the index list below can split it
    // into two triangles sharing the diagonal from 0 to 2.
    Vec2 p[4] = {d.to_screen.apply({local.x, local.y}), d.to_screen.apply({local.x + local.w, local.y}),
                 d.to_screen.apply({local.x + local.w, local.y + local.h}), d.to_screen.apply({local.x, local.y + local.h})};
    Vertex v[6];
    int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) v[i] = {screen_to_device(p[order[i]]), color, {}};
    device.draw_triangles(nullptr, v, 6, nullptr, 0);
}

}  // namespace eh
