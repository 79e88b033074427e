/*
 * Runs the timed removal, the choice of a slash variant, the rise and fade, and the spin.
 * Rise_And_Fade has the longest path: on_enable restarts its time and gathers the pictures once,
 * update turns the time into a share from 0 to 1, and Apply derives height and alpha from that
 * share, so a pooled copy can play again.
 */
#include "battle/effects/small_effects.h"

#include <algorithm>
#include <cmath>

#include "battle/appearance/setob.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/visual.h"

// ---------------------------------------------------------------- timed removal

void Des_Second::start() { start_routine(Remove_Later()); }

eh::Routine Des_Second::Remove_Later() {
    co_await eh::WaitSeconds{DesTime};
    engine().destroy(&game_object());
}

// ---------------------------------------------------------------- slash variants

void Ef_Slash_All::SetOB(int index) { Show_Only(OB_SLASHS, index); }

const eh::MessageTable* Ef_Slash_All::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Ef_Slash_All>().on("SetOB", &Ef_Slash_All::SetOB);
    return &table;
}

// ---------------------------------------------------------------- rise and fade

void Rise_And_Fade::on_enable() {
    born_ = engine().clock().time;
    // Gathered at the first showing only: later the colours may hold faded alphas, and taking
    // those as the base would leave the pictures dim.
    if (pictures_.empty())
        if (eh::GameObject* body = Body.get()) {
            // The pictures and their own alpha, taken once: the fade multiplies them.
            std::vector<eh::GameObject*> open{body};
            while (!open.empty()) {
                eh::GameObject* o = open.back();
                open.pop_back();
                for (eh::Visual* v : o->get_components<eh::Visual>()) {
                    pictures_.emplace_back(v);
                    alphas_.push_back(v->color().a);
                }
                for (eh::GameObject* c : o->transform().children()) open.push_back(c);
            }
        }
    // Puts a reused copy back at the bottom with its full alpha before the first update.
    Apply(0);
}

void Rise_And_Fade::update() {
    const float t = Seconds > 0 ? static_cast<float>(engine().clock().time - born_) / Seconds : 1.0f;
    Apply(std::clamp(t, 0.0f, 1.0f));
}

void Rise_And_Fade::Apply(float t) {
    eh::GameObject* body = Body.get();
    if (!body) return;
    // Quick at first, settling at the top.
    const float rise = 1 - (1 - t) * (1 - t);
    // At half the time the body has already risen three quarters of `Height`.
    body->transform().set_local_position({0, Height * rise, 0});
    const float fade_from = 1 - std::clamp(Fade, 0.0f, 1.0f);
    // With `Fade` 0.4 the fade begins at 0.6, and at 0.8 half the alpha is left. A `Fade` of 0
    // would divide by zero, so it keeps the full alpha.
    const float keep = t <= fade_from || fade_from >= 1 ? 1.0f : 1 - (t - fade_from) / (1 - fade_from);
    for (size_t i = 0; i < pictures_.size(); ++i)
        if (eh::Visual* v = pictures_[i].get()) {
            eh::Color c = v->color();
            c.a = alphas_[i] * keep;
            v->set_color(c);
        }
}

// ---------------------------------------------------------------- spin

void Spin_Around::update() {
    // Kept within one turn so that the angle does not grow and lose precision.
    angle_ = std::fmod(angle_ + Degrees_Per_Second * eh::Time::delta(), 360.0f);
    transform().set_local_euler({0, angle_, 0});
}
