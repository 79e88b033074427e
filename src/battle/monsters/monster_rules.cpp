/*
 * Settles blows, condition damage, death drops and boss bar icons from plain values: the random
 * draws come in as arguments, so equal inputs and draws give equal answers. No function here keeps
 * state between calls or changes the monster; the caller applies what is returned.
 */
#include "battle/monsters/monster_rules.h"

#include <cstdint>

#include "data/rules/rule_math.h"

namespace monster_rules {

HitResult Judge_Hit(const DamagePacket& packet, const Defence& monster, HitRolls rolls) {
    HitResult r;
    const int32_t defence = rules::Float_To_Int(monster.Debuff_Condition_Defense * static_cast<float>(monster.P_Def));
    r.raw = rules::Sub_Sat(packet.damage, defence);
    // The chances are a difference of whole numbers: kept in 64 bits, then compared as floats.
    const int64_t miss = int64_t{monster.P_Default_Miss} + monster.Debuff_Condition_Miss - packet.hit;
    r.miss_chance = static_cast<float>(miss);
    r.block_chance = monster.P_Block - static_cast<float>(packet.hit);
    // Block is tested first, so it wins when both rolls would succeed. A roll equal to its chance
    // succeeds: block 30 against hit 10 leaves 20, so a roll of 20 is blocked.
    if (rolls.block <= r.block_chance) {
        r.outcome = HitOutcome::Blocked;
    } else if (rolls.miss <= r.miss_chance) {
        r.outcome = HitOutcome::Missed;
    } else {
        r.outcome = HitOutcome::Landed;
        // Damage 50 against P_Def 120 at factor 0.5 gives raw -10, yet the blow still takes 1.
        r.damage = r.raw <= 0 ? 1 : r.raw;
    }
    return r;
}

int Condition_Damage(int rule_result, int P_Def, bool one_at_high_defence) {
    if (one_at_high_defence && P_Def > 10000) return 1;
    return rule_result < 1 ? 1 : rule_result;
}

std::vector<Drop> Roll_Drops(const DropNumbers& m, const DropDraws& d) {
    std::vector<Drop> drops;
    if (m.copy) return drops;
    const int etc = m.boss ? 1 : 0;
    auto succeeds = [&](float chance) { return d.roll() <= chance; };

    // The index is drawn only after its roll succeeds, so reordering these lines changes which
    // draw each roll receives.
    if (succeeds(d.bonus(d.base(1, etc)))) drops.push_back({Drop::Material, d.normal_material()});
    if (succeeds(d.base(100, etc))) drops.push_back({Drop::Potion, d.normal_potion()});
    if (m.boss) {
        for (int material = 1; material <= 5; ++material)
            if (succeeds(d.bonus(d.base(1, etc)))) drops.push_back({Drop::Material, material});
        for (int i = 0; i < 5; ++i)
            if (succeeds(d.bonus(d.base(51, etc)))) drops.push_back({Drop::Material, 51});
        if (succeeds(d.bonus(d.base(56, etc)))) drops.push_back({Drop::Material, d.rare_material()});
    }
    if (m.static_drop && succeeds(d.bonus(m.static_percent))) drops.push_back({Drop::Material, m.static_material});
    if (m.monster_index > 0 && succeeds(d.bonus(m.soul_percent))) drops.push_back({Drop::Soul, m.monster_index});
    if (m.event_on && succeeds(d.base(81, etc))) drops.push_back({Drop::Material, m.event_material});
    return drops;
}

std::vector<BossBarIcon> Boss_Condition_Icons(const BossConditions& boss) {
    std::vector<BossBarIcon> icons;
    if (!boss.running || !boss.seconds_left || !boss.full) return icons;
    for (int i = 0; i < condition_index::kCount; ++i) {
        if (!boss.running[i]) continue;
        const float full = boss.full[i];
        // A duration of zero or less cannot be divided by, so the fill is then 1.
        const float fill = full > 0 ? 1.0f - boss.seconds_left[i] / full : 1.0f;
        // The size is read before the push: with only conditions 2 and 7 running, they sit at 0
        // and 45.
        icons.push_back({i, 45.0f * static_cast<float>(icons.size()), fill});
    }
    return icons;
}

}  // namespace monster_rules
