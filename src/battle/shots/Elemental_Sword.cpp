/*
 * Strikes monsters with a packet that is refreshed from the hero whenever the blade is switched
 * on. `on_enable` picks the damage by the element flags, and `on_trigger_enter` sends it after the
 * conditions. It keeps no record of whom it struck, so each new contact strikes again.
 */
#include "battle/shots/Elemental_Sword.h"

#include "battle/battle_messages.h"
#include "battle/hero/Player_Control.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

namespace {
const eh::Vec3 kAboveMonster{0, 1.5f, 0};
constexpr int32_t kCircleHit = 100;
}  // namespace

const eh::MessageTable* Elemental_Sword::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Elemental_Sword>();
        battle::On(b, battle_msg::Set_Damage, &Elemental_Sword::Set_Damage);
        battle::On(b, battle_msg::Set_Sp_On, &Elemental_Sword::Set_Sp_On);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Elemental_Sword::on_enable() {
    const Player_Control* hero = Player_Control::instance.get();
    // Without a hero the packet from before stays in use.
    if (!hero) return;
    const std::pair<bool, int32_t> elements[] = {
        {Bool_Sp_7_Sword_Fire, hero->SP_7_Sword_Fire_Damage},
        {Bool_Sp_8_Sword_Ice, hero->SP_8_Sword_Ice_Damage},
        {Bool_Sp_9_Sword_Elect, hero->SP_9_Sword_Elect_Damage},
        {Bool_Sp_10_Sword_Dark, hero->SP_10_Sword_Dark_Damage},
    };
    // There is no break, so with fire and dark both set the packet ends up with the dark damage.
    // With no flag set, a packet from `Set_Damage` is kept.
    for (const auto& [on, damage] : elements)
        if (on) senddata_bim_ = {damage, DamageKind::Sword_Circle, kCircleHit};
}

void Elemental_Sword::on_trigger_enter(eh::Collider& other) {
    eh::GameObject& o = other.game_object();
    if (!o.compare_tag(battle_tag::Enemy)) return;
    shot_contact::Send_Conditions(o, BULLECT_SP_ON);
    shot_contact::Spawn(engine(), EF_HIT, o.transform().position() + kAboveMonster, transform().rotation());
    battle::Send(o, battle_msg::Hit, senddata_bim_);
}
