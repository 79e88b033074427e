/*
 * Keeps the time side of the visual components: each stores the clock time at which its state or
 * life began, and its age is worked out from that on demand, so nothing is counted up per frame.
 * The constructors take sizes and durations from the theme, and the update methods end bursts and
 * texts whose life is over.
 */
#include "platform/render/visual.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/theme/theme.h"

namespace eh {

namespace {
double now() {
    Engine* e = Engine::current();
    return e ? e->clock().time : 0;
}
}  // namespace

void Visual::set_state(std::string_view state) {
    state_ = state;
    state_start_ = now();
}

// Until `set_state` is first called the start is 0, so the initial "Idle" counts from the clock's
// zero.
float Visual::state_seconds() const { return static_cast<float>(now() - state_start_); }

ParticleBurst::ParticleBurst()
    : seconds(Theme::get().number("effects/particle_seconds", 0.6f)),
      speed(Theme::get().number("effects/particle_speed", 4)),
      size(Theme::get().number("effects/particle_size", 0.25f)) {}

void ParticleBurst::on_enable() { born_ = now(); }
float ParticleBurst::age() const { return static_cast<float>(now() - born_); }
void ParticleBurst::update() {
    if (done() && destroy_when_done) engine().destroy(&game_object());
}

FloatingText::FloatingText()
    : font_size(static_cast<int>(Theme::get().number("effects/damage_number_size", 28))),
      seconds(Theme::get().number("effects/damage_number_seconds", 0.8f)),
      rise(Theme::get().number("effects/damage_number_rise", 1.5f)) {}

void FloatingText::show(std::string value, Color c) {
    text = std::move(value);
    color = c;
    born_ = now();
}
void FloatingText::on_enable() { born_ = now(); }
float FloatingText::age() const { return static_cast<float>(now() - born_); }
void FloatingText::update() {
    if (age() < seconds) return;
    if (destroy_when_done)
        engine().destroy(&game_object());
    else
        game_object().set_active(false);
}

}  // namespace eh
