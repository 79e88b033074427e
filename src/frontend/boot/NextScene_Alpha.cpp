#include "frontend/boot/NextScene_Alpha.h"

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/ui/widget.h"

namespace {
using TYPE = NextScene_Alpha_Main::TYPE;

// Writes the stored colour with the current alpha (not clamped) into the sprite.
void tint(const eh::Ref<eh::Widget>& sprite, eh::Color c, float alpha) {
    if (eh::Widget* w = sprite.get()) w->set_color({c.r, c.g, c.b, alpha});
}

// The start of a fade: the sprite's colour is kept, alpha starts at the fade's far end.
void begin_fade(const eh::Ref<eh::Widget>& sprite, TYPE type, eh::Color& color, float& alpha, bool& used) {
    if (eh::Widget* w = sprite.get()) color = w->color();
    used = false;
    if (type == TYPE::FadeIn) alpha = 0;
    if (type == TYPE::FadeOut) alpha = 1;
}

enum class FadeEnd { None, In, Out };

// One frame of a fade; says when a fade-in or fade-out has just reached its end.
FadeEnd advance_fade(TYPE type, bool used, float& alpha, float trans_time) {
    if (used) return FadeEnd::None;
    if (type == TYPE::FadeIn) {
        alpha += eh::Time::delta() / trans_time;
        if (alpha >= 1) return FadeEnd::In;
    } else if (type == TYPE::FadeOut) {
        alpha -= eh::Time::delta() / trans_time;
        if (alpha <= 0) return FadeEnd::Out;
    }
    return FadeEnd::None;
}
}  // namespace

void NextScene_Alpha_Main::start() { begin_fade(ThisSprite, ThisType, ThisColor, AlphaFloat, UseIt); }

void NextScene_Alpha_Main::update() {
    FadeEnd end = advance_fade(ThisType, UseIt, AlphaFloat, TransTime);
    if (end == FadeEnd::In) eh::log::info("페이드인 끝.");
    if (end != FadeEnd::None) {
        start_routine(GOnext());
        UseIt = true;
    }
    tint(ThisSprite, ThisColor, AlphaFloat);
}

eh::Routine NextScene_Alpha_Main::GOnext() {
    ThisType = TYPE::R3;
    co_await eh::WaitSeconds{WaitTime};
    engine().load_scene(eh::Prefs::GetInt("GDPR_COUNTY_AGREE") != 0 ? NextScne_Agreed : NextScne);
}

void NextScene_Alpha::start() {
    ThisSprite = game_object().get_component<eh::Widget>();
    begin_fade(ThisSprite, ThisType, ThisColor, AlphaFloat, UseIt);
}

void NextScene_Alpha::update() {
    FadeEnd end = advance_fade(ThisType, UseIt, AlphaFloat, TransTime);
    if (end == FadeEnd::In) {
        eh::log::info("페이드인 끝.");
        UseIt = true;
        engine().load_scene(NextScne);
    } else if (end == FadeEnd::Out) {
        eh::log::info("페이드아웃 끝.");
        start_routine(GOnext());
        UseIt = true;
    }
    tint(ThisSprite, ThisColor, AlphaFloat);
}

eh::Routine NextScene_Alpha::GOnext() {
    ThisType = TYPE::R3;
    co_await eh::WaitSeconds{WaitTime};
    engine().load_scene(NextScne);
}
