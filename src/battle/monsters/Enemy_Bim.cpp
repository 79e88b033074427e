/*
 * Carries a monster's blow from its making to its end. Messages fill in the packet, the conditions
 * and the monster's position, start launches a flying shot, update counts its life, and
 * on_trigger_enter sorts each contact by tag. Burst and Split pass the same packet and conditions
 * on to a new object through Arm. Endings go through Remove, whose gone_ flag keeps a later
 * contact or frame from acting again.
 */
#include "battle/monsters/Enemy_Bim.h"

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/effect_templates.h"
#include "battle/lobby_services.h"
#include "battle/shots/shot_contact.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

namespace {

bool Sleeping() { return LobbyServices::Get().ON_SleepMode(); }

}  // namespace

const eh::MessageTable* Enemy_Bim::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Enemy_Bim>();
        battle::On(b, battle_msg::Set_Damage, &Enemy_Bim::Set_Damage);
        battle::On(b, battle_msg::Set_Sp_On, &Enemy_Bim::Set_Sp_On);
        battle::On(b, battle_msg::Set_Enemy_Pos, &Enemy_Bim::Set_Enemy_Pos);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Enemy_Bim::Set_Damage(DamagePacket packet) {
    senddata_bim_ = packet;
    // Only the damage is replaced; the kind and the hit value of the packet stay as sent.
    if (Static_Damage_Bool) senddata_bim_.damage = Static_Damage;
}

void Enemy_Bim::Set_Sp_On(int condition) {
    // An index outside 0..9 is ignored, as the array holds ten flags.
    if (condition >= 0 && static_cast<size_t>(condition) < BULLECT_SP_ON.size())
        BULLECT_SP_ON[static_cast<size_t>(condition)] = true;
}

void Enemy_Bim::start() {
    if (Bimtype == BimType::RANGE)
        if (eh::Body* body = Rig.get()) {
            // Both pushes follow the shot's own rotation, so Speed_Y lifts along its own up axis,
            // which leans with a tilted shot.
            body->add_force(transform().forward() * Speed, eh::ForceMode::VelocityChange);
            if (Speed_Y > 0) body->add_force(transform().rotation().rotate(eh::Vec3::up()) * Speed_Y,
                                             eh::ForceMode::VelocityChange);
        }
    if (Bool_Obstacle) {
        const DataBaseScript* rules = DataBaseScript::instance.get();
        senddata_bim_.damage = rules ? rules->Get_Enemy_Damage_By_Lv(Default_Damage, 1) : Default_Damage;
        senddata_bim_.kind = DamageKind::Normal;
    }
    // Comes after the obstacle's damage so that the fixed value wins: with Default_Damage 70 and
    // Static_Damage 10 the obstacle deals 10.
    if (Static_Damage_Bool) senddata_bim_.damage = Static_Damage;
}

void Enemy_Bim::update() {
    if (gone_) return;
    Time_Stream += eh::Time::delta();
    if (Time_Stream < destime) return;
    // At the end of its time an exploding object bursts and a flying one shows its hit effect; a
    // plain melee object goes without either.
    if (Type_Explosion) Burst();
    else if (Bimtype == BimType::RANGE)
        shot_contact::Spawn(engine(), EF_HIT, transform().position(), transform().rotation());
    Remove();
}

void Enemy_Bim::on_trigger_enter(eh::Collider& other) {
    if (gone_) return;
    eh::GameObject& o = other.game_object();
    const bool range = Bimtype == BimType::RANGE;
    // The hero's body (not the trigger volumes it carries, such as the pickup sphere).
    if (o.compare_tag(battle_tag::Player)) {
        if (other.is_trigger()) return;
        if (Type_Explosion) {
            // Hit_Player is not called here: the packet and the conditions go to the burst object
            // instead.
            Burst();
            Remove();
            return;
        }
        Hit_Player(o);
        if (range && !Type_Pass) Remove();
        return;
    }
    if (o.compare_tag(battle_tag::shield)) {
        if (Type_Explosion) {
            if (const ItemManager* items = ItemManager::instance.get())
                shot_contact::Spawn(engine(), items->FX_HIT_Destory.name, transform().position(), transform().rotation());
            Remove();
        } else {
            if (range) shot_contact::Spawn(engine(), EF_HIT, transform().position(), transform().rotation());
            if (!Type_Pass) Remove();
        }
        return;
    }
    const bool wall = o.compare_tag(battle_tag::Wall), ground = o.compare_tag(battle_tag::Ground);
    if (!wall && !ground) return;
    if (Type_Explosion) {
        // A bouncing exploding shot outlives the ground and waits for the hero, a shield, a wall
        // or the end of its time.
        if (ground && Type_Bounce_Ground) return;
        Burst();
        Remove();
        return;
    }
    // Walls and the ground do not end a melee object that does not explode; it stays until
    // destime.
    if (!range || (ground && Type_Bounce_Ground)) return;
    shot_contact::Spawn(engine(), EF_HIT, transform().position(), transform().rotation());
    if (Type_Div) Split();
    else battle::Send(o, battle_msg::Damaged, senddata_bim_);  // walls and the ground take nothing
    if (!Type_Pass) Remove();
}

void Enemy_Bim::Hit_Player(eh::GameObject& hero) {
    // Sleep mode drops only the effect; the conditions, the damage and the push below are still
    // sent.
    if (!EF_HIT.empty() && !Sleeping()) {
        const eh::Vec3 at = Bool_EF_HIT_In_Enemy ? hero.transform().position() + eh::Vec3{0, 1.5f, 0}
                                                 : transform().position();
        shot_contact::Spawn(engine(), EF_HIT, at, transform().rotation());
    }
    Shot_Conditions on{};
    for (size_t i = 0; i < on.size(); ++i) on[i] = BULLECT_SP_ON[i];
    shot_contact::Send_Conditions(hero, on);
    if (Bool_HitSuccess) senddata_bim_.hit = 1000;
    battle::Send(hero, battle_msg::Damaged, senddata_bim_);
    if (Bool_Knockback)
        battle::Send(hero, battle_msg::Knockback_Hit,
                     KnockbackPacket{Vec3_Enemy_Pos.x, Vec3_Enemy_Pos.y, Vec3_Enemy_Pos.z, Knockback_Power});
}

void Enemy_Bim::Arm(eh::GameObject& copy) const {
    battle::Send(copy, battle_msg::Set_Damage, senddata_bim_);
    for (size_t i = 0; i < BULLECT_SP_ON.size(); ++i)
        if (BULLECT_SP_ON[i]) battle::Send(copy, battle_msg::Set_Sp_On, static_cast<int32_t>(i));
}

void Enemy_Bim::Burst() {
    // Without an effect name there is no object to arm, so nothing carries the packet on.
    if (EF_HIT.empty()) return;
    // The burst keeps the rotation of its own template, not the shot's.
    if (eh::GameObject* copy =
            shot_contact::Spawn(engine(), EF_HIT, transform().position(), effect_templates::Rotation(EF_HIT)))
        Arm(*copy);
}

void Enemy_Bim::Split() {
    if (eh::GameObject* copy = shot_contact::Spawn(engine(), DIV_OB, transform().position(), transform().rotation()))
        Arm(*copy);
}

void Enemy_Bim::Remove() {
    if (gone_) return;
    gone_ = true;
    engine().destroy(&game_object());
}
