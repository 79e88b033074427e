/*
 * Keeps a value between 0 and 1 and passes it to whatever shows it: the foreground sprite's fill,
 * the thumb's position and the listeners. Without a foreground sprite the bar paints itself as two
 * rectangles. A slider turns the pointer's screen point into a value and goes through the same
 * setter.
 */
#include "platform/ui/progress_bar.h"

#include <cmath>

#include "platform/engine/object.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"

namespace eh {

ProgressBar::ProgressBar()
    : back_(Theme::get().color("ui/bar_back", Color::rgba8(40, 40, 40, 200))),
      front_(Theme::get().color("ui/bar_front", Color::rgba8(90, 200, 90))) {
    set_size({200, 20});
}

void ProgressBar::set_value(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    // NaN slips through the clamp above, as both comparisons are false for it.
    if (std::isnan(v)) v = 0;
    bool changed = v != value_;
    value_ = v;
    if (Sprite* s = foreground_.get()) s->set_fill_amount(v);
    place_thumb();
    // Runs over a copy, since a listener may change on_change.
    if (changed)
        for (const auto& f : std::vector<std::function<void(float)>>(on_change))
            if (f) f(v);
}

void ProgressBar::set_foreground(Sprite* s) {
    foreground_ = s;
    if (s) {
        if (s->fill_method() == FillMethod::None) s->set_fill_method(FillMethod::Horizontal);
        s->set_fill_amount(value_);
    }
}

void ProgressBar::place_thumb() {
    Widget* t = thumb_.get();
    if (!t) return;
    Rect r = local_rect();
    Vec3 p = t->transform().local_position();
    t->transform().set_local_position({r.x + r.w * value_, p.y, p.z});
}

void ProgressBar::draw(RenderDevice& device, const WidgetDraw& d) {
    if (foreground_) return;  // the sprite draws itself
    Rect r = local_rect();
    Color b = back_, f = front_;
    b.a *= d.tint.a;
    f.a *= d.tint.a;
    fill(device, d, r, b);
    if (value_ > 0) fill(device, d, {r.x, r.y, r.w * value_, r.h}, f);
}

void Slider::set_from(Vec2 screen) {
    Vec2 local = to_screen().inverse().apply(screen);
    Rect r = local_rect();
    float v = r.w > 0 ? (local.x - r.x) / r.w : 0;
    // Five steps give the stops 0, 0.25, 0.5, 0.75 and 1, so 0.6 becomes round(2.4) / 4 = 0.5.
    if (steps_ > 1) v = std::round(v * (steps_ - 1)) / (steps_ - 1);
    set_value(v);
}

}  // namespace eh
