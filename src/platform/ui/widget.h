// The base of every interface element: a rectangle of a size about a pivot, placed by its
// object's transform (canvas pixels, y up, relative to the parent) under a UiRoot, with a
// colour, an alpha that multiplies down the tree and a depth that adds down the tree.
#pragma once
#include <optional>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/render/render_device.h"
#include "platform/ui/affine.h"

namespace eh {

class UiRoot;

// What a widget is drawn with this frame: its local space to screen, and its tint (its
// colour with the alpha of the tree applied).
struct WidgetDraw {
    Affine2 to_screen;
    Color tint;
};

class Widget : public Component {
public:
    Vec2 size() const { return size_; }
    void set_size(Vec2 s) { size_ = s; }
    Vec2 pivot() const { return pivot_; }  // 0..1 of the size; (0.5, 0.5) the centre
    void set_pivot(Vec2 p) { pivot_ = p; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    float alpha() const { return color_.a; }
    void set_alpha(float a) { color_.a = a; }
    int depth() const { return depth_; }
    void set_depth(int d) { depth_ = d; }
    // Whether touches hit this widget (a widget without it lets them through).
    bool raycast_target() const { return raycast_; }
    void set_raycast_target(bool on) { raycast_ = on; }

    // The rectangle in the widget's own space (y up).
    Rect local_rect() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // Own space to screen points, through every parent up to the root.
    Affine2 to_screen() const;
    // The screen box the widget covers (screen points, origin bottom-left).
    Rect drawn_bounds() const;
    // The alpha this widget is drawn with: its own times every widget parent's.
    float world_alpha() const;
    // The root above it, or null (a widget outside a root is not drawn).
    UiRoot* root() const;
    bool contains(Vec2 screen_point) const;

    // Drawing, by the root, in depth order.
    virtual void draw(RenderDevice& /*device*/, const WidgetDraw& /*d*/) {}
    // Whether the widget cuts its children to its rectangle (scroll views).
    virtual bool clips_children() const { return false; }

    // The transform of one object as a 2D map (position x, y; rotation about z; scale x, y).
    static Affine2 local_map(const class GameObject& object);
    // Helpers for drawing: a local rectangle on the device, with rotation when there is one.
    static void draw_texture(RenderDevice& device, const Texture& texture, const Rect* source, const WidgetDraw& d,
                             Rect local);
    static void fill(RenderDevice& device, const WidgetDraw& d, Rect local, Color color);

private:
    Vec2 size_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Color color_ = Color::white();
    int depth_ = 0;
    bool raycast_ = false;
};

}  // namespace eh
