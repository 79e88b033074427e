/*
 * Drives a sprite's alpha between 0 and 1 and then moves to another scene. Both faders call
 * Begin_Fade when they start, then Advance_Fade and Tint each frame; the frame on which a fade
 * reaches its end starts the wait or loads at once. UseIt and ThisType are the shared state that
 * stops the fade, so the end is acted on once.
 */
#include "frontend/boot/NextScene_Alpha.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/widget.h"

void SceneFader::Begin_Fade() {
    if (eh::Widget* w = ThisSprite.get()) ThisColor = w->color();
    UseIt = false;
    if (ThisType == TYPE::FadeIn) AlphaFloat = 0;
    if (ThisType == TYPE::FadeOut) AlphaFloat = 1;
}

SceneFader::FadeEnd SceneFader::Advance_Fade() {
    if (UseIt) return FadeEnd::None;
    if (ThisType == TYPE::FadeIn) {
        // With TransTime 2, a frame of 0.1 s adds 0.05, so the whole fade takes 2 s.
        AlphaFloat += eh::Time::delta() / TransTime;
        if (AlphaFloat >= 1) return FadeEnd::In;
    } else if (ThisType == TYPE::FadeOut) {
        AlphaFloat -= eh::Time::delta() / TransTime;
        if (AlphaFloat <= 0) return FadeEnd::Out;
    }
    return FadeEnd::None;
}

void SceneFader::Tint() {
    if (eh::Widget* w = ThisSprite.get()) w->set_color({ThisColor.r, ThisColor.g, ThisColor.b, AlphaFloat});
}

eh::Routine SceneFader::Wait_And_Load(std::string scene) {
    // R3 matches neither branch of Advance_Fade, so alpha holds still during the wait.
    ThisType = TYPE::R3;
    co_await eh::WaitSeconds{WaitTime};
    engine().load_scene(scene);
}

void NextScene_Alpha_Main::start() { Begin_Fade(); }

void NextScene_Alpha_Main::update() {
    FadeEnd end = Advance_Fade();
    if (end == FadeEnd::In) eh::log::info("fade-in done");
    if (end != FadeEnd::None) {
        start_routine(GOnext());
        // From the next frame Advance_Fade returns None, which keeps GOnext from being started
        // again.
        UseIt = true;
    }
    Tint();
}

eh::Routine NextScene_Alpha_Main::GOnext() {
    ThisType = TYPE::R3;
    co_await eh::WaitSeconds{WaitTime};
    // Consent is read when the wait is over, so a scene that stored it meanwhile counts.
    engine().load_scene(eh::Prefs::GetInt("GDPR_COUNTY_AGREE") != 0 ? NextScne_Agreed : NextScne);
}

void NextScene_Alpha::start() {
    // Must come before Begin_Fade, which reads the colour from this sprite.
    ThisSprite = game_object().get_component<eh::Widget>();
    Begin_Fade();
}

void NextScene_Alpha::update() {
    FadeEnd end = Advance_Fade();
    if (end == FadeEnd::In) {
        eh::log::info("fade-in done");
        UseIt = true;
        engine().load_scene(NextScne);
    } else if (end == FadeEnd::Out) {
        eh::log::info("fade-out done");
        start_routine(GOnext());
        UseIt = true;
    }
    Tint();
}

eh::Routine NextScene_Alpha::GOnext() { return Wait_And_Load(NextScne); }
