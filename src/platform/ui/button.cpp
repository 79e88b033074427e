/*
 * Pointer events change a small set of flags and the list of fingers holding the button; the
 * visible state is then derived from these and tinted onto the target widget. Listeners are called
 * after the flags and the tint are up to date, so they see the new state. Every way a press can
 * end (up, cancel, disabling) goes through one release path, which keeps the input layer's held
 * button in step with the finger list.
 */
#include "platform/ui/button.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/theme/theme.h"
#include "platform/ui/widget.h"

namespace eh {

namespace {
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a}; }
template <class F, class... A>
void fire(const std::vector<F>& list, A... a) {
    // Iterates over a copy, so a listener may add or remove listeners during the call.
    for (const auto& f : std::vector<F>(list))
        if (f) f(a...);
}
}  // namespace

void Button::awake() {
    Widget* w = game_object().get_component<Widget>();
    if (!w) w = game_object().add_component<Widget>();
    w->set_raycast_target(true);
    if (!target_) target_ = w;
    // A default colour set before waking is kept instead of being replaced by the target's current
    // one.
    if (!has_default_) {
        default_color_ = target_->color();
        has_default_ = true;
    }
    apply_state();
}

void Button::on_disable() {
    // release() erases from fingers_, so the loop needs its own copy.
    for (int f : std::vector<int>(fingers_)) release(f);
    hovered_ = false;
    apply_state();
}

const std::string& Button::hold_name() const { return hold_name_.empty() ? game_object().name() : hold_name_; }

void Button::set_interactable(bool on) {
    interactable_ = on;
    if (!on)
        for (int f : std::vector<int>(fingers_)) release(f);
    apply_state();
}

void Button::set_tint_target(Widget* w) {
    target_ = w;
    if (w) {
        default_color_ = w->color();
        has_default_ = true;
    }
    apply_state();
}

Widget* Button::tint_target() const { return target_.get(); }

void Button::set_default_color(Color c) {
    default_color_ = c;
    has_default_ = true;
    apply_state();
}

void Button::set_click_message(GameObject* target, std::string message) {
    message_target_ = target;
    message_ = std::move(message);
}

void Button::apply_state() {
    // Disabled wins over pressed, and pressed over hover.
    state_ = !interactable_ ? State::Disabled : holders_ > 0 ? State::Pressed : hovered_ ? State::Hover : State::Normal;
    Widget* w = target_.get();
    if (!w) return;
    const Theme& t = Theme::get();
    Color tint = Color::white();
    switch (state_) {
        case State::Normal: break;
        case State::Hover: tint = t.color("ui/hover_tint", tint); break;
        case State::Pressed: tint = t.color("ui/pressed_tint", tint); break;
        case State::Disabled: tint = t.color("ui/disabled_tint", tint); break;
    }
    // The tint multiplies the stored default, not the widget's present colour, so repeated calls
    // don't darken it: 0.8 under a tint of 0.5 gives 0.4 each time.
    Color c = times(default_color_, tint);
    c.a = w->color().a;  // alpha belongs to the tree (tweens), not to the state
    w->set_color(c);
}

void Button::release(int finger) {
    auto it = std::find(fingers_.begin(), fingers_.end(), finger);
    // A finger that is no longer held is ignored, so an up event after a cancel or a disable fires
    // no second on_press(false).
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    holders_ = static_cast<int>(fingers_.size());
    Input::get().set_button_held(hold_name(), finger, false);
    apply_state();
    fire(on_press, false);
}

void Button::on_pointer_enter(const PointerInfo&) {
    if (!interactable_) return;
    hovered_ = true;
    apply_state();
    fire(on_hover, true);
}

void Button::on_pointer_exit(const PointerInfo&) {
    // Tests the hover flag and not interactable_, so a button disabled under the pointer still
    // loses its hover.
    if (!hovered_) return;
    hovered_ = false;
    apply_state();
    fire(on_hover, false);
}

void Button::on_pointer_down(const PointerInfo& p) {
    if (!interactable_) return;
    // A finger is listed once even if its down event repeats, because release() erases a single
    // entry.
    if (std::find(fingers_.begin(), fingers_.end(), p.finger) == fingers_.end()) fingers_.push_back(p.finger);
    holders_ = static_cast<int>(fingers_.size());
    Input::get().set_button_held(hold_name(), p.finger, true);
    apply_state();
    fire(on_press, true);
}

void Button::on_pointer_up(const PointerInfo& p) { release(p.finger); }
void Button::on_pointer_cancel(const PointerInfo& p) { release(p.finger); }

void Button::on_pointer_click(const PointerInfo&) {
    if (!interactable_) return;
    if (double_click_once_) {
        const double now = engine().clock().unscaled_time;
        const double window = Theme::get().number("ui/double_click_seconds", 0.35f);
        // With a window of 0.35, clicks at 10.0 and 10.2 count once: the second returns before
        // on_click and the message. A click at 10.3 then counts as a new first one.
        if (last_click_time_ >= 0 && now - last_click_time_ <= window) {
            last_click_time_ = -1;  // the pair is done: a third click counts again
            return;
        }
        last_click_time_ = now;
    }
    fire(on_click);
    if (!message_.empty()) {
        GameObject* target = message_target_ ? message_target_.get() : &game_object();
        if (target) target->send(message_);
    }
}

void Button::on_pointer_double_click(const PointerInfo&) {
    if (interactable_) fire(on_double_click);
}

void Button::on_pointer_select(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    fire(on_select, selected);
}

}  // namespace eh
