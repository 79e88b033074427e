// The dissolve of a dying monster: after `StartTime` seconds its pictures take the dissolve
// look, then the dissolve power runs down each frame (`sliceAmount` x 0.7833269 + 0.65, the
// slice falling by `dissolveSpeed` a second) until it reaches -0.5. On this game's pictures
// the power is a fade (full at 0.65 and above, gone at -0.5) and the emission colour a tint
// they take on; the texture offset drawn per picture is kept for the record. "WaitDesTime"
// starts it, and so does its own start with `StartDis`. A monster with no pictures ends at
// once.
#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Enemy_Control;

class DissolveCustom : public eh::Component {
public:
    eh::Ref<Enemy_Control> Parents_Ob;
    bool StartDis = false;
    float StartTime = 0;
    eh::Color dissolveEmissionColor = eh::Color::white();
    float dissolveSpeed = 0.1f;
    float sliceAmount = 0;
    bool dissolve = false;

    // "_DissolvePower" and "_DissolveTex"'s offset of each picture, by its place in the list.
    std::vector<float> Dissolve_Power;
    std::vector<eh::Vec2> Dissolve_Offset;
    static constexpr float kEmissionThickness = -0.05f;  // "_DissolveEmissionThickness"

    // The alpha a picture shows at a dissolve power.
    static float Fade_Of(float power);

    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

private:
    eh::Routine WaitDesTime();
    void Begin();
    void Apply();
    std::vector<eh::Color> base_;
};
