// The hero's side of a blow: the immune potion, block, miss, defence and flat reduction,
// the number, the extra hits of running conditions, death; the undead periods; pushes;
// death and the revive; the max-HP loss and the camera shake. The judging itself is
// hero_rules.h's.
#include <algorithm>
#include <cmath>

#include "battle/battle_messages.h"
#include "battle/effects/ItemManager.h"
#include "battle/effects/ObjectPoolingManager_DMGText.h"
#include "battle/hero/Player_Control.h"
#include "battle/hero/hero_companions.h"
#include "battle/hero/hero_rules.h"
#include "battle/lobby_services.h"
#include "battle/monsters/monster_rules.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/state_main.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/character_controller.h"
#include "platform/random/random.h"
#include "platform/render/visual.h"
#include "platform/store/prefs.h"

using namespace hero_rules;

namespace {

// A blow arrives as a packet, is judged against the hero's figures and comes off P_Hp; when that
// leaves nothing, Death_Player marks the hero dead and tells the fight's host. Condition ticks and
// extra hits share one helper, whose bool tells the caller whether the hero still lives. IsUndead,
// IsDead and the frozen game stop blows and pushes, but the shared condition helper checks only
// IsDead, so a running condition still hurts an undead hero. Overlapping undead periods are
// counted in undead_periods_, and that count and IsUndead must change together.
constexpr float kReviveUndeadSeconds = 6;
constexpr float kPushSeconds = 0.5f;

}  // namespace

// Without a State_Main in the scene the game counts as running; with one, any nonzero game_state
// counts as frozen.
bool Player_Control::Game_Frozen() {
    const State_Main* s = State_Main::instance.get();
    return s && s->game_state != 0;
}

// WaitUndead and Knockback are coroutines, and the methods below start them by the names of these
// same messages.
void Player_Control::Damage_Messages(eh::MessageTable::Builder<Player_Control>& b) {
    battle::On(b, battle_msg::Damaged, &Player_Control::Damaged);
    battle::On(b, battle_msg::Condition_Hit, &Player_Control::Condition_Hit);
    battle::On(b, battle_msg::Buff_Hit, &Player_Control::Buff_Hit);
    battle::On(b, battle_msg::Knockback_Hit, &Player_Control::Knockback_Hit);
    battle::On(b, battle_msg::Heal_Persent, &Player_Control::Heal_Persent);
    battle::On(b, battle_msg::Heal_Value, &Player_Control::Heal_Value);
    battle::On(b, battle_msg::Heal_Default, &Player_Control::Heal_Default);
    battle::On(b, battle_msg::Heal_Passive, &Player_Control::Heal_Passive);
    battle::On(b, battle_msg::WaitUndead, &Player_Control::WaitUndead);
    battle::On(b, battle_msg::Knockback, &Player_Control::Knockback);
}

bool Player_Control::Immune_Potion_On() const { return Potion_In_Using[PotionIndex::Immune]; }

// Without a body marker the point is one unit above the hero's own position, so popups and hit
// effects still have a place to appear.
eh::Vec3 Player_Control::Body_Point() const {
    const eh::GameObject* body = POS_BODY_Y.get();
    return body ? body->transform().position() : transform().position() + eh::Vec3{0, 1, 0};
}

// ---------------------------------------------------------------- a blow

void Player_Control::Damaged(DamagePacket packet) {
    // These gates come before the rolls, so a blow dropped here draws no random number and shows
    // nothing.
    if (Game_Frozen() || IsUndead || IsDead) return;
    ItemManager* items = ItemManager::instance.get();
    const eh::Vec3 body = Body_Point();
    const eh::Quat facing = transform().rotation();
    const auto show_block = [&] {
        if (!items) return;
        items->Make_FX_Hit_Block(body, facing);
        items->Make_Sprite_Popup_Text(Word_Block, body);
    };
    // The potion is tested ahead of the rules object and the rolls: it stops the blow whatever the
    // packet holds, and each blow stopped this way calls Check_Use_Immune_Potion_Rare once.
    if (Immune_Potion_On()) {
        show_block();
        Check_Use_Immune_Potion_Rare();
        return;
    }
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!db) {
        eh::log::error("Player_Control: no rules object in the scene; a blow is dropped");
        return;
    }
    // Both rolls are drawn before the judging, so every judged blow uses two random numbers
    // whichever outcome it gets.
    HitRolls rolls;
    rolls.miss = eh::Random::Range(0.0f, 100.0f);
    rolls.block = eh::Random::Range(1.0f, 100.0f);
    const HitResult r = Judge_Hit(packet, *this, rolls, *db);
    switch (r.outcome) {
        case HitOutcome::Blocked:
            show_block();
            return;
        case HitOutcome::Missed:
            if (items) {
                items->Make_FX_Hit_MISS(transform().position(), facing);
                items->Make_Sprite_Popup_Text(Word_Miss, body);
            }
            return;
        case HitOutcome::Landed:
            break;
    }
    if (items) items->Make_FX_Hit_Player(body, facing);
    if (ObjectPoolingManager_DMGText* pools = ObjectPoolingManager_DMGText::instance.get()) {
        // The number borrows its rotation from the Normal damage sprite; with no ItemManager or an
        // empty sprite list it takes a default rotation.
        const eh::Quat upright = items && !items->Sprite_Number_Damage.empty()
                                     ? items->Sprite_Number_Damage[DamageKind::Normal].rotation
                                     : eh::Quat{};
        pools->MAKE_TEXT_WHITE(body, upright, r.damage);
    }
    P_Hp = rules::Sub_Sat(P_Hp, r.damage);
    // Death ends the method here, so a killing blow sets off no extra hits and no undead period.
    if (P_Hp <= 0) {
        Death_Player();
        return;
    }
    // The extra hits of the running conditions, each of which may end the hero.
    const int g = r.damage;
    // All three hits are worked out from g, the damage of the blow, and not from the HP left by
    // the hit before. False means the hero is dead, so the return skips the remaining hits and the
    // undead period as well.
    if (BOOL_DEBUFF[ConditionIndex::Fire] && !GetDamage_Fire_Hit(g)) return;
    if (BOOL_DEBUFF[ConditionIndex::Electric] && !GetDamage_Elect_Hit(g)) return;
    if (BOOL_DEBUFF[ConditionIndex::Blood] && !GetDamage_Blood_Hit(g)) return;
    // Only a landed blow that the hero survived, extra hits included, gets this far; a block or a
    // miss grants no undead period.
    if (Bool_SP_Undead) start_routine(battle_msg::WaitUndead.name, SP_14_Undead_Time);
}

// ---------------------------------------------------------------- ticks and extra hits

bool Player_Control::Condition_Damage_By(int (DataBaseScript::*rule)(int) const, int input, int style,
                                         bool one_at_high_defence) {
    // False stands for a dead hero, including one who was dead before the call, so a caller can
    // stop on it without testing IsDead.
    if (IsDead) return false;
    const DataBaseScript* db = DataBaseScript::instance.get();
    if (!db) {
        eh::log::error("Player_Control: no rules object in the scene; a condition's damage is dropped");
        // True, because the hero is still alive: the damage is lost but the caller carries on.
        return true;
    }
    // The member pointer lets each wrapper below choose its formula while the defence rule, the
    // popup and the death check stay in one place.
    const int damage = monster_rules::Condition_Damage((db->*rule)(input), P_Def, one_at_high_defence);
    P_Hp = rules::Sub_Sat(P_Hp, damage);
    if (ItemManager* items = ItemManager::instance.get()) items->Make_Sprite_Popup_Sp_Damage(style, damage, Body_Point());
    if (P_Hp > 0) return true;
    Death_Player();
    return false;
}

// The ticks take the current HP, the extra hits the damage of the blow; the fire tick and
// the extra hits are exactly 1 against a defence above 10000.
bool Player_Control::GetDamage_Fire_Dot(int hp) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Fire_Dot, hp, Sp_Fire, true);
}
bool Player_Control::GetDamage_Poison_Green_Dot(int hp) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Poison_Green_Dot, hp, Sp_Green_Poison, false);
}
bool Player_Control::GetDamage_Poison_Dot(int hp) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Poison_Pupple_Dot, hp, Sp_Purple_Poison, false);
}
bool Player_Control::GetDamage_Blood_Dot(int hp) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Blood_Dot, hp, Sp_Blood, false);
}
bool Player_Control::GetDamage_Fire_Hit(int damage) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Fire_Damage_Hit, damage, Sp_Fire, true);
}
bool Player_Control::GetDamage_Elect_Hit(int damage) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Elect_Damage_Hit, damage, Sp_Electric, true);
}
bool Player_Control::GetDamage_Ice_Hit(int damage) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Ice_Damage_Hit, damage, Sp_Ice, true);
}
bool Player_Control::GetDamage_Blood_Hit(int damage) {
    return Condition_Damage_By(&DataBaseScript::Get_Sp_Blood_Damage_Hit, damage, Sp_Blood, true);
}

// ---------------------------------------------------------------- undead periods

eh::Routine Player_Control::WaitUndead(float seconds) {
    IsUndead = true;
    // A 6 s period joined after 1 s by a 2 s one takes the count to 2; it falls to 1 at 3 s and to
    // 0 at 6 s, when the flag clears.
    ++undead_periods_;
    co_await eh::WaitSeconds{hero_rules::Safe_Seconds(seconds)};
    // The flag clears only when the last running period ends, so a short period started
    // inside a longer one does not cut the longer one short.
    if (undead_periods_ > 0 && --undead_periods_ == 0) IsUndead = false;
}

void Player_Control::Undead_Time(float seconds) {
    if (IsDead) return;
    start_routine(battle_msg::WaitUndead.name, seconds);
}

// Unlike Undead_Time, this starts the period without asking whether the hero is dead.
void Player_Control::ToUndead(float seconds) { start_routine(battle_msg::WaitUndead.name, seconds); }

// A stopped routine never reaches its own decrement. A count left at 1 would rise to 2 with the
// next period and fall back only to 1, and IsUndead would then stay set.
void Player_Control::on_disable() {
    // Switched off, the routines stop: no period is left to end.
    undead_periods_ = 0;
    IsUndead = false;
}

// ---------------------------------------------------------------- death and the revive

void Player_Control::Death_Player() {
    // Further calls do nothing until ToRevive clears IsDead, so the host hears of each death once.
    if (IsDead) return;
    IsDead = true;
    if (eh::Visual* look = playerani.get()) look->set_state("Death");
    if (eh::GameObject* walk = FX_WALK.get()) walk->set_active(false);
    Show_Glows(false);
    // The lobby in the hunting ground, the run controller in a stage run.
    if (LobbyServices* host = Fight_Host()) host->Death_Player();
}

// With P_Max_Hp at 1000, a fraction of 0.5 gives 500 HP, 0 gives 1 and 2 gives 1000. The inner max
// keeps the upper bound of the clamp from dropping below its lower bound when P_Max_Hp is zero or
// less.
void Player_Control::ToRevive(float fraction) {
    IsDead = false;
    if (eh::Visual* look = playerani.get()) look->set_state("Attack");
    // While game_state is nonzero, Game_Frozen holds and blows and pushes are dropped, so the
    // revive has to set it back.
    if (State_Main* s = State_Main::instance.get()) s->game_state = 0;
    // Alive means some health: a fraction that comes to nothing still leaves 1.
    P_Hp = std::clamp(rules::Float_To_Int(static_cast<float>(P_Max_Hp) * fraction), 1, std::max(1, P_Max_Hp));
    start_routine(battle_msg::WaitUndead.name, kReviveUndeadSeconds);
}

// ---------------------------------------------------------------- pushes

void Player_Control::Knockback_Hit(KnockbackPacket push) {
    // The same gates as for a blow, with the potion added, but a push stopped by the potion shows
    // no block effect.
    if (Game_Frozen() || IsUndead || IsDead || Immune_Potion_On()) return;
    start_routine(battle_msg::Knockback.name, push);
}

eh::Routine Player_Control::Knockback(KnockbackPacket push) {
    // Both heights are set to zero, so the push direction stays level even when the source stands
    // higher or lower.
    const eh::Vec3 source{push.x, 0, push.z};
    const eh::Vec3 at = transform().position();
    const eh::Vec3 away = (eh::Vec3{at.x, 0, at.z} - source).normalized();
    // An infinite or NaN power becomes 0 before it can reach the character controller; the turn
    // and the effect still happen.
    const float power = std::isfinite(push.power) ? push.power : 0.0f;
    if (eh::CharacterController* cc = characterController.get()) cc->simple_move(away * power);
    // The hero is turned towards the source, against the direction of the push.
    FaceMovementDirection(-away);
    if (ItemManager* items = ItemManager::instance.get()) items->Make_FX_KnockBack(transform().position(), transform().rotation());
    co_await eh::WaitSeconds{kPushSeconds};
}

// ---------------------------------------------------------------- the rest

void Player_Control::ShakeCam() {
    // The setting works in reverse: zero lets the camera shake and any other value turns it off.
    if (eh::Prefs::GetInt("ShakeCam") != 0) return;
    if (eh::GameObject* cam = CamOb.get())
        if (Camera_Rig* rig = cam->get_component<Camera_Rig>()) rig->Shake("shake");
}

// The maximum loses a tenth and the current HP loses the same amount, but never below 1, so this
// loss cannot kill. With 60 HP out of 1000 the maximum becomes 900 and the HP 1. A second call
// takes a tenth of the reduced maximum, 90, leaving 810.
void Player_Control::Minus_Max_Hp() {
    const int m = rules::Float_To_Int(static_cast<float>(P_Max_Hp) * 0.1f);
    P_Max_Hp -= m;
    P_Hp = std::max(1, rules::Sub_Sat(P_Hp, m));
    if (ItemManager* items = ItemManager::instance.get()) items->Make_Sprite_Popup_Heal(Max_Hp_Down_Number, m, Body_Point());
}

// Shows the number only; P_Max_Hp is not changed here.
void Player_Control::Max_Hp_Up(int n) {
    if (ItemManager* items = ItemManager::instance.get()) items->Make_Sprite_Popup_Heal(Max_Hp_Up_Number, n, Body_Point());
}

eh::Routine Player_Control::Wait_Debuff_FX() {
    // The position is read after the wait, so the effect appears where the hero stands by then.
    co_await eh::WaitSeconds{1.3f};
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_FX_Down_Ability(0, transform().position(), transform().rotation());
}

eh::Routine Player_Control::Damaged_RGB() { co_await eh::WaitSeconds{0.1f}; }
