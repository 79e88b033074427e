// Small components that effect templates carry: the timed removal, the slash variants, the
// rise of a floating number and the turn of a sword circle.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Visual;
}

// Removes its object `DesTime` seconds after the object starts.
class Des_Second : public eh::Component {
public:
    float DesTime = 1.5f;
    void start() override;

private:
    eh::Routine Remove_Later();
};

// The slash effect's variants: shows one of `OB_SLASHS` and hides the others. The receiver
// of "SetOB".
class Ef_Slash_All : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> OB_SLASHS;
    void SetOB(int index);
    const eh::MessageTable* messages() const override;
};

// ++++ added by this project beside the named components
// The float of a number or word: each time its object is switched on, the `Body` child
// rises by `Height` over `Seconds` and its pictures fade out over the last `Fade` part.
class Rise_And_Fade : public eh::Component {
public:
    eh::Ref<eh::GameObject> Body;
    float Height = 1.0f;
    float Seconds = 0.5f;
    float Fade = 0.4f;  // the fading share of the time, 0..1

    void on_enable() override;
    void update() override;

private:
    void Apply(float t);
    double born_ = 0;
    std::vector<eh::Ref<eh::Visual>> pictures_;
    std::vector<float> alphas_;
};

// The turn of its object about the vertical, `Degrees_Per_Second` (a sword circle's blade
// going round the hero). It turns in game time, so it stands still while the time scale is 0.
class Spin_Around : public eh::Component {
public:
    float Degrees_Per_Second = 180;
    void update() override;

private:
    float angle_ = 0;
};
