/*
 * Holds a trap that hurts the hero on contact and a car that breaks when told to. The trap builds
 * its damage packet at start and sends it on each entry; a "CarBox" gets "Des_This" instead, the
 * message `Enemy_Car` answers by removing itself.
 */
#include "battle/traps/Enemy_Trap.h"

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/shots/shot_contact.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/collider.h"

const eh::MessageTable* Enemy_Trap::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Enemy_Trap>();
        battle::On(b, battle_msg::Set_Damage, &Enemy_Trap::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Enemy_Trap::start() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Start overwrites damage and kind, so a "Set_Damage" lasts only if it is handled after this.
    // At level 1 a default of 50 stays 50 and 70 becomes 71; without the rules object the default
    // is used as it is.
    senddata_bim_.damage = rules ? rules->Get_Enemy_Damage_By_Lv(Default_Damage, 1) : Default_Damage;
    senddata_bim_.kind = DamageKind::Normal;
}

void Enemy_Trap::update() {
    if (!Bool_Destory || gone_) return;
    Time_Stream += eh::Time::delta();
    if (Time_Stream < destime) return;
    // Once removal is requested, this flag stops further timing and contacts, so nothing is hit or
    // destroyed twice.
    gone_ = true;
    engine().destroy(&game_object());
}

void Enemy_Trap::on_trigger_enter(eh::Collider& other) {
    if (gone_) return;
    eh::GameObject& o = other.game_object();
    // The hero must touch with a solid collider, while a car box is accepted with either sort.
    if (o.compare_tag(battle_tag::Player) && !other.is_trigger()) {
        shot_contact::Spawn(engine(), EF_HIT, o.transform().position(), transform().rotation());
        battle::Send(o, battle_msg::Damaged, senddata_bim_);
    } else if (o.compare_tag(battle_tag::CarBox)) {
        battle::Send(o, battle_msg::Des_This);
    }
}

const eh::MessageTable* Enemy_Car::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Enemy_Car>();
        battle::On(b, battle_msg::Des_This, &Enemy_Car::Des_This);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Enemy_Car::Des_This() {
    // Several contacts may each send "Des_This"; only the first leaves dust and destroys the
    // object.
    if (broken_) return;
    broken_ = true;
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_FX_Dust(0, transform().position(), transform().rotation());
    eh::GameObject* whole = OB_PARENT.get();
    engine().destroy(whole ? whole : &game_object());
}
