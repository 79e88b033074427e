/*
 * Deals damage, conditions and an optional push to whatever enters a timed collider, on the hero's
 * side or against the hero. Messages fill the packet and the condition flags, a routine opens and
 * closes the collider, and `update` toggles it for repeated hits. The contact handler then sends
 * what has been gathered, so the messages must be handled before the first contact.
 */
#include "battle/volumes/EF_Damage.h"

#include "battle/battle_messages.h"
#include "battle/shots/shot_contact.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/physics/collider.h"

const eh::MessageTable* EF_Damage::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<EF_Damage>();
        battle::On(b, battle_msg::Set_Damage, &EF_Damage::Set_Damage);
        battle::On(b, battle_msg::Set_Sp_On, &EF_Damage::Set_Sp_On);
        battle::On(b, battle_msg::Get_KnockBack, &EF_Damage::Get_KnockBack);
        return eh::MessageTable(b);
    }();
    return &table;
}

void EF_Damage::Set_Damage(DamagePacket packet) {
    senddata_bim_ = packet;
    // With repeats the damage is shared out: 100 over 3 gives 33 a hit and the remainder is lost.
    // The divisor is the count at this moment, which `update` lowers, so `Repeat_Hit` and
    // `Repeat_Num` must be set first. A zero count gives 0 damage instead of a division by zero.
    if (Repeat_Hit) senddata_bim_.damage = Repeat_Num != 0 ? packet.damage / Repeat_Num : 0;
}

void EF_Damage::Set_Sp_On(int condition) {
    if (condition >= 0 && condition < condition_index::kCount) BULLECT_SP_ON[static_cast<size_t>(condition)] = true;
}

void EF_Damage::Get_KnockBack(KnockbackPacket packet) {
    With_KnockBack = true;
    // The push is kept as a whole number, so 12.7 becomes 12.
    KnockPower = static_cast<int>(packet.power);
}

void EF_Damage::awake() {
    if (With_Y_Pos_0) {
        eh::Vec3 p = transform().position();
        p.y = 0;
        transform().set_position(p);
    }
    if (Bool_In_Player)
        if (eh::GameObject* aim = engine().find(battle_name::PlayerTarget)) game_object().transform().set_parent(aim);
}

void EF_Damage::start() { start_routine(Wait_Des_Collider()); }

void EF_Damage::Switch(bool on) {
    if (eh::Collider* c = Collider_This.get()) c->set_enabled(on);
}

eh::Routine EF_Damage::Wait_Des_Collider() {
    Switch(false);
    co_await eh::WaitSeconds{Active_Collider_This};
    Switch(true);
    // Lets `update` start its repeat clock; without it the repeats could open the collider before
    // the opening delay is over.
    Collider_Start = true;
    co_await eh::WaitSeconds{Des_Collider_This};
    Switch(false);
}

void EF_Damage::update() {
    // The repeats end when the count reaches zero, and a count that starts at zero or below never
    // toggles the collider.
    if (!Repeat_Hit || !Collider_Start || Repeat_Num <= 0) return;
    Repeat_Time_Stream += eh::Time::delta();
    if (Repeat_Time_Stream < Repeat_Time) return;
    // Off and on again: whatever is inside enters anew at the next step.
    Switch(false);
    Switch(true);
    Repeat_Time_Stream = 0;
    --Repeat_Num;
}

void EF_Damage::on_trigger_enter(eh::Collider& other) {
    eh::GameObject& o = other.game_object();
    // On the hero's side any collider tagged as an enemy counts, triggers included; against the
    // hero only a solid one does.
    if (Bool_Player) {
        if (!o.compare_tag(battle_tag::Enemy)) return;
    } else if (!o.compare_tag(battle_tag::Player) || other.is_trigger()) {
        return;
    }
    // Each message may lead to the target's removal, so this reference is tested before `o` is
    // touched again. Conditions go first, then damage, push and effect, and each later step is
    // skipped once the target is gone.
    eh::Ref<eh::GameObject> target(&o);
    shot_contact::Send_Conditions(o, BULLECT_SP_ON);
    if (target && !o.destroyed()) battle::Send(o, battle_msg::Damaged, senddata_bim_);
    if (!Bool_Player && With_KnockBack && target && !o.destroyed()) {
        // The push starts from the volume's present place, and only volumes aimed at the hero send
        // it.
        const eh::Vec3 p = transform().position();
        battle::Send(o, battle_msg::Knockback_Hit, KnockbackPacket{p.x, p.y, p.z, static_cast<float>(KnockPower)});
    }
    if (target && !o.destroyed())
        shot_contact::Spawn(engine(), EF_HIT, o.transform().position() + eh::Vec3{0, 1.5f, 0}, transform().rotation());
}
