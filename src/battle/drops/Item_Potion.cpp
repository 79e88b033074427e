/*
 * Lets a potion be drawn to the hero and drunk once for a heal. Two waits arm it, a magnet contact
 * starts the flight in update, and a contact with the hero sends the heal and destroys the potion.
 * The carrier at the end passes its heal amount to the potion it holds.
 */
#include "battle/drops/Item_Potion.h"

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

void Item_Potion::awake() {
    playerob = engine().find(battle_name::ItemBox_Player);
    magnet = EVERY_MAG;
    start_routine(Arm(1.5f));
}

// Both waits set the same flag, so the later one changes nothing.
void Item_Potion::start() { start_routine(Arm(1.0f)); }

eh::Routine Item_Potion::Arm(float seconds) {
    co_await eh::WaitSeconds{seconds};
    Active_This = true;
}

const eh::MessageTable* Item_Potion::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Item_Potion>();
        battle::On(b, battle_msg::Set_Damage, &Item_Potion::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Item_Potion::update() {
    const eh::GameObject* to = playerob.get();
    // With no target found at waking the potion stays where it is, even when magnetised.
    if (!magnet || !to) return;
    pos = to->transform().position();
    const eh::Vec3 here = transform().position();
    transform().set_position(here + (pos - here) * timer);
}

void Item_Potion::on_trigger_enter(eh::Collider& other) {
    if (!Active_This || Consumed) return;
    eh::GameObject& o = other.game_object();
    if (o.tag() == battle_tag::mag) magnet = true;
    if (o.tag() != battle_tag::Player) return;
    // Set before the effect and the heal, so another contact while the object still exists stops
    // at the first check.
    Consumed = true;
    if (!FX_HIT.empty()) engine().instantiate(FX_HIT, transform().position(), transform().rotation());
    // The hero's pickup volume is a child of the hero: its message goes up to the hero.
    for (eh::GameObject* to = &o; to; to = to->transform().parent()) {
        // The template flags pick one message for the whole climb; with neither set, the heal is
        // Healing_value.
        const bool heard = Default_Heal  ? battle::Send(*to, battle_msg::Heal_Default)
                           : Passive_Heal ? battle::Send(*to, battle_msg::Heal_Passive)
                                          : battle::Send(*to, battle_msg::Heal_Value, Healing_value);
        // Stops at the nearest object that takes the message, so a parent cannot heal a second
        // time. If none does, the potion is used up all the same.
        if (heard) break;
    }
    engine().destroy(&game_object());
}

const eh::MessageTable* Item_Potion_Drop::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Item_Potion_Drop>();
        battle::On(b, battle_msg::Set_Damage, &Item_Potion_Drop::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Item_Potion_Drop::Set_Damage(DamagePacket packet) {
    Healing_value = packet.damage;
    // The whole packet goes on, not just the damage, and with no potion inside the amount stays
    // here.
    if (eh::GameObject* inside = Ob_Inside.get()) battle::Send(*inside, battle_msg::Set_Damage, packet);
}
