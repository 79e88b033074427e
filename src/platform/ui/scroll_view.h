// A window onto a larger content object: its children are cut to its rectangle and a drag
// (past the threshold, also one that starts on a button inside) or the mouse wheel over it
// moves the content, kept within the content's extent.
#pragma once
#include "platform/engine/ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

namespace eh {

class GameObject;

class ScrollView : public Widget, public PointerHandler {
public:
    enum class Movement { Horizontal, Vertical, Both };

    ScrollView() { set_raycast_target(true); }
    void set_content(GameObject* content);
    GameObject* content() const { return content_.get(); }
    Movement movement() const { return movement_; }
    void set_movement(Movement m) { movement_ = m; }
    bool dragging() const { return dragging_; }

    // The content's offset from where it started (pixels).
    Vec2 scroll() const;
    void set_scroll(Vec2 offset);
    // Moves the content back within its extent.
    void restrict_within_bounds();

    bool clips_children() const override { return true; }
    bool handles_drag() const override { return true; }
    void on_drag_begin(const PointerInfo&) override { dragging_ = true; }
    void on_drag(const PointerInfo& p) override;
    void on_drag_end(const PointerInfo&) override { dragging_ = false; }
    void awake() override;
    void update() override;
    // Pixels the content moves per notch of the mouse wheel.
    void set_wheel_step(float pixels) { wheel_step_ = pixels; }

private:
    Rect content_extent() const;  // in this widget's space, at the current scroll
    Ref<GameObject> content_;
    Movement movement_ = Movement::Vertical;
    Vec3 origin_{};
    bool dragging_ = false;
    float wheel_step_ = 48;
};

}  // namespace eh
