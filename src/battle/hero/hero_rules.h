// The hero's rules that need no scene: how a blow is judged against the hero's numbers, how
// a condition is taken, which factors the running buffs, conditions and potions put in
// force, and how much a heal comes to. `Player_Control` calls them
// with its own numbers and the engine's draws; tests call them with chosen ones.
//
//     hero_rules::HitRolls rolls{Roll(0, 100), Roll(1, 100)};   // miss first, then block
//     hero_rules::HitResult r = hero_rules::Judge_Hit(packet, hero, rolls, rules);
//
// Every product or sum that can leave the int range is widened and saturated, and every
// float that becomes an int goes through the rules' saturating conversion.
#pragma once
#include "data/game_types.h"

class DataBaseScript;
struct Hero_Stats;

namespace hero_rules {

// The floating words at the hero, the heal numbers and the condition-damage numbers, by the
// spawner's places.
enum Word : int { Word_Miss = 0, Word_Resist = 1, Word_Block = 3, Word_Immune = 4 };
enum Heal_Style : int { Heal_Number = 0, Max_Hp_Up_Number = 2, Max_Hp_Down_Number = 3 };
enum Sp_Style : int { Sp_Fire = 1, Sp_Ice = 2, Sp_Electric = 3, Sp_Green_Poison = 4, Sp_Purple_Poison = 5, Sp_Blood = 6 };
// The heal effects: the kill heal, the natural heal.
enum Heal_Effect : int { Kill_Heal_Effect = 1, Natural_Heal_Effect = 2 };

// ---------------------------------------------------------------- a blow

// The two rolls of a blow: m uniform in [0, 100], b uniform in [1, 100], drawn in that order.
struct HitRolls {
    float miss = 100, block = 100;
};

enum class HitOutcome { Blocked, Missed, Landed };

struct HitResult {
    HitOutcome outcome = HitOutcome::Landed;
    int damage = 0;          // what the hero loses (0 unless the blow lands)
    float miss_chance = 0;   // miss + buff 8 - hit value + weapon special + miss down
    int scaled = 0;          // the blow times the defence multiplier, truncated
    int defence = 0;         // the defence after buff 4, the weapon special and defence down
};

// Block when b <= P_Block (the hit value plays no part in it); else a miss when m is at or
// below the miss chance; else the blow lands: the rules' damage intake of the scaled blow
// against the defence, less the flat reduction, and never below 1. The immune potion, the
// freeze, an undead period and death come before the rolls and are the hero's to check.
HitResult Judge_Hit(const DamagePacket& packet, const Hero_Stats& hero, HitRolls rolls, const DataBaseScript& rules);

// ---------------------------------------------------------------- a condition

enum class ConditionOutcome {
    None,      // no slot of that number: nothing happens
    Immune,    // the immune potion or buff 9 runs
    Resisted,  // the roll is at or below resist + the condition's own resist
    Running,   // it already runs: its time is not renewed
    Starts,
};

// Condition `index` with the one roll r uniform in [0, 100].
ConditionOutcome Judge_Condition(int index, const Hero_Stats& hero, bool immune_potion, float roll);

// The slot of a condition or buff number carried as a float (truncated), or -1 when it is no
// slot of the hero's twenty (or not a number).
int Slot_Of(float number);

// Seconds a payload asks for, made safe to count down: what is not a finite number is 0.
float Safe_Seconds(float seconds);

// ---------------------------------------------------------------- the factors in force

// Recomputes the factors from the running buffs, conditions and potions (green 2, purple 3);
// a factor that nothing running names takes its neutral value. Stun is applied after slow,
// so both speeds are 0 while stunned.
void Apply_Factors(Hero_Stats& hero);

// ---------------------------------------------------------------- heals

// A condition's tick or extra hit comes to as much on the hero as on a monster
// (`monster_rules::Condition_Damage`).

// What a heal of `amount` comes to under the heal factor (0.3 while heal down runs),
// truncated; a heal never takes health away, so below 0 it is 0.
int Heal_Amount(int amount, float heal_factor);

// `percent` of the max HP, truncated: (max HP x percent x 0.01).
int Percent_Of(int max_hp, float percent);

}  // namespace hero_rules
