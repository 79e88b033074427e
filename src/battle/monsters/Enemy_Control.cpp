// The monster's set-up, its frame (bars, the state step, summons, novas, the time limit) and
// its leaving. Blows, conditions, pushes, heals and death are in Enemy_Control_damage.cpp.
#include "battle/monsters/Enemy_Control.h"

#include <limits>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/monsters/enemy_reports.h"
#include "battle/monsters/monster_hero.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/state_main.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_agent.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

using STATE_MON = Enemy_Control::STATE_MON;

// Any game_state other than 0 holds the monsters; without a State_Main object the game counts as
// running.
bool Frozen() {
    const State_Main* s = State_Main::instance.get();
    return s && s->game_state != 0;
}

}  // namespace

const eh::MessageTable* Enemy_Control::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Enemy_Control>();
        battle::On(b, battle_msg::Init_Enemy_Data, &Enemy_Control::Init_Enemy_Data);
        battle::On(b, battle_msg::Init_Enemy_Lobby, &Enemy_Control::Init_Enemy_Lobby);
        battle::On(b, battle_msg::Set_Dungeon_Monster, &Enemy_Control::Set_Dungeon_Monster);
        battle::On(b, battle_msg::InIt_Copy, &Enemy_Control::InIt_Copy);
        battle::On(b, battle_msg::to_timer, &Enemy_Control::to_timer);
        battle::On(b, battle_msg::Death_Now, &Enemy_Control::Death_Now);
        battle::On(b, battle_msg::Bye_Enemy, &Enemy_Control::Bye_Enemy);
        battle::On(b, battle_msg::Hit, &Enemy_Control::Hit);
        battle::On(b, battle_msg::Damaged, &Enemy_Control::Damaged);
        battle::On(b, battle_msg::Condition_Hit, &Enemy_Control::Condition_Hit);
        battle::On(b, battle_msg::Get_KnockBack_Normal, &Enemy_Control::Get_KnockBack_Normal);
        battle::On(b, battle_msg::Get_KnockBack_Near, &Enemy_Control::Get_KnockBack_Near);
        battle::On(b, battle_msg::Get_KnockBack, &Enemy_Control::Get_KnockBack);
        battle::On(b, battle_msg::Heal_Value, &Enemy_Control::Heal_Value);
        battle::On(b, battle_msg::Heal_Persent, &Enemy_Control::Heal_Persent);
        // The routines started by name on itself.
        b.on("WaitStart", &Enemy_Control::WaitStart);
        b.on("Attack_After_Wait", &Enemy_Control::Attack_After_Wait);
        battle::On(b, battle_msg::Wait_Make_Nova, &Enemy_Control::Wait_Make_Nova);
        battle::On(b, battle_msg::Knockback_Hit_Power, &Enemy_Control::Knockback_Hit);
        battle::On(b, battle_msg::KnockIn_Hit, &Enemy_Control::KnockIn_Hit);
        battle::On(b, battle_msg::Knockback, &Enemy_Control::Knockback);
        b.on("Damaged_RGB", &Enemy_Control::Damaged_RGB);
        return eh::MessageTable(b);
    }();
    return &table;
}

// ---------------------------------------------------------------- set-up

void Enemy_Control::start() {
    // Blob shadows ("ShadowOn" not 0) or the pictures' own shadow.
    const bool blob = eh::Prefs::GetInt("ShadowOn") != 0;
    // One of the two shadow kinds is on at a time: a blob shadow switches the pictures' own shadow
    // off, and the other way round.
    if (eh::GameObject* shadow = OB_SHADOW.get()) shadow->set_active(blob);
    for (auto& v : Mat_RGBOB)
        if (v) v->set_shadow(!blob);
    at_interval_Stream = 0;
    target = engine().find(battle_name::PlayerTarget);
    if (eh::NavAgent* agent = navMeshAgent.get()) agent->set_speed(speed);
    if (level_given_ && !DataGeted) Init_Enemy_Data(LV);  // told before the rules woke
    start_routine("WaitStart");
    Mat_White = eh::Color::white();
    if (!Mat_RGBOB.empty() && Mat_RGBOB.front()) Mat_Normal = Mat_RGBOB.front()->color();
    // Gives each summoning point an empty slot. Summon_Step stops at the shorter of the two lists,
    // so without this no point would be served.
    if (Bool_Make_Monster) NOW_MAKE_MONSTER.assign(POS_MAKE_MONSTER.size(), nullptr);
    if (BOSS)
        if (ItemManager* items = ItemManager::instance.get(); items && !items->OB_ENEMY_KNOCKBACK.empty())
            engine().instantiate(items->OB_ENEMY_KNOCKBACK.name, transform().position(), transform().rotation());
}

// Works from the Default_ values and not from the current ones, so a second call does not scale
// twice, but it does refill the HP. A dead monster is left alone.
void Enemy_Control::Init_Enemy_Data(int level) {
    if (Dead_This) return;
    LV = level;
    level_given_ = true;
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!db) {
        // Told while its scene is still being built, before the rules object woke: the
        // template's own numbers stand until the monster starts and sets itself up again.
        if (started()) eh::log::error("Enemy_Control: no rules object; monster " + std::to_string(INDEX_MONSTER) +
                                      " keeps its base numbers");
        // DataGeted stays false on this path, which is what makes start and WaitStart try again
        // with the level kept in LV.
        hp = Default_HP;
        P_Damage = Default_DAMAGE;
        max_hp = hp;
        hp_white = static_cast<float>(hp);
        return;
    }
    // Fixed_HP holds only the HP; damage, gold and experience still follow the level.
    hp = Fixed_HP ? Default_HP : db->Get_Enemy_Hp_By_Lv(Default_HP, level);
    P_Damage = db->Get_Enemy_Damage_By_Lv(Default_DAMAGE, level);
    DropGold = db->Get_Plus_Value_Drop_Gold_Total(db->Get_Gold_by_enemy(level));
    DropExp = db->Get_Plus_Value_Exp_Up_Total(db->Get_Exp_by_enemy(level));
    for (int i = 0; i < kConditions; ++i) Max_Time_Debuff[static_cast<size_t>(i)] = db->Get_Duration_Time_Debuff(i);
    max_hp = hp;
    // The trailing bar starts level with the HP, so setting up a monster shows no false loss.
    hp_white = static_cast<float>(hp);
    DataGeted = true;
}

// Divides whatever P_Damage holds at the moment, so it belongs after Init_Enemy_Data, which writes
// that value anew. Each further call divides again: 100 becomes 20, then 4.
void Enemy_Control::Init_Enemy_Lobby() { P_Damage = P_Damage / 5; }
// An idle monster begins its search once the hero is within activedist, here 100 units.
void Enemy_Control::Set_Dungeon_Monster() { activedist = 100; }
void Enemy_Control::InIt_Copy() { Copy_Enemy = true; }

void Enemy_Control::to_timer(float seconds) {
    if (Dead_This) return;
    // A new call restarts the countdown from the full time.
    Now_Timer = Max_Timer = seconds;
    Timer_On = true;
}

eh::Routine Enemy_Control::WaitStart() {
    // For StartTime seconds State_Step does nothing and the collider is off. The summon, nova and
    // time-limit counters do not look at this flag and run on.
    activethis = false;
    if (eh::Collider* c = col.get()) c->set_enabled(false);
    co_await eh::WaitSeconds{StartTime};
    // The last attempt at set-up before the monster acts; one that was never told a level is set
    // up at level 0.
    if (!DataGeted) Init_Enemy_Data(level_given_ ? LV : 0);
    activethis = true;
    if (eh::Collider* c = col.get()) c->set_enabled(true);
}

// ---------------------------------------------------------------- the frame

// After the frame's turns (the agent's walk, a push's look): the overhead parts face the camera.
void Enemy_Control::late_update() {
    if (eh::GameObject* overhead = OB_OVERHEAD.get()) overhead->transform().set_rotation({});
}

void Enemy_Control::update() {
    if (Frozen()) {
        // While the game is held none of the steps below runs, so their counters stand still. The
        // walk has to be stopped here because the agent would keep its last destination.
        if (!Dead_This) {
            Set_Animation(true, false);
            Stand_Still();
        }
        return;
    }
    // With the hero dead the whole frame is skipped, the bars and the time limit included.
    if (Hero_For_Monsters::Get().IsDead()) return;
    Update_Stream();
    State_Step();
    Conditions_Step();
    Summon_Step();
    Nova_Step();
    Timer_Step();
}

void Enemy_Control::Stand_Still() {
    // The agent's own position as destination ends its walk without switching it off.
    if (eh::NavAgent* agent = navMeshAgent.get(); agent && agent->enabled())
        agent->set_destination(transform().position());
}

eh::Vec3 Enemy_Control::Target_Position() const {
    const eh::GameObject* t = target.get();
    // Without a target this gives the monster's own position, so a distance taken to it is 0;
    // State_Step measures for itself and uses infinity in that case.
    return t ? t->transform().position() : transform().position();
}

void Enemy_Control::State_Step() {
    if (!activethis || Knockbacking) return;
    // A stun breaks off an attack being wound up and clears both counters, so the full interval
    // has to pass again afterwards. The state itself is kept, and the monster goes on from it.
    if (BOOL_CONDITION[condition_index::Stun]) {
        Set_Animation(true, false);
        bool_ing_shooting = false;
        at_time_delay_stream = 0;
        at_interval_Stream = 0;
        Show_Aim(false);
        return;
    }
    if (!target) target = engine().find(battle_name::PlayerTarget);
    const eh::GameObject* t = target.get();
    // Infinity keeps a monster without a target out of attack range, so a searching one goes on
    // searching.
    dist = t ? eh::Vec3::distance(transform().position(), t->transform().position())
             : std::numeric_limits<float>::infinity();
    eh::NavAgent* agent = navMeshAgent.get();
    const float dt = eh::Time::delta();
    switch (state) {
        case STATE_MON::SEARCH:
            // A distance equal to attackdist still counts as out of range; Attack_After_Wait draws
            // the line at the same place.
            if (dist >= attackdist) {
                Set_Animation(false, true);
                if (t && agent) agent->set_destination(t->transform().position());
            } else {
                state = STATE_MON::ATTACK;
                if (agent) agent->set_destination(transform().position());
            }
            break;
        case STATE_MON::ATTACK:
            Set_Animation(true, false);
            // The interval does not count during a wind-up. The condition's factor stretches or
            // shortens it: at 0.5, an interval of 2 seconds takes 4.
            if (!bool_ing_shooting) at_interval_Stream += dt * Debuff_Condition_Attack_Speed;
            if (!t) {
                at_time_delay_stream = 0;
                bool_ing_shooting = false;
                break;
            }
            if (agent) agent->set_destination(transform().position());
            if (at_interval_Stream < at_interval) {
                at_time_delay_stream = 0;
                break;
            }
            if (!bool_ing_shooting) {
                const eh::Vec3 p = t->transform().position();
                // Taking its own height for the point keeps the monster upright when the hero
                // stands higher or lower. This step turns it only once, as the wind-up starts, so
                // a hero who moves aside is not followed.
                transform().look_at({p.x, transform().position().y, p.z});
                Show_Aim(true);
                // The attack picture is held 0.2 seconds past the shot; without the hold, the
                // Set_Animation call of this state would put "Idle" back on the next frame.
                Play_Animation("Attack", at_time_delay + 0.2f);
                bool_ing_shooting = true;
                at_time_delay_stream = 0;
            }
            at_time_delay_stream += dt;
            // The frame that starts the wind-up already counts, so a delay of 0 fires in that same
            // frame.
            if (at_time_delay_stream >= at_time_delay) Fire();
            break;
        case STATE_MON::DEATH:
            // The flag lets the death picture be set once, and it also stops Set_Animation and
            // Play_Animation from replacing it.
            if (!death_anim_) {
                death_anim_ = true;
                for (auto& v : Mat_RGBOB)
                    if (v) v->set_state("Death");
            }
            break;
        case STATE_MON::IDLE:
            if (dist <= activedist) {
                Set_Animation(false, true);
                state = STATE_MON::SEARCH;
            } else {
                Set_Animation(true, false);
            }
            break;
        // Nothing in this step leads out of WAIT; Attack_After_Wait ends it.
        case STATE_MON::WAIT: Set_Animation(true, false); break;
    }
}

bool Enemy_Control::Check_Normal_Attack_With_Sp() {
    randnumb_normal_attack = eh::Random::Range(0.0f, 100.0f);
    // The setting is a chance in percent: at 30, a roll of 12.5 adds the condition and a roll of
    // 64 does not.
    return randnumb_normal_attack <= Pesent_Sp_Normal_Attack;
}

void Enemy_Control::Fire() {
    if (state == STATE_MON::DEATH) return;
    // The damage is worked out at the moment of firing, so a weakening counts if it is active now:
    // P_Damage 80 with a factor of 0.5 sends 40.
    senddata_bim_ = {rules::Float_To_Int(Debuff_Condition_Damage * static_cast<float>(P_Damage)), DamageKind::Normal,
                     rules::Add_Sat(P_Hit_Success, Debuff_Condition_Hit_Success)};
    bool_ing_shooting = false;
    const eh::Transform& at = bim_pos ? bim_pos->transform() : transform();
    if (!bim.empty())
        if (eh::GameObject* shot = engine().instantiate(bim, at.position(), at.rotation())) {
            // The shot needs the monster's place because its knockback packet carries that point
            // as the origin of the push, not the point where the shot struck.
            battle::Send(*shot, battle_msg::Set_Enemy_Pos, transform().position());
            battle::Send(*shot, battle_msg::Set_Damage, senddata_bim_);
            if (Bool_Sp_Normal_Attack && Check_Normal_Attack_With_Sp())
                battle::Send(*shot, battle_msg::Set_Sp_On, int32_t{Index_Sp_Normal_Attack});
        }
    if (!OB_SLASH.empty()) engine().instantiate(OB_SLASH, at.position(), at.rotation());
    Show_Aim(false);
    start_routine("Attack_After_Wait");
    at_interval_Stream = 0;
    at_time_delay_stream = 0;
}

eh::Routine Enemy_Control::Attack_After_Wait() {
    state = STATE_MON::WAIT;
    co_await eh::WaitSeconds{at_after_idle_delay};
    // Uses the distance State_Step measured last. A monster that died during the pause keeps its
    // state, so it cannot return to the fight.
    if (!Dead_This) state = dist < attackdist ? STATE_MON::ATTACK : STATE_MON::SEARCH;
}

void Enemy_Control::Show_Aim(bool on) {
    // The marker's width is three quarters of the attack range, so a range of 4 gives 3. It is
    // worked out again at each showing and so follows a changed attackdist.
    if (on) Size_Aim_Ground = {attackdist * 0.5f * 1.5f, Size_Aim_Ground_y, 1};
    for (auto& marker : OB_AIM_GROND) {
        eh::GameObject* m = marker.get();
        if (!m) continue;
        m->set_active(on);
        if (on) m->transform().set_local_scale(Size_Aim_Ground);
    }
}

// ---------------------------------------------------------------- summons and novas

void Enemy_Control::Summon_Step() {
    if (!Bool_Make_Monster || Dead_This) return;
    Make_Monster_Term_Stream += eh::Time::delta();
    if (Make_Monster_Term_Stream < Make_Monster_Term) return;
    // The count restarts even when there is nothing to summon, so the next try comes a full term
    // later.
    Make_Monster_Term_Stream = 0;
    if (MAKE_MONSTER.empty()) return;
    // One template for the whole pass.
    const std::string kind = MAKE_MONSTER[eh::Random::Index(MAKE_MONSTER.size())];
    ItemManager* items = ItemManager::instance.get();
    for (size_t i = 0; i < POS_MAKE_MONSTER.size() && i < NOW_MAKE_MONSTER.size(); ++i) {
        // A point whose slot still holds its monster is passed over, so a pass only fills the
        // gaps.
        if (NOW_MAKE_MONSTER[i]) continue;
        const eh::GameObject* point = POS_MAKE_MONSTER[i].get();
        const eh::Vec3 at = point ? point->transform().position() : transform().position();
        eh::GameObject* copy = engine().instantiate(kind, at, transform().rotation());
        // A copy that could not be made leaves the slot empty, and the next pass tries that point
        // again.
        NOW_MAKE_MONSTER[i] = copy;
        if (copy) {
            // The summoned monster takes the level of its summoner.
            battle::Send(*copy, battle_msg::Init_Enemy_Data, int32_t{LV});
            battle::Send(*copy, battle_msg::InIt_Copy);
        }
        if (items) items->Make_FX_Make(0, at, transform().rotation());
    }
}

void Enemy_Control::Nova_Step() {
    if (!Bool_Make_Nova || Dead_This) return;
    Make_Nova_Term_Stream += eh::Time::delta();
    if (Make_Nova_Term_Stream < Make_Nova_Term) return;
    // The term runs from charge to charge, not from shot to charge: with a term of 10 seconds and
    // a wait of 2, a charge still starts every 10 seconds.
    Make_Nova_Term_Stream = 0;
    start_routine("Wait_Make_Nova", Make_Nova_WaitTime);
}

eh::Routine Enemy_Control::Wait_Make_Nova(float seconds) {
    // The charge effect is given the monster as its parent, unlike the summoning effect, which is
    // only placed at a point.
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_FX_Make_with_Parent(1, transform().position(), transform().rotation(), &game_object());
    co_await eh::WaitSeconds{seconds};
    // A nova whose charge the monster did not live through is not fired.
    if (Dead_This || MAKE_Nova.empty()) co_return;
    // Set after the wait, so the conditions at the moment of release count, not those at the start
    // of the charge. P_Damage 100, a factor of 1 and Nova_Dam_Per 1.5 give 150.
    senddata_bim_skill = {
        rules::Float_To_Int(Debuff_Condition_Damage * static_cast<float>(P_Damage) * Nova_Dam_Per), DamageKind::Normal,
        rules::Add_Sat(P_Hit_Success, Debuff_Condition_Hit_Success)};
    index_nov_ins = static_cast<int>(eh::Random::Index(MAKE_Nova.size()));
    const eh::Vec3 at = POS_MAKE_NOVA ? POS_MAKE_NOVA->transform().position() : transform().position();
    if (eh::GameObject* nova = engine().instantiate(MAKE_Nova[static_cast<size_t>(index_nov_ins)], at,
                                                     transform().rotation()))
        battle::Send(*nova, battle_msg::Set_Damage, senddata_bim_skill);
}

// ---------------------------------------------------------------- the time limit and leaving

void Enemy_Control::Timer_Step() {
    if (!Timer_On || Dead_This) return;
    Now_Timer -= eh::Time::delta();
    // The share of time left, held within 0..1: 15 of 60 seconds gives 0.25. A limit of 0 gives 0
    // without a division.
    const float f = Max_Timer > 0 ? Now_Timer / Max_Timer : 0.0f;
    time_size = f < 0 ? 0 : f > 1 ? 1 : f;
    if (Now_Timer < 0) {
        Now_Timer = 0;
        Leave_By_Time_Out();
    }
}

// Shared by both ways of leaving here: the body, the agent, the bar and the aim marker are put out
// of action before the object is destroyed.
void Enemy_Control::Switch_Off() {
    if (eh::Body* body = ThisRigid.get()) body->set_kinematic(true);
    if (eh::NavAgent* agent = navMeshAgent.get()) agent->set_enabled(false);
    if (eh::GameObject* bar = OB_HPBAR.get()) bar->set_active(false);
    Show_Aim(false);
}

void Enemy_Control::Leave_By_Time_Out() {
    if (Dead_This) return;
    // Set before the effects and the report, so that the steps which check it treat the monster as
    // gone from here on.
    Dead_This = true;
    ItemManager* items = ItemManager::instance.get();
    const eh::Vec3 p = transform().position();
    // Only a boss reports its time-out and shows a leaving effect; another monster just
    // disappears. The gold effect needs a chest boss in the battle scene.
    if (BOSS) {
        if (items) items->Make_FX_Bye(0, p, transform().rotation());
        enemy_reports::Boss_Time_Out(BOSS_CHEST);
        const State_Main* s = State_Main::instance.get();
        if (BOSS_CHEST && items && s && s->State_Scene == State_Main::State_GameScene::Battle)
            items->Make_FX_Gold(2, p, transform().rotation());
    }
    Switch_Off();
    engine().destroy(&game_object());
}

void Enemy_Control::Bye_Enemy() {
    // Leaves with a dust effect alone: no report is made and nothing is dropped here.
    Dead_This = true;
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_FX_Dust(0, transform().position(), transform().rotation());
    Switch_Off();
    engine().destroy(&game_object());
}

// ---------------------------------------------------------------- bars

void Enemy_Control::Update_Stream() {
    one_tick_white = static_cast<float>(max_hp);
    const float now = static_cast<float>(hp);
    if (hp_white > now) {
        // The trailing bar loses the full max_hp in one second, so a blow of a quarter of the HP
        // takes a quarter of a second to catch up. A heal lifts it at once through the other
        // branch.
        hp_white -= eh::Time::delta() * one_tick_white;
        if (hp_white < 0) hp_white = 0;
    } else {
        hp_white = now;
    }
    float x = max_hp > 0 ? hp_white / static_cast<float>(max_hp) : 0.0f;
    // The trailing bar keeps at least a hundredth of its width, even at 0 HP.
    if (x <= 0) x = 0.01f;
    xsize_white = x > 1 ? 1 : x;
    Set_Fill(HPBAR_WHITE.get(), xsize_white);
}

void Enemy_Control::Set_HpBar() {
    // The bar is switched on by the first call only, and not for a boss; later calls leave its
    // visibility alone, so a bar hidden by Switch_Off stays hidden.
    if (!On_Viewed_HpBar) {
        On_Viewed_HpBar = true;
        if (eh::GameObject* bar = OB_HPBAR.get()) bar->set_active(!BOSS && !Dead_This);
    }
    // HP of 30 out of 120 fills 0.25; HP above the maximum is cut to a full bar.
    xsize = hp <= 0 || max_hp <= 0 ? 0.0f : static_cast<float>(hp) / static_cast<float>(max_hp);
    if (xsize > 1) xsize = 1;
    Set_Fill(HPBAR.get(), xsize);
}

void Enemy_Control::Set_Fill(eh::GameObject* fill, float fraction) {
    if (!fill) return;
    fill->transform().set_local_scale({fraction, 1, 1});
    const eh::Visual* v = fill->get_component<eh::Visual>();
    const float width = v ? v->size().x : 0;
    eh::Vec3 p = fill->transform().local_position();
    // Scaling shrinks the bar about its middle, so it is moved left by half of what it lost and
    // its left edge stays put. A width of 100 at 0.25 gives -37.5, which spans -50 to -25. Without
    // a Visual the width is 0 and the bar stays centred.
    p.x = -(1 - fraction) * width * 0.5f;
    fill->transform().set_local_position(p);
}

// ---------------------------------------------------------------- the body's look

void Enemy_Control::Set_Animation(bool idle, bool run) {
    idle_ = idle;
    run_ = run;
    // The wish is noted above even while a held or death picture stays on; the calls of later
    // frames bring the look up to date once the hold is over.
    if (death_anim_ || eh::Time::time() < hold_until_) return;
    const char* shown = run ? "Move" : "Idle";
    for (auto& v : Mat_RGBOB)
        if (eh::Visual* body = v.get(); body && body->state() != shown) body->set_state(shown);
}

void Enemy_Control::Play_Animation(const char* shown, float hold_seconds) {
    if (death_anim_) return;
    // A new picture replaces the hold of the one before, even when the new hold is shorter.
    hold_until_ = eh::Time::time() + hold_seconds;
    for (auto& v : Mat_RGBOB)
        if (eh::Visual* body = v.get()) body->set_state(shown);
}
