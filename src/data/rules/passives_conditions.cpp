// Condition durations and names, the ticks of damage over time and the extra hits.
#include <algorithm>

#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// By `ConditionIndex`: seconds and the language text of the name.
constexpr float kConditionSeconds[condition_index::kCount] = {2, 5, 5, 5, 5, 6, 5, 8, 8, 8};
constexpr int kConditionName[condition_index::kCount] = {602, 604, 603, 605, 609, 612, 608, 937, 616, 1015};

bool Is_Condition(int index) { return index >= 0 && index < condition_index::kCount; }
float Condition_Seconds(int index) { return Is_Condition(index) ? kConditionSeconds[index] : 5.0f; }

// A tick: h / divisor from eleven times the divisor on, 10 below it, at most 30000.
int Tick(int health, int divisor) {
    const int damage = health >= 11 * divisor ? health / divisor : 10;
    return std::min(damage, 30000);
}

// An extra hit: d / divisor from the divisor on, 1 below it.
int Extra_Hit(int damage, int divisor) { return damage >= divisor ? damage / divisor : 1; }

}  // namespace

float DataBaseScript::Get_Duration_Time_Buff(int index) const { return Condition_Seconds(index); }
float DataBaseScript::Get_Duration_Time_Debuff(int condition) const { return Condition_Seconds(condition); }
float DataBaseScript::Get_Duration_Dot_Time_Delay(int /*index*/) const { return 1.0f; }

std::string DataBaseScript::Get_String_Sp_Debuff_Condition_Name(int condition) const {
    return Lang(Is_Condition(condition) ? kConditionName[condition] : 601);
}

int DataBaseScript::Get_Sp_Fire_Dot(int health) const { return Tick(health, 100); }
int DataBaseScript::Get_Sp_Poison_Pupple_Dot(int health) const { return Tick(health, 120); }
int DataBaseScript::Get_Sp_Poison_Green_Dot(int health) const { return Tick(health, 150); }
int DataBaseScript::Get_Sp_Blood_Dot(int health) const { return Tick(health, 130); }

int DataBaseScript::Get_Sp_Elect_Damage_Hit(int damage) const { return Extra_Hit(damage, 5); }
int DataBaseScript::Get_Sp_Ice_Damage_Hit(int damage) const { return Extra_Hit(damage, 10); }
int DataBaseScript::Get_Sp_Fire_Damage_Hit(int damage) const { return Extra_Hit(damage, 15); }
int DataBaseScript::Get_Sp_Blood_Damage_Hit(int damage) const { return Extra_Hit(damage, 20); }
