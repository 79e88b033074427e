// A root of the interface: the widgets below it are drawn in depth order (depth adds down
// the tree, ties in tree order) with alpha multiplied down the tree, and receive the
// pointers of the frame (several fingers at once). Popup templates attach here.
#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/render/render_device.h"
#include "platform/ui/affine.h"

namespace eh {

class Widget;
class GameObject;

struct WidgetItem {
    Widget* widget;
    Affine2 to_screen;
    float alpha;
    int depth;
    uint32_t order;
    std::optional<Rect> clip;  // screen rectangle
};

class UiRoot : public Component {
public:
    // Roots draw in this order, lower first (ties by creation).
    int sort_order() const { return sort_order_; }
    void set_sort_order(int order) { sort_order_ = order; }

    // Every visible widget of the tree, sorted for drawing.
    void collect(std::vector<WidgetItem>& out) const;
    void draw(RenderDevice& device);

    // Instantiates a template as a child of this root; null for an unknown template.
    GameObject* open_popup(std::string_view template_name);
    // Moves an object (e.g. a template copy made without a parent) under this root.
    void attach(GameObject& object);

    // The first active root of the current engine (lowest sort order), or null.
    static UiRoot* main();
    // The topmost widget that takes touches under a screen point, over every root.
    static Widget* hit_test(Vec2 screen_point);

    // Runs the frame's pointer events through the widgets (once per frame, by the first root
    // to update; call it directly where no root updates).
    static void dispatch_input();
    void update() override { dispatch_input(); }

private:
    void collect_from(const GameObject& o, const Affine2& parent, float alpha, int depth, std::optional<Rect> clip,
                      uint32_t& order, std::vector<WidgetItem>& out) const;
    int sort_order_ = 0;
    std::vector<WidgetItem> items_;
};

}  // namespace eh
