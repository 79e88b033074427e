/*
 * Turns the hero's numbers, the running flags and the rolls passed in into outcomes; it draws no
 * random number of its own. Apply_Factors writes multipliers and addends into Hero_Stats, and
 * Judge_Hit reads four of them back, so Apply_Factors has to run after a flag changes or blows are
 * judged on old factors. Judge_Condition looks at the flags themselves and needs no such refresh.
 * Apart from Apply_Factors, these functions leave the hero untouched.
 */
#include "battle/hero/hero_rules.h"

#include <algorithm>
#include <cmath>

#include "battle/hero/Hero_Stats.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"

namespace hero_rules {

HitResult Judge_Hit(const DamagePacket& packet, const Hero_Stats& hero, HitRolls rolls, const DataBaseScript& rules) {
    HitResult r;
    // Each term joins the float sum in turn, as the chance is written.
    r.miss_chance = hero.P_Miss + static_cast<float>(hero.Buff_8_Miss);
    r.miss_chance -= static_cast<float>(packet.hit);
    r.miss_chance += static_cast<float>(hero.W_Sp_27_Miss);
    r.miss_chance += static_cast<float>(hero.DeBuff_Miss_Down);
    // Block comes before miss, so a blow that both rolls would stop counts as blocked. The result
    // still carries the miss chance worked out above.
    if (rolls.block <= hero.P_Block) {
        r.outcome = HitOutcome::Blocked;
        return r;
    }
    // The chance is not clamped: P_Miss 5 against a hit value of 20 gives -15, which no roll from
    // 0 up can meet.
    if (rolls.miss <= r.miss_chance) {
        r.outcome = HitOutcome::Missed;
        return r;
    }
    r.outcome = HitOutcome::Landed;
    r.scaled = rules::Float_To_Int(hero.P_Dam_Reduction * static_cast<float>(packet.damage));
    // Truncated once, after all the factors: P_Def 101 x 1.5 x 1 x 0.5 is 75.75, so 75 counts.
    r.defence = rules::Float_To_Int(hero.Buff_4_Defense * static_cast<float>(hero.P_Def) * hero.W_Sp_26_Defense *
                                    hero.DeBuff_Defense_Down);
    const int intake = rules.Get_Damage_With_Defense(r.scaled, r.defence);
    const int taken = rules::Sub_Sat(intake, hero.P_Reduction);
    r.damage = taken <= 1 ? 1 : taken;
    return r;
}

int Slot_Of(float number) {
    // The range is tested before the cast, since casting a float outside int's range is undefined.
    // -0.5 passes and truncates to slot 0.
    if (!(number > -1.0f && number < static_cast<float>(kHeroSlots))) return -1;  // NaN fails both
    const int slot = static_cast<int>(number);
    return slot >= 0 && slot < kHeroSlots ? slot : -1;
}

float Safe_Seconds(float seconds) { return std::isfinite(seconds) ? seconds : 0.0f; }

ConditionOutcome Judge_Condition(int index, const Hero_Stats& hero, bool immune_potion, float roll) {
    if (index < 0 || index >= kHeroSlots) return ConditionOutcome::None;
    // Immunity is tested before resistance, so the roll plays no part while it runs.
    if (immune_potion || hero.BOOL_BUFF[buff_index::Immune]) return ConditionOutcome::Immune;
    if (roll <= hero.P_Regist + hero.P_Regist_Div[index]) return ConditionOutcome::Resisted;
    if (hero.BOOL_DEBUFF[index]) return ConditionOutcome::Running;
    return ConditionOutcome::Starts;
}

void Apply_Factors(Hero_Stats& h) {
    const auto& buff = h.BOOL_BUFF;
    h.Buff_1_Damage = buff[buff_index::Damage] ? 1.3f : 1.0f;
    h.Buff_2_Attack_Speed = buff[buff_index::Attack_Speed] ? 1.3f : 1.0f;
    h.Buff_3_Move_Speed = buff[buff_index::Move_Speed] ? 1.2f : 1.0f;
    h.Buff_4_Defense = buff[buff_index::Defence] ? 1.5f : 1.0f;
    h.Buff_5_Cri = buff[buff_index::Critical] ? 20 : 0;
    h.Buff_6_Double = buff[buff_index::Double_Shot] ? 50 : 0;
    h.Buff_7_Hit_Success = buff[buff_index::Hit] ? 20 : 0;
    h.Buff_8_Miss = buff[buff_index::Miss] ? 10 : 0;

    const auto& on = h.BOOL_DEBUFF;
    h.DeBuff_Damage_Down = h.DeBuff_Attack_Speed_Down = h.DeBuff_Move_Speed_Down = 1;
    h.DeBuff_Defense_Down = h.DeBuff_Heal_Down = 1;
    h.DeBuff_Cri_Down = h.DeBuff_Double_Down = h.DeBuff_Hit_Success_Down = h.DeBuff_Miss_Down = 0;
    if (on[ConditionIndex::Slow]) h.DeBuff_Attack_Speed_Down = h.DeBuff_Move_Speed_Down = 0.5f;
    if (on[ConditionIndex::Stun]) h.DeBuff_Attack_Speed_Down = h.DeBuff_Move_Speed_Down = 0;
    if (on[ConditionIndex::Weaken]) h.DeBuff_Damage_Down = 0.5f;
    if (on[ConditionIndex::Heal_Down]) h.DeBuff_Heal_Down = 0.3f;
    if (on[ConditionIndex::Defence_Down]) h.DeBuff_Defense_Down = 0.5f;
    // Negative because Judge_Hit adds it: a miss chance of 25 becomes 15.
    if (on[ConditionIndex::Miss_Down]) h.DeBuff_Miss_Down = -10;

    const bool green = h.Potion_In_Using[PotionIndex::Green];
    const bool purple = h.Potion_In_Using[PotionIndex::Purple];
    h.Buff_Potion_Green_Attack_Speed = green ? h.Green_Potion_Abilty : 1.0f;
    h.Buff_Potion_Green_Move_Speed = green ? h.Green_Potion_Abilty_Rare : 1.0f;
    h.Buff_Potion_Pupple_Damage = purple ? h.Pupple_Potion_Abilty : 1.0f;
    h.Buff_Potion_Pupple_Cri_Dam = purple ? h.Pupple_Potion_Abilty_Rare : 1.0f;
}

int Heal_Amount(int amount, float heal_factor) {
    // Under heal down, 55 x 0.3 is 16.5 and heals 16.
    return std::max(0, rules::Float_To_Int(static_cast<float>(amount) * heal_factor));
}

int Percent_Of(int max_hp, float percent) {
    // 2.5 percent of 1050 is 26.25, so 26.
    return rules::Float_To_Int(static_cast<float>(max_hp) * percent * 0.01f);
}

}  // namespace hero_rules
