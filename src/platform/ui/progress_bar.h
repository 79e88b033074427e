// A bar showing a value 0..1: a filled foreground sprite when one is given, else its own
// two-colour bar. A slider is a bar that the pointer sets, with an optional thumb.
#pragma once
#include <functional>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

namespace eh {

class Sprite;

class ProgressBar : public Widget {
public:
    std::vector<std::function<void(float)>> on_change;

    ProgressBar();
    float value() const { return value_; }
    // Clamped to 0..1; the listeners hear a change only.
    void set_value(float v);
    void set_foreground(Sprite* s);
    Sprite* foreground() const { return foreground_.get(); }
    // The bar's own look when it has no foreground sprite.
    void set_bar_colors(Color back, Color front) { back_ = back, front_ = front; }
    void set_thumb(Widget* thumb) { thumb_ = thumb; place_thumb(); }

    void draw(RenderDevice& device, const WidgetDraw& d) override;

protected:
    void place_thumb();
    float value_ = 0;
    Ref<Sprite> foreground_;
    Ref<Widget> thumb_;
    Color back_, front_;
};

class Slider : public ProgressBar, public PointerHandler {
public:
    Slider() { set_raycast_target(true); }
    // Steps > 1 snap the value to steps - 1 equal parts.
    void set_steps(int steps) { steps_ = steps; }
    void on_pointer_down(const PointerInfo& p) override { set_from(p.position); }
    bool handles_drag() const override { return true; }
    void on_drag(const PointerInfo& p) override { set_from(p.position); }

private:
    void set_from(Vec2 screen);
    int steps_ = 0;
};

}  // namespace eh
