/*
 * Turns the axe's parent over time and answers the head's trigger with an effect and a sound. A
 * swing sets the clock to zero, each frame carries it through the stroke and back, and a negative
 * clock means rest. Strikes come from the trigger alone, not from the clock.
 */
#include "economy/mine/Mine_Axe.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/store/prefs.h"

namespace {
eh::GameObject* Handle(eh::Component& axe) { return axe.transform().parent(); }
}  // namespace

void Mine_Axe::start() { Turn(Rest_Degrees); }

void Mine_Axe::Swing() {
    time_ = 0;
    Turn(Rest_Degrees);
}

void Mine_Axe::Turn(float degrees) {
    if (eh::GameObject* handle = Handle(*this)) handle->transform().set_local_euler({0, 0, degrees});
}

void Mine_Axe::update() {
    if (time_ < 0) return;
    time_ += eh::Time::delta();
    if (time_ < Down_Seconds) {
        // The turn is linear in time: at 0.06 of 0.12 s it is 30 - 110 x 0.5 = -25 degrees.
        Turn(Rest_Degrees + (Strike_Degrees - Rest_Degrees) * (time_ / Down_Seconds));
    } else if (time_ < Down_Seconds + Up_Seconds) {
        const float back = (time_ - Down_Seconds) / Up_Seconds;
        Turn(Strike_Degrees + (Rest_Degrees - Strike_Degrees) * back);
    } else {
        time_ = -1;
        // A frame can overshoot the end of the swing, so the exact rest turn is set.
        Turn(Rest_Degrees);
    }
}

void Mine_Axe::on_trigger_enter(eh::Collider& other) {
    if (!other.game_object().compare_tag(kRockTag)) return;
    ++hits_;
    // Beside the handle, so the effect stands still while the axe swings back.
    eh::GameObject* handle = Handle(*this);
    eh::GameObject* beside = handle ? handle->transform().parent() : nullptr;
    if (!FX_HIT.empty() && beside) engine().instantiate(FX_HIT, transform().position(), eh::Quat{}, beside);
    if (eh::AudioSource* sound = game_object().get_component<eh::AudioSource>()) {
        sound->set_mute(eh::Prefs::GetInt("effectoff") != 0);
        sound->play_one_shot(SFX_HIT);
    }
}
