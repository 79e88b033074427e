/*
 * Gives the hero buffs or healing when the hero's solid body enters a collider. `EF_Buff` gathers
 * its buffs from messages and opens once on a timed routine, while `EF_Heal_Stream` keeps closing
 * and reopening its collider to heal again. Buffs must be set before the contact, which sends
 * whatever is switched on at that moment.
 */
#include "battle/volumes/EF_Buff.h"

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/shots/shot_contact.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/physics/collider.h"

const eh::MessageTable* EF_Buff::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<EF_Buff>();
        battle::On(b, battle_msg::Set_Buff_Time, &EF_Buff::Set_Buff_Time);
        battle::On(b, battle_msg::Set_Damage, &EF_Buff::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void EF_Buff::Set_Buff_Time(BuffPacket packet) {
    const int i = static_cast<int>(packet.buff);
    // The packet's buff number is cut to an int and must lie in 0..19, or it would index past both
    // arrays.
    if (i < 0 || i >= kBuffs) return;  // a buff outside the list is none of this volume's
    Buff_ON[static_cast<size_t>(i)] = true;
    Buff_Time[static_cast<size_t>(i)] = packet.value;
}

void EF_Buff::awake() { start_routine(Wait_Des_Collider()); }

void EF_Buff::Switch(bool on) {
    if (eh::Collider* c = Collider_This.get()) c->set_enabled(on);
}

eh::Routine EF_Buff::Wait_Des_Collider() {
    Switch(false);
    co_await eh::WaitSeconds{Active_Collider_This};
    Switch(true);
    co_await eh::WaitSeconds{Des_Collider_This};
    Switch(false);
}

void EF_Buff::on_trigger_enter(eh::Collider& other) {
    eh::GameObject& o = other.game_object();
    if (!o.compare_tag(battle_tag::Player) || other.is_trigger()) return;
    for (int i = 0; i < kBuffs; ++i) {
        if (!Buff_ON[static_cast<size_t>(i)]) continue;
        // The one packet is refilled for each buff, with the index sent as a float: buff 3 for 8
        // seconds goes out as {3, 8}.
        SendData = {static_cast<float>(i), Buff_Time[static_cast<size_t>(i)]};
        battle::Send(o, battle_msg::Buff_Hit, SendData);
    }
    // The effect appears even when no buff is on. Spawning may yield nothing, so the parent is set
    // only on a real object.
    if (eh::GameObject* fx =
            shot_contact::Spawn(engine(), EF_HIT, o.transform().position() + eh::Vec3{0, 1.5f, 0}, transform().rotation()))
        fx->transform().set_parent(&o);
}

void EF_Heal_Stream::update() {
    Stream_Time += eh::Time::delta();
    if (Stream_Time < Stream_Term) return;
    // Time beyond the period is dropped, so a long frame causes one reopening and not several.
    Stream_Time = 0;
    if (eh::Collider* c = Collider_This.get()) {
        // Closing and opening makes a hero already inside count as entering again; staying inside
        // would otherwise heal only once.
        c->set_enabled(false);
        c->set_enabled(true);
    }
}

void EF_Heal_Stream::on_trigger_enter(eh::Collider& other) {
    eh::GameObject& o = other.game_object();
    if (!o.compare_tag(battle_tag::Player) || other.is_trigger()) return;
    battle::Send(o, battle_msg::Heal_Persent, HEAL_PERSENT);
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_FX_Heal(2, o.transform().position() + items->Pos_Up_Vector, transform().rotation(), nullptr);
    // Closing here and restarting the clock puts a full `Stream_Term` between this heal and the
    // next reopening.
    if (eh::Collider* c = Collider_This.get()) c->set_enabled(false);
    Stream_Time = 0;
}
