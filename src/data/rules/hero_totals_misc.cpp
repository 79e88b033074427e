// The hero's accuracy, evasion, speeds and carry weight, and the gold, drop and experience
// bonuses with the event doublings.
#include <algorithm>

#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

int DataBaseScript::Get_Default_Miss() const { return 5; }

// Covers the level and equipment sources only. The dexterity share and the upper limit belong to
// Get_Total_Miss, so the two results can differ by more than a constant.
int DataBaseScript::Get_Total_Plus_Miss() const {
    return Sat(int64_t{GetData_TotalCL_Added_Miss()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Miss)));
}

int DataBaseScript::Get_Total_Miss() const {
    const int64_t sum = int64_t{Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Miss))} + Trunc(Get_AB_2_DEX_MISS_by_Stat(Get_Total_Dex())) +
                        GetData_TotalCL_Added_Miss();
    // The sum is brought into int range before the cap. Sources adding up to 100 give 95, and
    // there is no lower limit.
    return std::min(Sat(sum), 95);
}

int DataBaseScript::Get_Hit_Success_by_Plus(int level) const { return level; }

float DataBaseScript::Get_Total_Hit_Success() const {
    const GameData& d = Record();
    const int upgrade = At(d.Upgrade_Sword, d.Equiped_Sword);
    const int dex_hit = Trunc(Get_AB_2_DEX_HIT_SUCCESS_by_Stat(Get_Total_Dex()));
    // Each sword upgrade level counts as one point of accuracy. It is added to the truncated
    // dexterity share as an int, and the fractional sources join afterwards as floats.
    return Get_All_Eq_Sp_by_Index(SpIndex::Hit_Success) +
           (GetData_Ability_Added_HitSuccess_BCoin_Now() + static_cast<float>(Add(upgrade, dex_hit))) +
           static_cast<float>(GetData_TotalCL_Added_Hit_Success());
}

// Built like Get_Total_Hit_Success but from intelligence, and the sword's upgrade level plays no
// part.
float DataBaseScript::Get_Total_Magic_Hit_Success() const {
    const int int_hit = Trunc(Get_AB_3_INT_M_HIT_SUCCESS_by_Stat(Get_Total_Int()));
    return Get_All_Eq_Sp_by_Index(SpIndex::Magic_Hit_Success) + (GetData_Ability_Added_M_HitSuccess_BCoin_Now() + static_cast<float>(int_hit)) +
           static_cast<float>(GetData_TotalCL_Added_Magic_Hit_Success());
}

float DataBaseScript::Get_Total_Move_Speed() const { return 10.0f; }
int DataBaseScript::Get_Total_Plus_Move_Speed() const { return 0; }

int DataBaseScript::Get_Total_Skill_Speed() const {
    const int64_t sum = int64_t{Trunc(Get_AB_3_INT_SKILL_CHARGE_by_Stat(Get_Total_Int()))} +
                        Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Skill_Coldtime_Down)) + GetData_TotalCL_Added_Skill_Coldtime_Down() +
                        GetData_Ability_Added_Skill_Charge_28_Now();
    return Sat(sum);
}

int DataBaseScript::Get_Total_Weight() const {
    const int64_t sum = int64_t{Trunc(Get_AB_1_STR_WEIGHT_by_Stat(Get_Total_Str()))} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Weight)) +
                        GetData_TotalCL_Added_Weight() + GetData_Ability_Added_Weight_26_Now();
    return Sat(sum);
}

// ---- gold, drops and experience: an event doubles the base, the percent applies once

int DataBaseScript::Get_Total_Drop_Gold_Plus_Persent() const {
    return Sat(int64_t{GetData_TotalCL_Added_Get_Gold()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Get_Gold)) +
               Get_Total_Passive_get_gold_Pet());
}

int DataBaseScript::Get_Plus_Value_Drop_Gold_Total(int base_gold) const {
    const int64_t g = base_gold;
    const int64_t ga = g * Get_Total_Drop_Gold_Plus_Persent();
    // The bonus is whole gold, and the test also turns a negative percentage into no bonus instead
    // of a deduction. Base 50 at 10 percent gives 500 / 100 = 5, while base 9 gives 90 and so 0.
    const int64_t bonus = ga > 99 ? ga / 100 : 0;
    // The bonus comes from the undoubled base, so an event does not double it: base 50 at 10
    // percent gives 105 during the event and 55 otherwise.
    return Sat(bonus + (Event_Gold2x() ? g + g : g));
}

int DataBaseScript::Get_Total_Drop_Item_Plus_Persent() const {
    return Sat(int64_t{GetData_TotalCL_Added_Get_Item()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Get_Item)) +
               Get_Total_Passive_Itemdrop_Skin());
}

float DataBaseScript::Get_Plus_Value_Drop_Item_Total(float p) const {
    const float a = static_cast<float>(Get_Total_Drop_Item_Plus_Persent());
    // Follows the gold rule in floats, so small chances keep their fraction. A chance of 10 with a
    // 20 percent bonus becomes about 12, or 22 during the event.
    return a * p * kPercent + (Event_Drop2x() ? p + p : p);
}

int DataBaseScript::Get_Total_Exp_Up_Persent() const {
    return Sat(int64_t{GetData_TotalCL_Added_Exp()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Exp)));
}

int DataBaseScript::Get_Plus_Value_Exp_Up_Total(int base_exp) const {
    const int percent = Add(GetData_TotalCL_Added_Exp(), Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Exp)));
    // The bonus is worked out in float and then truncated, so a very large base loses exactness in
    // this part only; the base itself is added as an integer below. Base 200 at 25 percent gives
    // 50, hence 250, or 450 during the event.
    const int bonus = Trunc(static_cast<float>(base_exp) * static_cast<float>(percent) * kPercent);
    const int64_t e = base_exp;
    return Sat(int64_t{bonus} + (Event_Exp2x() ? e + e : e));
}
