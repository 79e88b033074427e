// The logo faders: fade a sprite in or out, wait, then go on to the next scene.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Widget;
}

// The logo scene's fader: after the fade it goes to the consent scene, or, once consent is
// stored ("GDPR_COUNTY_AGREE" non-zero), to the start scene.
class NextScene_Alpha_Main : public eh::Component {
public:
    enum class TYPE { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };
    eh::Ref<eh::Widget> ThisSprite;
    float TransTime = 1;
    float WaitTime = 1;
    std::string NextScne;
    std::string NextScne_Agreed;
    TYPE ThisType = TYPE::FadeIn;
    eh::Color ThisColor;
    float AlphaFloat = 0;
    bool UseIt = false;

    void start() override;
    void update() override;

private:
    eh::Routine GOnext();
};

// The same fader for scenes that always go on to one scene; it fades the sprite on its own
// object.
class NextScene_Alpha : public eh::Component {
public:
    using TYPE = NextScene_Alpha_Main::TYPE;
    eh::Ref<eh::Widget> ThisSprite;
    float TransTime = 1;
    float WaitTime = 1;
    std::string NextScne;
    TYPE ThisType = TYPE::FadeIn;
    eh::Color ThisColor;
    float AlphaFloat = 0;
    bool UseIt = false;

    void start() override;
    void update() override;

private:
    eh::Routine GOnext();
};
