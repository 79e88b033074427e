/*
 * Fades a monster's pictures out while tinting them. A message or `start` runs `WaitDesTime`,
 * which after its delay calls `Begin` to record the original colours; `update` then lowers the
 * power and `Apply` repaints from those colours until the fade ends.
 */
#include "battle/effects/dissolve.h"

#include <algorithm>

#include "battle/battle_messages.h"
#include "battle/monsters/Enemy_Control.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"

const eh::MessageTable* DissolveCustom::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<DissolveCustom>();
        b.on(battle_msg::WaitDesTime.name, &DissolveCustom::WaitDesTime);
        return eh::MessageTable(b);
    }();
    return &table;
}

// Maps -0.5..0.65 onto alpha 0..1: a power of 0.075 gives 0.575 / 1.15 = 0.5.
float DissolveCustom::Fade_Of(float power) { return std::clamp((power + 0.5f) / 1.15f, 0.0f, 1.0f); }

void DissolveCustom::start() {
    if (StartDis) start_routine(WaitDesTime());
}

eh::Routine DissolveCustom::WaitDesTime() {
    co_await eh::WaitSeconds{StartTime};
    Begin();
}

void DissolveCustom::Begin() {
    Enemy_Control* monster = Parents_Ob.get();
    const size_t n = monster ? monster->Mat_RGBOB.size() : 0;
    Dissolve_Power.assign(n, sliceAmount * 0.7833269f + 0.65f);
    Dissolve_Offset.clear();
    base_.clear();
    for (size_t i = 0; i < n; ++i) {
        Dissolve_Offset.push_back({eh::Random::Range(1.0f, 10.0f), eh::Random::Range(1.0f, 10.0f)});
        eh::Visual* v = monster->Mat_RGBOB[i].get();
        // A missing picture still gets an entry, keeping `base_` aligned with the monster's list.
        base_.push_back(v ? v->color() : eh::Color::white());
    }
    // Nothing to dissolve: done at once.
    dissolve = n > 0;
    if (dissolve) Apply();
}

void DissolveCustom::Apply() {
    Enemy_Control* monster = Parents_Ob.get();
    if (!monster) return;
    // The monster's list may change after `Begin`, so both lengths bound the loop. Mixing from
    // `base_` keeps the tint from building up each frame: red 0.2 with emission 1 stays 0.6.
    for (size_t i = 0; i < Dissolve_Power.size() && i < monster->Mat_RGBOB.size(); ++i) {
        eh::Visual* v = monster->Mat_RGBOB[i].get();
        if (!v) continue;
        // The emission colour tints the picture halfway; the power fades it.
        const eh::Color b = base_[i], e = dissolveEmissionColor;
        v->set_color({(b.r + e.r) * 0.5f, (b.g + e.g) * 0.5f, (b.b + e.b) * 0.5f, b.a * Fade_Of(Dissolve_Power[i])});
    }
}

void DissolveCustom::update() {
    if (!dissolve) return;
    sliceAmount -= eh::Time::delta() * dissolveSpeed;
    const float power = sliceAmount * 0.7833269f + 0.65f;
    std::fill(Dissolve_Power.begin(), Dissolve_Power.end(), power);
    // All entries share one power, so the first speaks for all. From slice 0 at speed 0.1 the end
    // comes at about -1.468, after some 14.7 s.
    if (!Dissolve_Power.empty() && Dissolve_Power.front() <= -0.5f) {
        std::fill(Dissolve_Power.begin(), Dissolve_Power.end(), -0.5f);
        dissolve = false;
    }
    // Also runs on the final frame, so the pictures end at alpha 0.
    Apply();
}
