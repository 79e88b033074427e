/*
 * Moves a progress between 0 and 1 with the frame time, eases it and hands the result to the
 * subclass, which sets the position, scale, rotation, alpha or colour. The stored progress is the
 * uneased one, so easing never affects the pace. A negative remaining delay marks a tween that has
 * not started; the first advance then puts it at its starting end.
 */
#include "platform/ui/tween.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/widget.h"

namespace eh {

namespace {
float eased(Tween::Ease e, float t) {
    switch (e) {
        case Tween::Ease::Linear: return t;
        case Tween::Ease::In: return t * t;
        case Tween::Ease::Out: return 1 - (1 - t) * (1 - t);
        // The halves meet at t = 0.5, where both give 0.5.
        case Tween::Ease::InOut: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    }
    return t;
}
template <class T>
T lerp(T a, T b, float t) { return a + (b - a) * t; }
}  // namespace

void Tween::sample(float f) {
    amount_ = f < 0 ? 0 : (f > 1 ? 1 : f);
    apply(eased(ease, amount_));
}

void Tween::reset_to_beginning() {
    finished_ = false;
    delay_left_ = delay;
    sample(direction_ > 0 ? 0 : 1);
}

void Tween::play(int direction) {
    direction_ = direction;
    // Clears the finished mark before enabling, so on_enable does not ask for a second restart. An
    // unfinished tween keeps its progress and only turns round.
    if (finished_) reset_to_beginning();
    if (delay_left_ < 0) delay_left_ = delay;
    set_enabled(true);
}

void Tween::on_enable() {
    // Started at its first frame, when the caller has set it up.
    if (finished_) {
        finished_ = false;
        delay_left_ = -1;
    }
}

void Tween::update() {
    advance(ignore_time_scale ? engine().clock().unscaled_delta : engine().clock().delta);
}

void Tween::advance(float dt) {
    if (finished_) return;
    if (delay_left_ < 0) reset_to_beginning();
    if (delay_left_ > 0) {
        delay_left_ -= dt;
        if (delay_left_ > 0) return;
        // Time left over from the delay goes into the movement: 0.2 of delay and a frame of 0.5
        // leave 0.3.
        dt = -delay_left_;
        delay_left_ = 0;
    }
    // Without a duration the step is huge, so a tween played once ends in this call.
    float step = duration > 0 ? dt / duration : 1e9f;
    float a = amount_ + step * direction_;
    switch (style) {
        case Style::Once:
            if ((direction_ > 0 && a >= 1) || (direction_ < 0 && a <= 0)) {
                sample(direction_ > 0 ? 1 : 0);
                finished_ = true;
                // Disabled before the listeners run, so that one of them may play the tween again
                // and it stays enabled.
                set_enabled(false);
                for (const auto& f : std::vector<std::function<void()>>(on_finished))
                    if (f) f();
                return;
            }
            break;
        case Style::Loop:
            a = a - std::floor(a);
            break;
        case Style::PingPong:
            // Reflect at the ends (a long frame may cross more than one end).
            while (a > 1 || a < 0) {
                // Going forward to 1.25 becomes 0.75 on the way back.
                if (a > 1) a = 2 - a, direction_ = -1;
                if (a < 0) a = -a, direction_ = 1;
            }
            break;
    }
    sample(a);
}

void TweenPosition::apply(float t) { transform().set_local_position(lerp(from, to, t)); }
void TweenScale::apply(float t) { transform().set_local_scale(lerp(from, to, t)); }
void TweenRotation::apply(float t) { transform().set_local_euler(lerp(from, to, t)); }

void TweenAlpha::apply(float t) {
    if (Widget* w = game_object().get_component<Widget>()) w->set_alpha(from + (to - from) * t);
}

void TweenColor::apply(float t) {
    if (Widget* w = game_object().get_component<Widget>())
        w->set_color({lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)});
}

}  // namespace eh
