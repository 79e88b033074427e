/*
 * Decides once per update what the hero does in automatic play. A fresh monster search comes
 * first, and its result leads to attacking, walking to the monster, walking to the goal or idling.
 * The decision is left in followState, and this code changes only the hero's facing, apart from
 * asking Player_Control for a roll.
 */
#include "battle/hero/Player_Alpha_Go.h"

#include "battle/battle_messages.h"
#include "battle/hero/Hero_Target.h"
#include "battle/hero/Player_Control.h"
#include "battle/hero/Touch_Joystick.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"

void Player_Alpha_Go::update() {
    const Player_Control* hero = Player_Control::instance.get();
    if (!Player_Control::Auto_Play_On()) return;
    if (hero && hero->joystick && hero->joystick->isTweaking) return;
    if (hero && hero->IsDead) return;
    eh::GameObject* me = player.get();
    if (!me) return;
    const eh::Vec3 here = me->transform().position();

    eh::GameObject* monster = Check_Near_Monster();
    target = monster;
    eh::Vec3 toward;
    if (monster) {
        // Forgetting the goal makes it be looked up anew once no monster is left, at the cost of
        // one idle update.
        target_goal = nullptr;
        toward = monster->transform().position();
        dis_tan = eh::Vec3::distance(here, toward);
        // Stands and attacks below the range less 1; walks otherwise.
        if (dis_tan < (hero ? hero->AT_RANGE : Hero_Stats{}.AT_RANGE) - 1) {
            // With a range of 4 this starts below 3, which keeps the monster inside the range of
            // the hero's own target search. The facing isn't set here, because the attack cycle
            // turns the hero itself.
            Set_State(Attack);
            return;
        }
        Set_State(Moving);
        if (hero && eh::Prefs::GetInt("AUTO_MODE") == 2 && dis_tan >= 10 && eh::Prefs::GetInt("AutoSkill_0") != 0)
            Player_Control::instance->toroll();
    } else if (eh::GameObject* goal = target_goal.get()) {
        toward = goal->transform().position();
        if (eh::Vec3::distance(here, toward) <= kGoalReach) {
            Set_State(Idle);
            return;
        }
        Set_State(Moving);
    } else {
        // The goal is looked up now and found from the next frame on.
        Set_State(Idle);
        Check_Near_ClearBox();
        return;
    }
    // Moving: face the target or the goal at the hero's own height, so the walk along the
    // facing stays on the ground.
    const eh::Vec3 flat{toward.x, here.y, toward.z};
    // A target directly above or below leaves no level direction to look along, so the facing is
    // kept.
    if (eh::Vec3::distance(flat, here) > 1e-4f) me->transform().look_at(flat);
}

eh::GameObject* Player_Alpha_Go::Check_Near_Monster() {
    const eh::GameObject* me = player.get();
    if (!me) return nullptr;
    const eh::Vec3 here = me->transform().position();
    eh::GameObject* best = nullptr;
    // Stays 0 when nothing is found. The test for an empty best lets the first candidate in
    // despite this 0.
    Distance_Best = 0;
    for (eh::GameObject* o : engine().find_all_with_tag(battle_tag::Enemy)) {
        if (!Hero_Target::Is_Live_Target(*o)) continue;
        const float d = eh::Vec3::distance(here, o->transform().position());
        // A monster at exactly 100 still counts.
        if (d > kSearchRange) continue;
        // Equal distances keep the one found first.
        if (!best || d < Distance_Best) {
            best = o;
            Distance_Best = d;
        }
    }
    return best;
}

// While this finds nothing, each active update without a monster tries again.
void Player_Alpha_Go::Check_Near_ClearBox() { target_goal = engine().find_with_tag(battle_tag::ClearBox); }

void Player_Alpha_Go::CheckEnemy() { target = Check_Near_Monster(); }

void Player_Alpha_Go::CheckEnemyDeath() {
    if (const eh::GameObject* t = target.get(); t && !Hero_Target::Is_Live_Target(*t)) target = nullptr;
}
