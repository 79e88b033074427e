/*
 * Moves a pet after its follow point and lets it shoot monsters and cast a skill on separate
 * timers. An unfrozen update advances the timers and then takes one of three paths: with a target
 * it runs the state machine, without one but still attacking it stands still, and otherwise it
 * walks to the follow point. Shoot closes the cycle by setting IsAttacking, dropping the target
 * and going to IDLE; Shot_Wait clears the flag later, and the search and attack timers count
 * again.
 */
#include "battle/allies/Pet_Aim.h"

#include "battle/allies/ally_search.h"
#include "battle/battle_messages.h"
#include "battle/shots/shot_contact.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/physics/nav_agent.h"
#include "platform/render/visual.h"

const eh::MessageTable* Pet_Aim::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Pet_Aim>();
        battle::On(b, battle_msg::Set_Damage, &Pet_Aim::Set_Damage);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Pet_Aim::awake() {
    navMeshAgent = game_object().get_component<eh::NavAgent>();
    // Handed to the agent once, so a later change of speed does not reach it from here.
    if (eh::NavAgent* agent = navMeshAgent.get()) agent->set_speed(speed);
}

void Pet_Aim::Look(const char* state) {
    // Update calls this each frame while following, so the state is set only when it differs.
    if (eh::Visual* v = Ani_Monster.get())
        if (v->state() != state) v->set_state(state);
}

void Pet_Aim::Turn_To(eh::Vec3 point) {
    if (eh::GameObject* turret = Rotation_Turret.get()) allies::Level_Look(turret->transform(), point);
}

void Pet_Aim::Stop() {
    // The agent is halted by making the place where it stands its destination.
    if (eh::NavAgent* agent = navMeshAgent.get()) agent->set_destination(transform().position());
}

void Pet_Aim::Search() {
    target = allies::Nearest_Living_Monster(engine(), transform().position(), TARGETTING_RANGE);
    if (eh::GameObject* t = target.get()) {
        Turn_To(t->transform().position());
        if (allies::Is_Dead(*t)) target = nullptr;
    }
}

void Pet_Aim::update() {
    if (allies::Frozen()) return;
    const float dt = eh::Time::delta();
    if (BOOL_ATTACK_TYPE) {
        // Both timers stand still during an attack, so the wait in Shot_Wait comes on top of their
        // intervals.
        if (!IsAttacking) {
            Stream_Time_Attack += dt;
            Time_Enemy_Check_Stream += dt;
        }
        // The check timer goes on counting while a target is held, so once the target is lost a
        // search can follow on the next update instead of a whole interval later.
        if (Time_Enemy_Check_Stream >= Time_Enemy_Check_Max && !target) {
            Search();
            Time_Enemy_Check_Stream = 0;
        }
    }
    // The skill timer runs whatever the attack type, the target or IsAttacking, so a skill can
    // also start in the middle of an attack.
    Stream_Skill_Coldtime += dt;
    if (Max_Skill_Coldtime <= Stream_Skill_Coldtime) {
        Stream_Skill_Coldtime = 0;
        start_routine(toSkill_Use());
    }
    eh::NavAgent* agent = navMeshAgent.get();
    if (eh::GameObject* t = target.get()) {
        const eh::Vec3 at = t->transform().position();
        dis_enemy = eh::Vec3::distance(transform().position(), at);
        // A new state acts from the next update on: a pet in IDLE with a monster close enough goes
        // to SEARCH, then to ATTACK, and can shoot on the third update at the earliest.
        switch (STATE_THIS) {
            case STATE_MON::SEARCH:
                if (dis_enemy < TARGETTING_RANGE) {
                    STATE_THIS = STATE_MON::ATTACK;
                    Stop();
                } else {
                    allies::Level_Look(transform(), at);
                    if (agent) agent->set_destination(at);
                }
                IsWalking = true;
                break;
            case STATE_MON::ATTACK:
                if (Stream_Time_Attack >= Max_Time_Attack) {
                    Stream_Time_Attack = 0;
                    // Searches again so that the pet turns to the monster nearest at this moment.
                    // If none is left, Shoot still starts its wait, but no shot is fired.
                    Search();
                    Shoot();
                } else {
                    Turn_To(at);
                }
                IsWalking = false;
                break;
            case STATE_MON::IDLE:
                if (dis_enemy <= activedist) STATE_THIS = STATE_MON::SEARCH;
                IsWalking = false;
                break;
            case STATE_MON::WAIT: IsWalking = false; break;
            case STATE_MON::DEATH: break;
        }
        return;
    }
    if (IsAttacking) {
        Stop();
        IsWalking = false;
        return;
    }
    eh::GameObject* follow = POS_PLAYER_FOLLOW.get();
    if (!follow) return;
    const eh::Vec3 point = follow->transform().position();
    dis_player = eh::Vec3::distance(transform().position(), point);
    if (dis_player >= Player_Distance) {
        // Set while following, so a target found on the way is chased at once, without the
        // activedist test that IDLE makes first.
        STATE_THIS = STATE_MON::SEARCH;
        if (agent) agent->set_destination(point);
        IsWalking = true;
        Turn_To(point);
        Look("Move");
    } else {
        Stop();
        IsWalking = false;
        Look("Idle");
    }
}

void Pet_Aim::Shoot() {
    if (IsAttacking) return;
    IsAttacking = true;
    // Must come before the target is cleared, since it tests it. Shot_Normal does not read the
    // target: the shot takes the muzzle's place and rotation after the wind-up.
    if (target) start_routine(Shot_Normal());
    target = nullptr;
    STATE_THIS = STATE_MON::IDLE;
    start_routine(Shot_Wait());
}

eh::Routine Pet_Aim::Shot_Normal() {
    if (eh::Visual* v = Ani_Monster.get()) v->set_state("Attack");
    co_await eh::WaitSeconds{0.5f};
    eh::GameObject* mouth = Pos_Bim.get();
    const eh::Transform& muzzle = mouth ? mouth->transform() : transform();
    shot_contact::Spawn(engine(), FX_GUNFIRE, muzzle.position(), muzzle.rotation());
    shot_contact::Spawn_Armed(engine(), Ob_Bim, muzzle.position(), muzzle.rotation(), senddata_bim_);
}

eh::Routine Pet_Aim::Shot_Wait() {
    // Counts from the same moment as Shot_Normal: the shot leaves at 0.5 s and the pet is free
    // again at 2 s.
    co_await eh::WaitSeconds{2.0f};
    IsAttacking = false;
}

eh::Routine Pet_Aim::toSkill_Use() {
    if (eh::Visual* v = Ani_Monster.get()) v->set_state("Attack");
    co_await eh::WaitSeconds{0.5f};
    // Looked up after the wait, as the anchor may have gone by then. With an anchor the skill is
    // parented to it and moves along; without one it appears at the pet and stays unparented.
    eh::GameObject* anchor = POS_PLAYER.get();
    const eh::Transform& at = anchor ? anchor->transform() : transform();
    if (eh::GameObject* skill = shot_contact::Spawn(engine(), OB_SKILL, at.position(), at.rotation()))
        if (anchor) skill->transform().set_parent(anchor);
}
