// The hero's conditions, buffs and heals: taking a condition, a buff or an instant heal,
// the frame's timers with damage over time and the factors they put in force, the one heal
// rule and its callers, natural heal and the red potion's heal over time.
#include <algorithm>

#include "battle/effects/ItemManager.h"
#include "battle/hero/Player_Control.h"
#include "battle/hero/hero_rules.h"
#include "data/rules/rule_math.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"

using namespace hero_rules;

namespace {

using part::Show;

// The conditions that deal damage over time, in the order they tick.
constexpr ConditionIndex kDamageOverTime[] = {ConditionIndex::Fire, ConditionIndex::Green_Poison, ConditionIndex::Blood};

}  // namespace

// ---------------------------------------------------------------- conditions and buffs

void Player_Control::Condition_Hit(ConditionPacket condition) {
    // A frozen, undead or dead hero is turned away before the roll is drawn and before anything
    // shows. After that Judge_Condition decides from the slot, the hero's state, the immune potion
    // and one roll, and only Starts gets past the switch.
    if (Game_Frozen() || IsUndead || IsDead) return;
    const float roll = eh::Random::Range(0.0f, 100.0f);
    const int i = Slot_Of(condition.condition);
    ItemManager* items = ItemManager::instance.get();
    const eh::Vec3 body = Body_Point();
    switch (Judge_Condition(i, *this, Immune_Potion_On(), roll)) {
        case ConditionOutcome::None:
        case ConditionOutcome::Running:
            return;
        case ConditionOutcome::Immune:
            if (items) items->Make_Sprite_Popup_Text(Word_Immune, body);
            return;
        case ConditionOutcome::Resisted:
            if (items) items->Make_Sprite_Popup_Text(Word_Resist, body);
            return;
        case ConditionOutcome::Starts:
            break;
    }
    // Running has already returned above, so a hit judged that way neither restarts nor lengthens
    // the time left.
    BOOL_DEBUFF[i] = true;
    Stream_DEBuff[i] = Safe_Seconds(condition.seconds);
    if (items) {
        items->Make_FX_Hit_Sp(i, body);
        items->Make_Sprite_Popup_Sp(i, body);
    }
}

void Player_Control::End_All_Conditions() {
    // Only the time is zeroed. The flag is left to Update_State_Buff, whose countdown comes before
    // the damage ticks, so an ended condition deals no further tick.
    for (int i = 0; i < kHeroSlots; ++i)
        if (BOOL_DEBUFF[i]) Stream_DEBuff[i] = 0;  // ends at the next frame's countdown
}

void Player_Control::Buff_Hit(BuffPacket buff) {
    if (IsDead) return;
    const int i = Slot_Of(buff.buff);
    if (i < 0) return;
    // Slots up to Immune are timed buffs; the two heal slots act at once and store no time. A
    // negative slot has been dropped above, before it could index the arrays.
    if (i <= buff_index::Immune) {
        if (i == buff_index::Immune) End_All_Conditions();
        // The new time replaces the old one: with 3 s left, a 10 s buff gives 10 s, not 13.
        Max_Time_Buff[i] = Stream_Buff[i] = Safe_Seconds(buff.value);
        BOOL_BUFF[i] = true;
    } else if (i == buff_index::Heal_Percent) {
        Heal(Percent_Of(P_Max_Hp, buff.value));
    } else if (i == buff_index::Heal_Amount) {
        Heal(rules::Float_To_Int(buff.value));
    }
}

// ---------------------------------------------------------------- the frame

void Player_Control::Show_Glows(bool alive) {
    // With alive false everything is hidden, but the flags and times are left untouched.
    for (int i = 0; i < kHeroSlots; ++i) {
        Show(EF_BUFF[i], alive && BOOL_BUFF[i]);
        Show(EF_DEBUFF[i], alive && BOOL_DEBUFF[i]);
    }
    for (int p = 0; p < kHeroPotions; ++p) Show(FX_Potion_Duration[p], alive && Potion_In_Using[p]);
}

void Player_Control::Update_State_Buff() {
    if (IsDead) {
        Show_Glows(false);
        return;
    }
    Show_Glows(true);
    // The factors are taken before the countdown, so a buff or condition that runs out in this
    // frame still counts in them until the next.
    Apply_Factors(*this);

    const float dt = eh::Time::delta();
    const auto count_down = [dt](bool& on, float& left) {
        if (!on) return;
        left -= dt;
        // A time of exactly 0 is not yet over; the next positive step takes it below. With 0.01 s
        // left and a 0.02 s frame it reaches -0.01, is put back to 0 and the flag goes off.
        if (left < 0) {
            left = 0;
            on = false;
        }
    };
    for (int i = 0; i < kHeroSlots; ++i) {
        count_down(BOOL_BUFF[i], Stream_Buff[i]);
        count_down(BOOL_DEBUFF[i], Stream_DEBuff[i]);
    }

    for (ConditionIndex c : kDamageOverTime) {
        if (!BOOL_DEBUFF[c]) continue;
        float& since = Stream_Condition_Debuff[c];
        since += dt;
        if (since < Stream_Debuff_Dot_Delay[c]) continue;
        // The overshoot is dropped: with a delay of 1 s and frames of 0.3 s the tick comes at 1.2
        // s and counting starts again from 0. A long frame gives one tick per condition at most.
        since = 0;
        const bool alive = c == ConditionIndex::Fire           ? GetDamage_Fire_Dot(P_Hp)
                           : c == ConditionIndex::Green_Poison ? GetDamage_Poison_Green_Dot(P_Hp)
                                                               : GetDamage_Blood_Dot(P_Hp);
        // A tick that kills ends the step, so the conditions later in the list do not strike a
        // dead hero.
        if (!alive) return;
    }
}

void Player_Control::Update_Auto_Healing() {
    if (IsDead) return;
    const float dt = eh::Time::delta();
    P_Heal_Natural_Time_Stream += dt;
    if (P_Heal_Natural_Time_Stream >= P_Heal_Natural_Time_Max) {
        P_Heal_Natural_Time_Stream = 0;
        Heal(P_Heal_Natural);
        if (ItemManager* items = ItemManager::instance.get())
            items->Make_FX_Heal(Natural_Heal_Effect, transform().position() + items->Pos_Up_Vector, transform().rotation(),
                                &game_object());
    }
    // The red potion's heal over time: every full second while its time runs.
    if (!Bool_red_potion_duration_heal) return;
    P_Red_Potion_Duration_Stream_Time += dt;
    if (P_Red_Potion_Duration_Stream_Time >= 1) {
        // Subtracting 1 keeps the remainder, so uneven frames do not push later heals back.
        // Natural heal above starts again from 0 instead.
        P_Red_Potion_Duration_Stream_Time -= 1;
        Heal_Red_Potion_Duration();
    }
    // The time left falls after the heal check, so the last second still pays: 5 s in frames of
    // 0.25 s gives five heals, the fifth as the time reaches 0.
    P_Red_Potion_Duration_Stream_Duration -= dt;
    if (P_Red_Potion_Duration_Stream_Duration < 0) {
        Bool_red_potion_duration_heal = false;
        P_Red_Potion_Duration_Stream_Duration = 0;
        P_Red_Potion_Duration_Stream_Time = 0;
    }
}

// ---------------------------------------------------------------- heals

void Player_Control::Heal(int value) {
    if (IsDead) return;
    const int amount = Heal_Amount(value, DeBuff_Heal_Down);
    // The saturating sum cannot wrap before the cap is applied. The number shown is the amount
    // after heal down, not the HP gained: an amount of 20 at 95 of 100 HP shows 20 and stops at
    // 100.
    P_Hp = std::min(P_Max_Hp, rules::Add_Sat(P_Hp, amount));
    if (ItemManager* items = ItemManager::instance.get()) items->Make_Sprite_Popup_Heal(Heal_Number, amount, Body_Point());
}

void Player_Control::Heal_Persent(float percent) { Heal(Percent_Of(P_Max_Hp, percent)); }
void Player_Control::Heal_Value(int amount) { Heal(amount); }
void Player_Control::Heal_Default() { Heal(P_HEAL_DEFAULT); }

void Player_Control::Heal_Passive() {
    // Heal has its own death check, but without this one the effect would still appear on a dead
    // hero.
    if (IsDead) return;
    Heal(SP_15_Kill_Heal);
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_FX_Heal(Kill_Heal_Effect, transform().position(), transform().rotation(), &game_object());
}

void Player_Control::Heal_All_Charge() {
    Heal(Percent_Of(P_Max_Hp, 100));
    P_Sp_Now = static_cast<float>(P_Sp_Max);
}

void Player_Control::Heal_Value_Persent_Both(int amount, float percent) {
    // Both parts go through Heal as one sum, so heal down is applied once and one number shows.
    Heal(rules::Add_Sat(amount, Percent_Of(P_Max_Hp, percent)));
}

void Player_Control::Heal_Immune_Potion_Rare() { Heal(P_Immune_Potion_Hit_Heal); }

void Player_Control::Check_Use_Immune_Potion_Rare() {
    // Heal asks for a number even when the amount is 0, so a potion without this heal must not
    // reach it.
    if (!IsDead && P_Immune_Potion_Hit_Heal > 0) Heal_Immune_Potion_Rare();
}

void Player_Control::Heal_Red_Potion_Duration() { Heal(P_Red_Potion_Duration_Heal); }

void Player_Control::Check_Use_Red_Potion_Rare() {
    if (IsDead || P_Red_Potion_Duration_Heal <= 0) return;
    Bool_red_potion_duration_heal = true;
    // Another drink restarts the full time instead of adding to it, and drops the part of a second
    // already counted, so the next heal is a whole second away.
    P_Red_Potion_Duration_Stream_Duration = P_Red_Potion_Duration_Max_Time;
    P_Red_Potion_Duration_Stream_Time = 0;
}
