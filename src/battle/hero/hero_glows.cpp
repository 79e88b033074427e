// The glows on the ground under the hero: one ring per condition, a soft disc per buff and
// per running potion, each shown by the hero while its slot runs (Update_State_Buff). Rings
// grow with the condition's number, so several conditions at once show as nested rings.
#include "battle/hero/hero_assembly.h"

#include <string>

#include "battle/hero/Player_Control.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/visual.h"

namespace {

// By `ConditionIndex`: stun, fire, slow, electric, green poison, weaken, blood, heal down,
// defence down, miss down.
constexpr eh::Color kConditionColours[condition_index::kCount] = {
    {1.00f, 0.92f, 0.30f, 0.90f}, {1.00f, 0.45f, 0.10f, 0.90f}, {0.55f, 0.80f, 1.00f, 0.90f},
    {0.45f, 0.95f, 1.00f, 0.90f}, {0.35f, 0.90f, 0.30f, 0.90f}, {0.60f, 0.50f, 0.75f, 0.90f},
    {0.85f, 0.10f, 0.15f, 0.90f}, {1.00f, 0.55f, 0.75f, 0.90f}, {0.60f, 0.40f, 0.25f, 0.90f},
    {0.85f, 0.85f, 0.85f, 0.90f},
};
// By `BuffIndex` 0..9: the effect object only, damage, attack speed, move speed, defence,
// critical, double shot, hit, miss, the condition shield.
constexpr eh::Color kBuffColours[10] = {
    {1.00f, 1.00f, 1.00f, 0.20f}, {1.00f, 0.35f, 0.25f, 0.22f}, {1.00f, 0.85f, 0.30f, 0.22f},
    {0.40f, 1.00f, 0.60f, 0.22f}, {0.45f, 0.65f, 1.00f, 0.22f}, {1.00f, 0.60f, 0.20f, 0.22f},
    {0.85f, 0.50f, 1.00f, 0.22f}, {1.00f, 1.00f, 0.60f, 0.22f}, {0.70f, 0.90f, 1.00f, 0.22f},
    {1.00f, 1.00f, 1.00f, 0.35f},
};
// By `PotionIndex`: red, immune, green, purple.
constexpr eh::Color kPotionColours[potion_index::kCount] = {
    {1.00f, 0.25f, 0.30f, 0.25f}, {1.00f, 0.95f, 0.55f, 0.35f}, {0.30f, 1.00f, 0.40f, 0.25f},
    {0.75f, 0.35f, 1.00f, 0.25f},
};

eh::GameObject& Glow(eh::GameObject& hero, const std::string& name, eh::VisualShape shape, float size, eh::Color colour) {
    eh::GameObject& o = hero.engine().create(name, &hero);
    auto* v = o.add_component<eh::Visual>();
    v->set_shape(shape);
    v->set_size({size, size});
    v->set_color(colour);
    v->set_flat(true, 2);  // over the floor, with the range ring
    o.set_active(false);
    return o;
}

}  // namespace

void Build_Hero_Glows(eh::GameObject& hero_object, Player_Control& hero) {
    for (int i = 0; i < condition_index::kCount; ++i)
        hero.EF_DEBUFF[i] = &Glow(hero_object, "EF_DEBUFF_" + std::to_string(i), eh::VisualShape::Ring,
                                  1.7f + 0.22f * static_cast<float>(i), kConditionColours[i]);
    for (int i = 0; i < 10; ++i)
        hero.EF_BUFF[i] = &Glow(hero_object, "EF_BUFF_" + std::to_string(i), eh::VisualShape::Circle, 1.6f, kBuffColours[i]);
    for (int p = 0; p < potion_index::kCount; ++p)
        hero.FX_Potion_Duration[p] =
            &Glow(hero_object, "FX_Potion_Duration_" + std::to_string(p), eh::VisualShape::Circle, 1.2f, kPotionColours[p]);
}
