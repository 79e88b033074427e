#include "battle/monsters/Enemy_Bim.h"

#include "battle/battle_messages.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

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

void Enemy_Bim::Set_Sp_On(int condition) {
    if (condition >= 0 && static_cast<size_t>(condition) < BULLECT_SP_ON.size())
        BULLECT_SP_ON[static_cast<size_t>(condition)] = true;
}

void Enemy_Bim::start() {
    if (Bimtype != BimType::RANGE) return;
    if (eh::Body* body = Rig.get()) {
        body->add_force(transform().forward() * Speed, eh::ForceMode::VelocityChange);
        if (Speed_Y > 0) body->add_force(eh::Vec3::up() * Speed_Y, eh::ForceMode::VelocityChange);
    }
}

void Enemy_Bim::update() {
    if (gone_) return;
    Time_Stream += eh::Time::delta();
    if (Time_Stream < destime) return;
    gone_ = true;
    engine().destroy(&game_object());
}

void Enemy_Bim::on_trigger_enter(eh::Collider& other) {
    if (gone_) return;
    eh::GameObject& o = other.game_object();
    // The hero's body (not the trigger volumes it carries, such as the pickup sphere).
    if (o.compare_tag(battle_tag::Player) && !other.is_trigger()) {
        const DataBaseScript* db = DataBaseScript::instance.get();
        for (size_t i = 0; i < BULLECT_SP_ON.size(); ++i) {
            if (!BULLECT_SP_ON[i]) continue;
            const int c = static_cast<int>(i);
            battle::Send(o, battle_msg::Condition_Hit,
                         ConditionPacket{static_cast<float>(c), db ? db->Get_Duration_Time_Debuff(c) : 1.0f});
        }
        if (Bool_HitSuccess) senddata_bim_.hit = 1000;
        battle::Send(o, battle_msg::Damaged, senddata_bim_);
        if (Bool_Knockback)
            battle::Send(o, battle_msg::Knockback_Hit,
                         KnockbackPacket{Vec3_Enemy_Pos.x, Vec3_Enemy_Pos.y, Vec3_Enemy_Pos.z, Knockback_Power});
        if (Bimtype == BimType::RANGE && !Type_Pass) {
            gone_ = true;
            engine().destroy(&game_object());
        }
        return;
    }
    if (Bimtype == BimType::RANGE && !other.is_trigger() &&
        (o.compare_tag(battle_tag::Wall) || o.compare_tag(battle_tag::Ground)) && !Type_Pass) {
        gone_ = true;
        engine().destroy(&game_object());
    }
}
