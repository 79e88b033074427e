/*
 * Runs a one-time push on the hero through a collider opened and closed by a timed routine. The
 * routine and the contact handler share `Bool_Collider_Break`: once a contact sets it, the routine
 * leaves the collider alone.
 */
#include "battle/traps/Enemy_Bim_Knock.h"

#include "battle/battle_messages.h"
#include "battle/shots/shot_contact.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/physics/collider.h"

const eh::MessageTable* Enemy_Bim_Knock::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Enemy_Bim_Knock>();
        battle::On(b, battle_msg::Set_Enemy_Pos, &Enemy_Bim_Knock::Set_Enemy_Pos);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Enemy_Bim_Knock::awake() {
    Bool_Collider_Break = false;
    // The volume's own place is the default origin of the push; a "Set_Enemy_Pos" handled later
    // replaces it.
    Vec3_Enemy_Pos = transform().position();
}

void Enemy_Bim_Knock::start() { start_routine(Wait_Des_Collider()); }

void Enemy_Bim_Knock::Switch(bool on) {
    if (eh::Collider* c = Collider_This.get()) c->set_enabled(on);
}

eh::Routine Enemy_Bim_Knock::Wait_Des_Collider() {
    if (!Bool_Collider_Break) Switch(false);
    co_await eh::WaitSeconds{Active_Collider_This};
    // The flag is read again after each wait, since it may have changed meanwhile; without this
    // test a used volume would open again.
    if (!Bool_Collider_Break) Switch(true);
    co_await eh::WaitSeconds{Des_Collider_This};
    if (!Bool_Collider_Break) Switch(false);
}

void Enemy_Bim_Knock::on_trigger_enter(eh::Collider& other) {
    eh::GameObject& o = other.game_object();
    // Only a solid collider of the hero counts, so trigger spheres carried by the hero do not use
    // up the single push.
    if (Bool_Collider_Break || !o.compare_tag(battle_tag::Player) || other.is_trigger()) return;
    shot_contact::Spawn(engine(), EF_HIT, o.transform().position(), transform().rotation());
    if (Bool_Knockback)
        battle::Send(o, battle_msg::Knockback_Hit,
                     KnockbackPacket{Vec3_Enemy_Pos.x, Vec3_Enemy_Pos.y, Vec3_Enemy_Pos.z, Knockback_Power});
    Bool_Collider_Break = true;
    Switch(false);
}
