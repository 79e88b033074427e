/*
 * Turns a bomb into its explosion object, which receives the bomb's packet; the bombs themselves
 * send no hit to a monster. The packet has to arrive before the burst, as it is handed over at
 * that moment. In both classes `gone_` lets a bomb burst only once.
 */
#include "battle/shots/hero_bombs.h"

#include "battle/battle_messages.h"
#include "battle/shots/shot_contact.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"

// ---------------------------------------------------------------- Bomb

const eh::MessageTable* Bomb::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Bomb>();
        battle::On(b, battle_msg::Set_Damage, &Bomb::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Bomb::on_trigger_enter(eh::Collider& other) {
    // Two monsters touched together still give one explosion.
    if (gone_ || !other.game_object().compare_tag(battle_tag::Enemy)) return;
    shot_contact::Spawn_Armed(engine(), FX_HIT, transform().position(), transform().rotation(), senddata_bim_);
    gone_ = true;
    engine().destroy(&game_object());
}

// ---------------------------------------------------------------- Bomb_Throw

const eh::MessageTable* Bomb_Throw::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Bomb_Throw>();
        battle::On(b, battle_msg::Set_Damage, &Bomb_Throw::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Bomb_Throw::start() {
    // Without a body there is no push, but the fuse below still runs.
    if (eh::Body* body = Rig.get()) body->add_force(transform().forward() * Speed);
    start_routine(Bomb_Explo());
}

eh::Routine Bomb_Throw::Bomb_Explo() {
    co_await eh::WaitSeconds{Bomb_Time};
    Explode();
}

void Bomb_Throw::Explode() {
    // The fuse and a monster's touch both lead here; whichever comes second finds `gone_` set and
    // does nothing.
    if (gone_) return;
    gone_ = true;
    shot_contact::Spawn_Armed(engine(), FX_HIT, transform().position(), transform().rotation(), senddata_bim_);
    engine().destroy(&game_object());
}

void Bomb_Throw::on_trigger_enter(eh::Collider& other) {
    if (Bool_Explosion_Enemy_Hit && other.game_object().compare_tag(battle_tag::Enemy)) Explode();
}
