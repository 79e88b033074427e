// Tweens: a value of the object moved from `from` to `to` over `duration` seconds after a
// `delay`, once, looped or back and forth. A tween plays while enabled; a tween played
// once disables itself at the end and calls its on-finished listeners. Enabling a finished
// tween plays it again from its start.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"

namespace eh {

class Tween : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Ease { Linear, In, Out, InOut };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    Ease ease = Ease::Linear;
    bool ignore_time_scale = false;
    std::vector<std::function<void()>> on_finished;

    // Progress 0..1 along from → to (before easing).
    float factor() const { return amount_; }
    bool finished() const { return finished_; }
    // Plays towards `to` (forward) or back towards `from`, from where it stands.
    void play_forward() { play(1); }
    void play_reverse() { play(-1); }
    // Back to the start of the current direction, delay included; the value is applied.
    void reset_to_beginning();
    // Applies the value at a progress without playing.
    void sample(float factor);
    // Advances by `seconds` (the frame does this with the frame time).
    void advance(float seconds);

    void on_enable() override;
    void update() override;

protected:
    virtual void apply(float eased) = 0;

private:
    void play(int direction);
    float amount_ = 0;
    float delay_left_ = -1;  // -1: not started
    int direction_ = 1;
    bool finished_ = false;
};

class TweenPosition : public Tween {
public:
    Vec3 from, to;
protected:
    void apply(float t) override;
};

class TweenScale : public Tween {
public:
    Vec3 from{1, 1, 1}, to{1, 1, 1};
protected:
    void apply(float t) override;
};

class TweenRotation : public Tween {
public:
    Vec3 from, to;  // Euler degrees
protected:
    void apply(float t) override;
};

// Alpha and colour of the object's widget.
class TweenAlpha : public Tween {
public:
    float from = 1, to = 1;
protected:
    void apply(float t) override;
};

class TweenColor : public Tween {
public:
    Color from = Color::white(), to = Color::white();
protected:
    void apply(float t) override;
};

}  // namespace eh
