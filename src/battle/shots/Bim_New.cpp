/*
 * Carries a shot of the hero from its arming messages to its contacts. The messages only store
 * state (packet, conditions, knock-back flags, pass count), which `on_trigger_enter` reads when
 * the collider meets something. `start` launches a flying shot, and `on_enable` may first hold the
 * collider off for a while. `Remove` sets `gone_`, after which contacts are ignored, so one shot
 * cannot burst or be used up twice.
 */
#include "battle/shots/Bim_New.h"

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "data/rules/rule_math.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace {
// Where the hit effect of a melee shot shows: above the struck monster's feet.
const eh::Vec3 kAboveMonster{0, 1.5f, 0};
}  // namespace

const eh::MessageTable* Bim_New::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Bim_New>();
        battle::On(b, battle_msg::Set_Damage, &Bim_New::Set_Damage);
        battle::On(b, battle_msg::Set_Sp_On, &Bim_New::Set_Sp_On);
        battle::On(b, battle_msg::Set_Pass, &Bim_New::Set_Pass);
        battle::On(b, battle_msg::Get_KnockBack_Normal, &Bim_New::Get_KnockBack_Normal);
        battle::On(b, battle_msg::Get_KnockBack, &Bim_New::Get_KnockBack);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Bim_New::Set_Damage(DamagePacket packet) {
    // Fixed damage replaces the whole packet, kind and hit included: with `Static_Damage` 10, a
    // packet of 500 is kept as {10, Critical, 0}.
    senddata_bim_ = Fixed_Damage ? DamagePacket{Static_Damage, DamageKind::Critical, 0} : packet;
}

void Bim_New::Get_KnockBack(KnockbackPacket packet) {
    With_KnockBack = true;
    KnockPower = rules::Float_To_Int(packet.power);
}

void Bim_New::on_enable() {
    // The hold starts when the shot is made; a shot switched off meanwhile (a spread holding
    // back its children) holds again when it is switched on, so its collider never stays off.
    if (Bool_Wait_Collider && !collider_held_) start_routine(Wait_Collider());
}

eh::Routine Bim_New::Wait_Collider() {
    eh::Collider* c = Collider_On.get();
    if (c) c->set_enabled(false);
    co_await eh::WaitSeconds{Time_Wait_Collider};
    collider_held_ = true;
    // The reference is resolved again because the collider may have gone during the wait.
    if (eh::Collider* again = Collider_On.get()) again->set_enabled(true);
}

void Bim_New::start() {
    FirstPos = transform().position();
    if (!Melee)
        if (eh::Body* body = Rig.get()) {
            body->sleep();
            // A negative speed pushes the shot backwards.
            body->add_force(transform().forward() * speed);
        }
    // Set here as well, so a fixed-damage shot that was sent no packet still deals its own damage.
    if (Fixed_Damage) senddata_bim_ = {Static_Damage, DamageKind::Critical, 0};
}

void Bim_New::Remove() {
    gone_ = true;
    engine().destroy(&game_object());
}

void Bim_New::Hit_Effect(eh::Vec3 position) {
    if (ItemManager::Bool_EffectOn()) shot_contact::Spawn(engine(), EF_HIT, position, transform().rotation());
}

void Bim_New::Burst() {
    // Unlike `Hit_Effect`, this does not ask `ItemManager` whether effects are on, because the
    // explosion carries the shot's damage and is more than a picture.
    eh::GameObject* o = shot_contact::Spawn_Armed(engine(), EF_HIT, transform().position(), transform().rotation(),
                                                  senddata_bim_);
    if (o) shot_contact::Pass_Conditions(*o, BULLECT_SP_ON);
}

void Bim_New::on_trigger_enter(eh::Collider& other) {
    if (gone_) return;
    eh::GameObject& o = other.game_object();
    if (o.compare_tag(battle_tag::Enemy)) {
        shot_contact::Send_Conditions(o, BULLECT_SP_ON);
        if (Explosion && !Melee) {
            Burst();
            Remove();
            return;
        }
        if (Melee)
            Hit_Effect(o.transform().position() + kAboveMonster);
        else
            Hit_Effect(transform().position());
        battle::Send(o, battle_msg::Hit, senddata_bim_);
        if (PLAYER_BULLET_KNOCK && !With_KnockBack) battle::Send(o, battle_msg::Get_KnockBack_Normal);
        if (Melee) return;
        // With `Pass` 2 the shot strikes three monsters: the count goes 2, 1, 0 and the third
        // contact removes it.
        if (Pass > 0)
            --Pass;
        else
            Remove();
        return;
    }
    if (Melee) return;
    const bool ground = o.compare_tag(battle_tag::Ground);
    if (!ground && !o.compare_tag(battle_tag::Wall)) return;
    if (Explosion) {
        Burst();
        Remove();
        return;
    }
    Hit_Effect(transform().position());
    if (!ground) return;  // a wall: the shot flies on
    if (Pass > 0)
        --Pass;
    else
        Remove();
}
