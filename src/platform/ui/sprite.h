// A picture by name in the widget's rectangle; a filled sprite shows only a fraction of it
// (bars and cool-down fills).
#pragma once
#include <string>

#include "platform/ui/widget.h"

namespace eh {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Sprite : public Widget {
public:
    Sprite() = default;
    explicit Sprite(std::string name) : name_(std::move(name)) {}

    const std::string& sprite_name() const { return name_; }
    void set_sprite_name(std::string name) { name_ = std::move(name); }

    FillMethod fill_method() const { return fill_; }
    void set_fill_method(FillMethod m) { fill_ = m; }
    // 0..1 of the picture shown (clamped); from the left, the bottom, or clockwise from the top.
    float fill_amount() const { return amount_; }
    void set_fill_amount(float f) { amount_ = f < 0 ? 0 : (f > 1 ? 1 : f); }
    // Fills from the other end (right, top, anticlockwise).
    bool fill_inverted() const { return inverted_; }
    void set_fill_inverted(bool on) { inverted_ = on; }

    void draw(RenderDevice& device, const WidgetDraw& d) override;

private:
    std::string name_;
    FillMethod fill_ = FillMethod::None;
    float amount_ = 1;
    bool inverted_ = false;
};

}  // namespace eh
