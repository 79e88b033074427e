// The hero's skills and potions: the roll, the three active skills with their costs,
// cool-downs, the 0.5 s wind-up and their magic packets, the automatic skill of full-auto
// play, the weapon's trace and bomb specials that fire with attacks, the level-up burst,
// and the four potions with what each does when drunk.
//
// The figures (cool-downs, costs, multipliers, potion strengths) are the stat load's
// (Hero_Stats); the unlock level of each skill slot comes from the fighting scene's unlock
// levels (fight_unlock_levels.h). Cool-downs and running times advance in the frame's
// stream step (Player_Control.cpp), only while the game plays and the hero lives.
#include <algorithm>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/fight_scene_kind.h"
#include "battle/fight_unlock_levels.h"
#include "battle/hero/Player_Control.h"
#include "battle/lobby_services.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/state_main.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

namespace {

// Rolls, active skills and potions first pass gates that change nothing on refusal, then restart
// their cool-down. An active skill goes from toskill through skill_use_start to Update_Skilling,
// which counts the wind-up frame by frame and then has skill_use_end launch it. Weapon specials
// have no cost or cool-down: a shared chance roll starts a short coroutine that ends in the same
// muzzle launch. The damage packets live in member fields, so each must be filled just before it
// is sent.
constexpr float kRollSeconds = 0.4f;
// Used both for the wind-up clock and for how long the skill's look is held, so the two end
// together.
constexpr float kSkillWindUp = 0.5f;
constexpr float kPassiveDelay = 0.1f;   // the ping before a trace or bomb special flies
constexpr int kBurstFactor = 50;        // the level-up burst: P_Dam x 50
constexpr int32_t kBurstHit = 100;

// A draw on the percent scale: a chance of 25 passes for draws up to 25, about one time in four.
float Roll() { return eh::Random::Range(0.0f, 100.0f); }

// Callers use the number as an array index, so this test has to come before any lookup by k.
bool Active_Skill(int k) { return k >= skill_index::Skill_1 && k <= skill_index::Skill_3; }
bool Potion(int p) { return p >= 0 && p < kHeroPotions; }

// Gives null for a number outside the list and for an empty template alike, so callers have a
// single pointer to test.
const FxTemplate* Entry(const FxTemplates& list, int n) {
    return n >= 0 && static_cast<size_t>(n) < list.size() && !list[static_cast<size_t>(n)].empty()
               ? &list[static_cast<size_t>(n)]
               : nullptr;
}

}  // namespace

void Player_Control::Skill_Messages(eh::MessageTable::Builder<Player_Control>& table) {
    battle::On(table, battle_msg::Rolling, &Player_Control::Rolling);
    battle::On(table, battle_msg::skill_trace_use_passive, &Player_Control::skill_trace_use_passive);
    battle::On(table, battle_msg::skill_use_passive, &Player_Control::skill_use_passive);
}

// The packet is sent straight after the object is created. Without a muzzle the shot starts at the
// hero's position; its rotation is the hero's in either case. Null means that nothing was
// launched.
eh::GameObject* Player_Control::Fire_At_Muzzle(const FxTemplate& t, const DamagePacket& packet) {
    if (t.empty()) return nullptr;
    const eh::GameObject* muzzle = AttackPos.get();
    const eh::Vec3 at = muzzle ? muzzle->transform().position() : transform().position();
    eh::GameObject* o = engine().instantiate(t.name, at, transform().rotation());
    if (o) battle::Send(*o, battle_msg::Set_Damage, packet);
    return o;
}

// ---------------------------------------------------------------- the roll

void Player_Control::toroll() {
    if (IsDead || RollingBool) return;
    // The stream counts up from 0 and the roll is ready once it reaches the cool-down; a refused
    // call leaves it alone.
    if (Skill_Cooltime_Stream[skill_index::Roll] < Skill_Cooltime[skill_index::Roll]) return;
    Skill_Cooltime_Stream[skill_index::Roll] = 0;
    start_routine(battle_msg::Rolling.name);
}

eh::Routine Player_Control::Rolling() {
    if (eh::GameObject* dash = FX_DASH.get()) {
        // Switched off first, so that switching on is a real change even if the dash is still
        // active.
        dash->set_active(false);
        dash->set_active(true);
    }
    RollingBool = true;
    IsAttacking_Stream = -1;  // the attack lock ends at the next frame
    if (eh::Visual* look = playerani.get()) look->set_state("Rolling");
    // The normal speed is kept here and put back after the roll. toroll refuses while RollingBool
    // is set; a second roll started in the middle would save RollSpeed as the normal speed and
    // leave the hero running at it.
    RunSpeed_Ins = runSpeed;
    runSpeed = RollSpeed;
    co_await eh::WaitSeconds{kRollSeconds};
    runSpeed = RunSpeed_Ins;
    RollingBool = false;
    if (eh::GameObject* dash = FX_DASH.get()) dash->set_active(false);
}

// ---------------------------------------------------------------- active skills

void Player_Control::toskill(int k) {
    // IsSkilling_Use lets only one skill wind up at a time; it stays set until Update_Skilling
    // clears it.
    if (!Active_Skill(k) || IsSkilling_Use || IsDead) return;
    if (Skill_Cooltime_Stream[k] < Skill_Cooltime[k]) return;
    if (P_Sp_Now < static_cast<float>(Skill_Cost[k])) return;
    // The cost and the cool-down are charged when the wind-up starts, not at the launch. All
    // refusals lie above this line, so a refused cast costs nothing.
    P_Sp_Now -= static_cast<float>(Skill_Cost[k]);
    Skill_Cooltime_Stream[k] = 0;
    IsSkilling_Use = true;
    Skilling_Index = k;
    Stream_Skilling_Wait = 0;
    ++Skills_Cast;
    skill_use_start(k);
}

void Player_Control::skill_use_start(int k) {
    if (ItemManager* items = ItemManager::instance.get()) {
        const eh::GameObject* ping = Pos_Skill_Ping.get();
        items->Make_FX_Skill_Ping(0, ping ? ping->transform().position() : transform().position(), transform().rotation());
        items->Make_FX_Skill_Charge(0, transform().position(), transform().rotation(), &game_object());
    }
    P_FireRate_Stream = 0;
    bool_ing_shooting = false;  // an attack winding up is called off
    GUN_AT_SPEED_FORWARD_STREAM = 0;
    Skill_Ani(skill_ani_type_int[k]);
}

// The state name is built from the number, so 2 plays "sk2". The hold time is set only when there
// is a visual to hold.
void Player_Control::Skill_Ani(int n) {
    if (eh::Visual* look = playerani.get()) {
        look->set_state("sk" + std::to_string(n));
        Attack_Look_Until = engine().clock().time + kSkillWindUp;
    }
}

// Counts frame time: with frames of 0.2 s the skill leaves on the third, at 0.6 s. The clock and
// the flag are reset before the launch, and the excess 0.1 s is dropped.
void Player_Control::Update_Skilling() {
    if (!IsSkilling_Use) return;
    Stream_Skilling_Wait += eh::Time::delta();
    if (Stream_Skilling_Wait < kSkillWindUp) return;
    Stream_Skilling_Wait = 0;
    IsSkilling_Use = false;
    skill_use_end(Skilling_Index);
}

// The same wind-up as a coroutine; it neither reads nor clears IsSkilling_Use.
eh::Routine Player_Control::skill_use(int k) {
    co_await eh::WaitSeconds{kSkillWindUp};
    skill_use_end(k);
}

void Player_Control::skill_use_end(int k) {
    if (!Active_Skill(k)) return;
    SeeEnemy_Just();
    // Must come before the launch, since Fire_At_Muzzle sends whatever the field holds, which
    // would otherwise be the previous cast's damage.
    Set_Bim_Data_Active_Skill(k);
    Fire_At_Muzzle(OB_SKILL[k], senddata_bim_active_skill);
}

void Player_Control::Set_Bim_Data_Active_Skill(int k) {
    const float r = Roll();
    // The running factors multiply the base damage first, so the skill's own multiplier below
    // works on the boosted figure. Without a rules object the damage simply goes without its
    // random spread.
    int32_t d = rules::Float_To_Int(Buff_1_Damage * static_cast<float>(P_Dam) * Buff_Potion_Pupple_Damage * W_Sp_23_Dam *
                                    DeBuff_Damage_Down);
    if (const DataBaseScript* db = DataBaseScript::instance.get()) d = db->Damage_Random(d);
    // The skill's multiplier applies to the rolled damage and its flat bonus is added after: with
    // d at 1000, a multiplier of 2.5 and a bonus of 300, t is 2800.
    const int32_t t =
        rules::Add_Sat(skill_damage_plus[k], rules::Float_To_Int(skill_damage_persent_float[k] * static_cast<float>(d)));
    // The debuff is added, not subtracted, so a loss of hit success has to be held as a negative
    // number.
    const int32_t h = rules::Add_Sat(rules::Add_Sat(P_Magic_Hit_Success, Buff_7_Hit_Success), DeBuff_Hit_Success_Down);
    senddata_bim_active_skill = {t, DamageKind::Magic, h};
    if (r <= P_M_CriPer + skill_plus_cri_per[k]) {
        // Critical damage is a percentage on top of the normal hit: with t at 2800 and a combined
        // 50, c is 1400 and the packet carries 4200. The hit success stays the same.
        const int32_t c = rules::Float_To_Int((P_M_CriDam + skill_plus_cri_dam[k]) * static_cast<float>(t) * 0.01f);
        senddata_bim_active_skill = {rules::Add_Sat(t, c), DamageKind::Magic_Critical, h};
    }
}

// ---------------------------------------------------------------- the automatic skill

bool Player_Control::Auto_Skill_On(int k) const {
    return eh::Prefs::GetInt("AutoSkill_" + std::to_string(k)) != 0;
}

// The unlock level is tested here and not in toskill, so this is the check that keeps automatic
// play from casting a locked skill.
bool Player_Control::Bool_Skill_Charge_On(int k) const {
    if (!Active_Skill(k)) return false;
    return Skill_Cooltime_Stream[k] >= Skill_Cooltime[k] && P_Sp_Now >= static_cast<float>(Skill_Cost[k]) &&
           P_Level >= Skill_Unlock_Level(k);
}

// The lowest ready slot wins: with 2 and 3 both ready it returns 2, and 3 gets its turn once 2 is
// cooling down. Zero means no skill is ready.
int Player_Control::Check_Skill_Number_On() {
    for (int k = skill_index::Skill_1; k <= skill_index::Skill_3; ++k)
        if (Auto_Skill_On(k) && Bool_Skill_Charge_On(k)) return k;
    return 0;
}

void Player_Control::Check_Auto_Skill() {
    // The main switch must be exactly 1, while the switch of a single skill counts as on for any
    // nonzero value.
    if (eh::Prefs::GetInt("AutoSkill") != 1) return;
    if (const int k = Check_Skill_Number_On()) toskill(k);
}

// ---------------------------------------------------------------- weapon specials

// A sword without such specials draws no roll.
void Player_Control::toskill_Passive_weapon_sp_trace() {
    if (std::none_of(BULLECT_SP_ON.begin() + 1, BULLECT_SP_ON.begin() + 7, [](bool on) { return on; })) return;
    // One draw serves all six slots, so a low roll can fire several at once: with chances of 30
    // and 25, a draw of 20 fires both and 28 only the first. Entry 0 is never looked at.
    const float r = Roll();
    for (int n = 1; n <= 6; ++n)
        if (BULLECT_SP_ON[n] && BULLET_SP_ON_PERSENT[n] >= r)
            start_routine(battle_msg::skill_trace_use_passive.name, int32_t{n});
}

void Player_Control::toskill_Passive_weapon_sp() {
    if (std::none_of(BULLECT_SP_Bomb_ON.begin() + 1, BULLECT_SP_Bomb_ON.begin() + 7, [](bool on) { return on; })) return;
    // A draw of its own, so trace and bomb specials succeed independently of each other.
    const float r = Roll();
    for (int n = 1; n <= 6; ++n)
        if (BULLECT_SP_Bomb_ON[n] && BULLET_SP_Bomb_ON_PERSENT[n] >= r)
            start_routine(battle_msg::skill_use_passive.name, int32_t{n});
}

eh::Routine Player_Control::skill_trace_use_passive(int n) {
    if (ItemManager* items = ItemManager::instance.get()) {
        const eh::GameObject* ping = Pos_Skill_Ping.get();
        items->Make_FX_Skill_Ping(1, ping ? ping->transform().position() : transform().position(), transform().rotation());
    }
    co_await eh::WaitSeconds{kPassiveDelay};
    // The template and the damage are looked up after the delay, so they reflect the hero's state
    // at the launch and not at the roll.
    touse_weapon_skill_trace(n);
}

eh::Routine Player_Control::skill_use_passive(int n) {
    if (ItemManager* items = ItemManager::instance.get()) {
        const eh::GameObject* ping = Pos_Skill_Ping.get();
        items->Make_FX_Skill_Ping(1, ping ? ping->transform().position() : transform().position(), transform().rotation());
    }
    co_await eh::WaitSeconds{kPassiveDelay};
    touse_weapon_skill(n);
}

void Player_Control::touse_weapon_skill_trace(int n) {
    const ItemManager* items = ItemManager::instance.get();
    const FxTemplate* t = items ? Entry(items->TRACE_SP, n) : nullptr;
    // Leaving before the packet is filled means an empty slot draws no random numbers and keeps
    // the old packet.
    if (!t) return;
    Set_Bim_Data_Passive_Skill();
    Fire_At_Muzzle(*t, senddata_bim_passive_skill);
}

void Player_Control::touse_weapon_skill(int n) {
    const ItemManager* items = ItemManager::instance.get();
    // Differs from the trace launch only in the list the template comes from.
    const FxTemplate* t = items ? Entry(items->EXPLOSION_SP, n) : nullptr;
    if (!t) return;
    Set_Bim_Data_Passive_Skill();
    Fire_At_Muzzle(*t, senddata_bim_passive_skill);
}

// Follows the active skill's sum without a skill multiplier, flat bonus or extra critical figures.
// With d at 1000 and P_M_CriDam at 150, a critical carries 1000 + 1500 = 2500.
void Player_Control::Set_Bim_Data_Passive_Skill() {
    const float r = Roll();
    int32_t d = rules::Float_To_Int(Buff_1_Damage * static_cast<float>(P_Dam) * Buff_Potion_Pupple_Damage * W_Sp_23_Dam *
                                    DeBuff_Damage_Down);
    if (const DataBaseScript* db = DataBaseScript::instance.get()) d = db->Damage_Random(d);
    const int32_t h = rules::Add_Sat(rules::Add_Sat(P_Magic_Hit_Success, Buff_7_Hit_Success), DeBuff_Hit_Success_Down);
    senddata_bim_passive_skill = {d, DamageKind::Magic, h};
    if (P_M_CriPer >= r)
        senddata_bim_passive_skill = {
            rules::Add_Sat(d, rules::Float_To_Int(P_M_CriDam * static_cast<float>(d) * 0.01f)), DamageKind::Magic_Critical, h};
}

// ---------------------------------------------------------------- the level-up burst

void Player_Control::toskill_lvup() {
    const ItemManager* items = ItemManager::instance.get();
    if (!items || items->OB_SKILL_LVUP.empty()) return;
    eh::GameObject* o = engine().instantiate(items->OB_SKILL_LVUP.name, transform().position(), transform().rotation());
    // Built from P_Dam alone, with no buffs, spread or critical: 200 becomes 10000, and the
    // multiplication saturates instead of overflowing. The hit figure is the fixed kBurstHit, not
    // the hero's own hit success.
    if (o) battle::Send(*o, battle_msg::Set_Damage, DamagePacket{rules::Mul_Sat(P_Dam, kBurstFactor), DamageKind::Magic, kBurstHit});
}

// ---------------------------------------------------------------- potions

void Player_Control::topotion_use(int p) {
    if (!Potion(p) || IsDead) return;
    // A full dose must be in stock: with Potion_Uses at 3 and only 2 left, nothing is drunk and
    // the cool-down is not touched.
    if (Potion_Have[p] < Potion_Uses[p]) return;
    if (Potion_Cooltime_Stream[p] < Potion_Cooltime[p]) return;
    Potion_Cooltime_Stream[p] = 0;
    // The running time is loaded from the cool-down, so the effect is set to last as long as the
    // wait for the next drink. A potion with no cool-down is never marked as in use.
    Potion_Duration_Stream[p] = Potion_Cooltime[p];
    Potion_In_Using[p] = Potion_Cooltime[p] > 0;
    switch (p) {
        case potion_index::Red: Heal_Potion(Potion_Uses[p]); break;
        case potion_index::Immune: End_All_Conditions(); break;
        default: break;  // green and purple: their factors while they run
    }
    Potion_Have[p] -= Potion_Uses[p];
    ++Potions_Drunk;
    if (ItemManager* items = ItemManager::instance.get()) items->Make_FX_Potion_Eat(p, transform().position(), transform().rotation(), &game_object());
    if (Current_Scene_Kind() == State_Main::State_GameScene::Lobby)
        if (LobbyServices* host = Fight_Host()) host->Check_Potion_Empty_Button();
}

// n is the number of potions in the dose and scales both parts. With 10 percent, a flat 50, n at 2
// and a maximum of 1000 HP, the heal is 200 + 100 = 300.
void Player_Control::Heal_Potion(int n) {
    const int32_t percent = rules::Float_To_Int(P_Red_Potion_Ability_Persent * static_cast<float>(n) *
                                                static_cast<float>(P_Max_Hp) * 0.01f);
    Heal(rules::Add_Sat(percent, rules::Mul_Sat(n, P_Red_Potion_Ability)));
    if (!IsDead && P_Red_Potion_Duration_Heal > 0) Check_Use_Red_Potion_Rare();
}

void Player_Control::Plus_Potion(int p, int n) {
    if (!Potion(p)) return;
    // A stock already at its maximum takes nothing more.
    if (Potion_Have[p] < Max_Potion_Have[p]) Potion_Have[p] = rules::Add_Sat(Potion_Have[p], n);
}
