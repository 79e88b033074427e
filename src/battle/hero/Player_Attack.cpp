// The hero's attacks: the target search, the attack cycle with its wind-up, lock and combo,
// the lunge, the shot armed with the attack's damage, the double shot and the attack button.
//
// The period: an attack comes every `P_FireRate` (0.5 s) at attack speed 1, and its wind-up
// (`GUN_AT_SPEED_FORWARD`, 0.1 s over the hero's own attack speed) is the first part of that
// period, not an addition to it. The interval stream runs between attacks (not while a wind-up
// or a skill's wind-up runs, as the design has it), and a wind-up may begin once what is left
// of the interval takes no longer than the wind-up itself. So an attack takes 0.5 / speed in
// all, of which the first 0.1 s is the wind-up; a wind-up longer than the period is the period.
// The attack button keeps the same rhythm with its fixed 0.1 s before the shot.
#include <cmath>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/ObjectPoolingManager_DMGText.h"
#include "battle/hero/Hero_Target.h"
#include "battle/hero/Player_Control.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "frontend/sounds/InGameEffectManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/physics_world.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"

namespace {

constexpr float kNearPush = 0.9f;          // a new target nearer than this is pushed back
constexpr float kAttackLock = 0.5f;        // the joystick does not move the hero for this long
constexpr float kButtonWindUp = 0.1f;      // the attack button's wait before its shot
constexpr float kDoubleShotDelay = 0.05f;  // the second shot of a double shot follows after this
constexpr float kLungeSeconds = 0.1f;
constexpr float kLungeRay = 2;             // nothing solid this near ahead, or no lunge
constexpr float kComboWindow = 1.5f;       // attacks within this of each other step the combo on
constexpr int kComboSteps = 5;             // the attack states "at1" .. "at5"
constexpr float kAttackLookSeconds = 0.3f; // how long the look shows an attack state

// A chance roll: uniform in [0, 100].
float Roll() { return eh::Random::Range(0.0f, 100.0f); }

}  // namespace

void Player_Control::Attack_Messages(eh::MessageTable::Builder<Player_Control>& table) {
    battle::On(table, battle_msg::Wait_Attack_Btn, &Player_Control::Wait_Attack_Btn);
    battle::On(table, battle_msg::Wait_Attack_Ob, &Player_Control::Wait_Attack_Ob);
    battle::On(table, battle_msg::Wait_Shot_Double, &Player_Control::Wait_Shot_Double);
    battle::On(table, battle_msg::Wait_Dash, &Player_Control::Wait_Dash);
}

// ---------------------------------------------------------------- targets

eh::GameObject* Player_Control::Check_Near_Monster() {
    TriggerOb = nullptr;
    const eh::Vec3 here = transform().position();
    eh::GameObject* best = nullptr;
    Distance_Best = 0;
    for (eh::GameObject* o : engine().find_all_with_tag(battle_tag::Enemy)) {
        const float d = eh::Vec3::distance(here, o->transform().position());
        if (d > AT_RANGE || !Hero_Target::Is_Live_Target(*o)) continue;
        // Equal distances keep the one found first.
        if (!best || d < Distance_Best) {
            best = o;
            Distance_Best = d;
        }
    }
    if (best && Distance_Best < kNearPush) battle::Send(*best, battle_msg::Get_KnockBack_Near);
    TriggerOb = best;
    return best;
}

void Player_Control::CheckEnemy() {
    if (!Bool_SeeEnemy) return;
    EnemyOb = Check_Near_Monster();
    Bool_SeeEnemy = false;
}

void Player_Control::SeeEnemy_Just() {
    const eh::GameObject* target = EnemyOb.get();
    if (!target) return;
    // Turned at the hero's own height, so it keeps standing upright.
    const eh::Vec3 here = transform().position();
    const eh::Vec3 at = target->transform().position();
    const eh::Vec3 level{at.x, here.y, at.z};
    if (eh::Vec3::distance(level, here) > 1e-4f) transform().look_at(level);
}

void Player_Control::CheckEnemyDeath() {
    // A monster that cannot be chosen (dead, or never woken) is no target to keep.
    if (const eh::GameObject* t = EnemyOb.get(); t && !Hero_Target::Is_Live_Target(*t)) EnemyOb = nullptr;
}

void Player_Control::SeeEnemy() {
    CheckEnemy();
    SeeEnemy_Just();
    CheckEnemyDeath();
}

// ---------------------------------------------------------------- the cycle

float Player_Control::Attack_Rate() const {
    return P_Charge_Speed_Attack * Buff_2_Attack_Speed * Buff_Potion_Green_Attack_Speed * W_Sp_28_Attack_Speed *
           DeBuff_Attack_Speed_Down;
}

namespace {
// Whether an attack whose shot comes `wind_up` seconds from now ends the interval in time:
// the wind-up is the first part of the period.
bool Attack_Due(const Player_Control& hero, float wind_up) {
    return hero.P_FireRate_Stream + wind_up * hero.Attack_Rate() >= hero.P_FireRate;
}
}  // namespace

void Player_Control::Update_Attack() {
    const float dt = eh::Time::delta();
    if (!bool_ing_shooting && !IsSkilling_Use) P_FireRate_Stream += dt * Attack_Rate();
    if (!Auto_Play_On()) return;  // manual play: attacks come from the button
    const auto cancel_wind_up = [this] {
        GUN_AT_SPEED_FORWARD_STREAM = 0;
        bool_ing_shooting = false;
    };
    if (IsWalking) {
        cancel_wind_up();
        CheckEnemy();
        return;
    }
    CheckEnemy();
    if (EnemyOb)
        Update_Attack_Stream(dt);
    else
        cancel_wind_up();
}

void Player_Control::Update_Attack_Stream(float dt) {
    SeeEnemy();
    if (!bool_ing_shooting) {
        if (!Attack_Due(*this, GUN_AT_SPEED_FORWARD)) return;
        Attack_Animation();
        bool_ing_shooting = true;
    }
    GUN_AT_SPEED_FORWARD_STREAM += dt;
    if (GUN_AT_SPEED_FORWARD_STREAM < GUN_AT_SPEED_FORWARD) return;
    toattack_shot();
    GUN_AT_SPEED_FORWARD_STREAM = 0;
    P_FireRate_Stream = 0;
}

void Player_Control::toattack_btn() {
    if (bool_ing_shooting || !Attack_Due(*this, kButtonWindUp)) return;
    bool_ing_shooting = true;
    CheckEnemy();
    SeeEnemy_Just();
    start_routine(battle_msg::Wait_Attack_Btn.name);
    GUN_AT_SPEED_FORWARD_STREAM = 0;
    P_FireRate_Stream = 0;
}

eh::Routine Player_Control::Wait_Attack_Btn() {
    Wait_Attack_Stand();
    co_await eh::WaitSeconds{kButtonWindUp};
    Attack_Animation();
    toattack_shot();
}

void Player_Control::Wait_Attack_Stand() {
    IsAttacking_Stream = kAttackLock;
    IsAttacking = true;
}

void Player_Control::toattack_shot() {
    SeeEnemy();
    bool_ing_shooting = false;
    start_routine(battle_msg::Wait_Attack_Ob.name);
    to_FX_SLASH();
    Check_Double_Shot();
    Check_Auto_Skill();
    toskill_Passive_weapon_sp_trace();
    toskill_Passive_weapon_sp();
    Wait_Attack_Stand();
}

// ---------------------------------------------------------------- shots

eh::GameObject* Player_Control::Fire_Shot(bool half) {
    const eh::GameObject* muzzle = AttackPos.get();
    const eh::Vec3 at = muzzle ? muzzle->transform().position() : transform().position();
    eh::GameObject* shot = Bim.empty() ? nullptr : engine().instantiate(Bim.name, at, transform().rotation());
    Set_Bim_Data_Shot();
    if (shot) {
        battle::Send(*shot, battle_msg::Set_Damage, half ? senddata_bim_half : senddata_bim_);
        battle::Send(*shot, battle_msg::Get_KnockBack_Normal);
        battle::Send(*shot, battle_msg::Set_Pass, P_Pass);
    }
    return shot;
}

eh::Routine Player_Control::Wait_Attack_Ob() {
    co_await eh::WaitSeconds{WAIT_ATTACK_TICK};
    Fire_Shot(false);
}

void Player_Control::Check_Double_Shot() {
    const float r = Roll();
    if (r <= P_Double_Per + static_cast<float>(Buff_6_Double) + static_cast<float>(W_Sp_22_Double) +
                 static_cast<float>(DeBuff_Double_Down))
        start_routine(battle_msg::Wait_Shot_Double.name);
}

eh::Routine Player_Control::Wait_Shot_Double() {
    if (eh::Visual* look = playerani.get()) {
        look->set_state("Attack");
        Attack_Look_Until = engine().clock().time + kAttackLookSeconds;
    }
    co_await eh::WaitSeconds{kDoubleShotDelay};
    SeeEnemy();
    Fire_Shot(true);
    to_FX_SLASH();
}

void Player_Control::Set_Bim_Data_Shot() {
    const float r = Roll();
    int32_t d = rules::Float_To_Int(Buff_1_Damage * static_cast<float>(P_Dam) * Buff_Potion_Pupple_Damage * W_Sp_23_Dam *
                                    DeBuff_Damage_Down);
    if (const DataBaseScript* db = DataBaseScript::instance.get()) d = db->Damage_Random(d);
    const int32_t h = rules::Add_Sat(rules::Add_Sat(P_Hit_Success, Buff_7_Hit_Success), DeBuff_Hit_Success_Down);
    senddata_bim_ = {d, DamageKind::Normal, h};
    senddata_bim_half = {d / 2, DamageKind::Half_Shot, h};
    const float critical = P_CriPer + static_cast<float>(Buff_5_Cri) + static_cast<float>(W_Sp_25_Cri) +
                           static_cast<float>(DeBuff_Cri_Down);
    if (r <= critical) {
        const int32_t c = rules::Add_Sat(
            d, rules::Float_To_Int(P_CriDam * static_cast<float>(d) * Buff_Potion_Pupple_Cri_Dam * 0.01f));
        senddata_bim_ = {c, DamageKind::Critical, h};
        senddata_bim_half = {c / 2, DamageKind::Critical, h};
    }
}

void Player_Control::to_FX_SLASH() {
    if (!ItemManager::Bool_EffectOn()) return;
    const eh::GameObject* muzzle = AttackPos.get();
    const eh::Transform& at = muzzle ? muzzle->transform() : transform();
    if (ObjectPoolingManager_DMGText* pools = ObjectPoolingManager_DMGText::instance.get())
        pools->MAKE_SLASH(at.position(), at.rotation());
    InGameEffectManager::Slash();
}

// ---------------------------------------------------------------- combo and lunge

void Player_Control::Attack_Animation() {
    AT_NUM = AT_NUMB_Time > 0 ? (AT_NUM + 1) % kComboSteps : 0;
    Attack_Ani(AT_NUM + 1);
    Dash_Forward();
    AT_NUMB_Time = kComboWindow;
}

void Player_Control::Attack_Ani(int state) {
    if (eh::Visual* look = playerani.get()) {
        look->set_state("at" + std::to_string(state));
        Attack_Look_Until = engine().clock().time + kAttackLookSeconds;
    }
}

void Player_Control::Dash_Forward() {
    if (Bool_Attack_Dash && !Check_Ray_Forward()) start_routine(battle_msg::Wait_Dash.name);
}

bool Player_Control::Check_Ray_Forward() {
    const eh::GameObject* body = POS_BODY_Y.get();
    const eh::Vec3 from = body ? body->transform().position() : transform().position() + eh::Vec3{0, 1, 0};
    eh::QueryFilter filter;
    filter.ignore = &game_object();
    return eh::PhysicsWorld::of(engine()).ray_cast(from, transform().forward(), kLungeRay, filter).has_value();
}

eh::Routine Player_Control::Wait_Dash() {
    meleefwd = true;
    co_await eh::WaitSeconds{kLungeSeconds};
    meleefwd = false;
}
