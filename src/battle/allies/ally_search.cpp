/*
 * Helpers with which the allies pick a target, turn to it and hold still; they keep no state, and
 * each search scans the tagged objects afresh.
 */
#include "battle/allies/ally_search.h"

#include "battle/battle_messages.h"
#include "battle/monsters/Enemy_Control.h"
#include "data/state_main.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace allies {

eh::GameObject* Nearest_Living_Monster(const eh::Engine& engine, eh::Vec3 from, float range) {
    eh::GameObject* best = nullptr;
    float best_distance = 0;
    for (eh::GameObject* o : engine.find_all_with_tag(battle_tag::Enemy)) {
        const float d = eh::Vec3::distance(from, o->transform().position());
        if (d > range) continue;
        const Enemy_Control* m = o->get_component<Enemy_Control>();
        if (!m || m->state == Enemy_Control::STATE_MON::DEATH || !m->activethis) continue;
        if (!best || d < best_distance) best = o, best_distance = d;
    }
    return best;
}

bool Is_Dead(const eh::GameObject& monster) {
    const Enemy_Control* m = monster.get_component<Enemy_Control>();
    return m && m->state == Enemy_Control::STATE_MON::DEATH;
}

void Level_Look(eh::Transform& turret, eh::Vec3 point) {
    const eh::Vec3 own = turret.position();
    point.y = own.y;
    // A point straight above or below falls onto the turret's own position once levelled and gives
    // no direction, so the turret keeps its facing.
    if (eh::Vec3::distance(own, point) > 1e-5f) turret.look_at(point);
}

bool Frozen() {
    const State_Main* s = State_Main::instance.get();
    // Without a `State_Main` instance the fight counts as running.
    return s && s->game_state != 0;
}

}  // namespace allies
