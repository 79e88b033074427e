// What a component on a hit object hears of the pointers. The root finds the topmost
// widget that takes touches under a pointer and tells every PointerHandler on its object.
#pragma once
#include "platform/core/math.h"

namespace eh {

struct PointerInfo {
    int finger = 0;
    Vec2 position;        // screen point
    Vec2 delta;           // since the last event of this pointer
    Vec2 press_position;  // where the press began
    bool inside = false;  // on release: over the pressed object
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void on_pointer_enter(const PointerInfo&) {}  // hover starts (mouse)
    virtual void on_pointer_exit(const PointerInfo&) {}
    virtual void on_pointer_down(const PointerInfo&) {}
    virtual void on_pointer_up(const PointerInfo&) {}     // the press ended normally
    virtual void on_pointer_click(const PointerInfo&) {}  // released over the object
    virtual void on_pointer_double_click(const PointerInfo&) {}
    // The press ended without a click: the touch was cancelled, or a drag took it.
    virtual void on_pointer_cancel(const PointerInfo&) {}
    // Handlers that take drags (scroll views, sliders); a drag starts past the threshold.
    virtual bool handles_drag() const { return false; }
    virtual void on_drag_begin(const PointerInfo&) {}
    virtual void on_drag(const PointerInfo&) {}
    virtual void on_drag_end(const PointerInfo&) {}
    virtual void on_pointer_select(bool /*selected*/) {}
};

}  // namespace eh
