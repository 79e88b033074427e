// A healing potion on the ground and its carrier.
//
// `Item_Potion` is armed 1 s after it appears (whichever of its two arming waits, 1.5 s from
// waking and 1 s from starting, ends first); then a "mag" collider makes it fly to the hero's
// "ItemBox_Player" (a tenth of the remaining way each frame; `EVERY_MAG` from the start), and
// the hero's "Player" collider drinks it: its hit effect, one heal message to that collider
// ("Heal_Default", else "Heal_Passive", else "Heal_Value" with `Healing_value`) and it is
// removed. It never collects itself. It heals once: a second contact before it is gone
// heals nothing.
//
// `Item_Potion_Drop` carries one: the heal it is armed with ("Set_Damage", element 0) is its
// own and goes on to the potion inside.
#pragma once
#include <string>

#include "battle/battle_messages.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Collider;
}

class Item_Potion : public eh::Component {
public:
    bool Active_This = false;
    std::string FX_HIT;               // template: the effect when drunk
    bool Default_Heal = false, Passive_Heal = false;  // template: the kind of heal
    int32_t Healing_value = 0;
    float timer = 0.1f;
    bool magnet = false;
    eh::Ref<eh::GameObject> playerob;
    eh::Vec3 pos{};
    bool EVERY_MAG = false;           // template
    bool Consumed = false;            // drunk: no second heal

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;
    void Set_Damage(DamagePacket packet) { Healing_value = packet.damage; }

private:
    eh::Routine Arm(float seconds);
};

class Item_Potion_Drop : public eh::Component {
public:
    int32_t Healing_value = 0;
    eh::Ref<eh::GameObject> Ob_Inside;  // template: the potion inside

    const eh::MessageTable* messages() const override;
    void Set_Damage(DamagePacket packet);
};
