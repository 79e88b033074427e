// The logo faders: fade a sprite in or out, wait, then go on to the next scene.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Widget;
}

// What both faders share: the sprite, the fade and its state.
class SceneFader : public eh::Component {
public:
    enum class TYPE { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };
    eh::Ref<eh::Widget> ThisSprite;
    float TransTime = 1;
    float WaitTime = 1;
    std::string NextScne;
    TYPE ThisType = TYPE::FadeIn;
    eh::Color ThisColor;
    float AlphaFloat = 0;
    bool UseIt = false;

protected:
    enum class FadeEnd { None, In, Out };
    // Keeps the sprite's colour; alpha starts at the fade's far end.
    void Begin_Fade();
    // One frame of the fade; says when a fade-in or a fade-out has just reached its end.
    FadeEnd Advance_Fade();
    // Writes the stored colour with the current alpha (not clamped) into the sprite.
    void Tint();
    // Stops the fade where it is, waits WaitTime, then loads `scene`.
    eh::Routine Wait_And_Load(std::string scene);
};

// The logo scene's fader: after the fade it goes to the consent scene, or, once consent is
// stored ("GDPR_COUNTY_AGREE" non-zero), to the start scene.
class NextScene_Alpha_Main : public SceneFader {
public:
    std::string NextScne_Agreed;
    void start() override;
    void update() override;

private:
    eh::Routine GOnext();
};

// The same fader for scenes that always go on to one scene; it fades the sprite on its own
// object.
class NextScene_Alpha : public SceneFader {
public:
    void start() override;
    void update() override;

private:
    eh::Routine GOnext();
};
