// The hero's defence, damage reduction, block, resistances and health.
#include <algorithm>

#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// 100 / (defence + 35) capped at 1, before the floor for negative results. At exactly -35
// the divisor is 0: that counts as no reduction rather than a division by zero.
float Raw_Defence_Multiplier(int defence) {
    // Widened first, so a defence near the int maximum does not overflow when 35 is added.
    const int64_t divisor = int64_t{defence} + 35;
    if (divisor == 0) return 1.0f;
    // Up to defence 65 the quotient is at least 1 and is capped, so nothing is reduced. Defence
    // 165 gives 100 / 200 = 0.5, and a defence below -35 gives a negative result for the callers
    // to handle.
    const float x = 100.0f / static_cast<float>(divisor);
    return x > 1.0f ? 1.0f : x;
}

}  // namespace

int DataBaseScript::Get_Total_Plus_Def() const {
    const GameData& d = Record();
    const int e = d.Equiped_Sd;
    // Key 0 means no shield, so neither the table nor the upgrade level is read. Otherwise the
    // shield gives its points per level times its upgrade level, and nothing at level 0.
    const int64_t shield = e == 0 ? 0 : int64_t{Tables().refShield[e].E_DEF_by_Lv} * At(d.Upgrade_Sd, e);
    const int64_t sum = shield + Get_Total_Passive_Def_Sd() + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Def)) +
                        GetData_TotalCL_Added_Def() + GetData_Ability_Added_Def_Gold_Now() + Get_Plus_Passive_TB_DEF();
    return Sat(sum);
}

int DataBaseScript::Get_Total_Defense_Plus_Persent() const {
    const int e = Record().Equiped_Sd;
    // The shield's E_DEF counts as a percentage here, whereas its E_DEF_by_Lv is flat defence in
    // Get_Total_Plus_Def.
    const int64_t shield = e == 0 ? 0 : Tables().refShield[e].E_DEF;
    return Sat(shield + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Def_Per)) + GetData_TotalCL_Added_Def_Per());
}

int DataBaseScript::Get_Total_Defense() const {
    const int64_t d = Get_Total_Plus_Def();
    // Flat defence 200 with 15 percent gives 200 + 30 = 230. The 64-bit operand keeps the product
    // of two ints from overflowing, and the division drops the fraction.
    return Sat(d + d * Get_Total_Defense_Plus_Persent() / 100);
}

// Returns the share of damage that remains, not the share removed: 0.5 at defence 165. Negative
// results become 0.1.
float DataBaseScript::Get_Damage_Reduction_by_def(int defence) const {
    const float x = Raw_Defence_Multiplier(defence);
    return x <= 0.0f ? 0.1f : x;
}

int DataBaseScript::Get_Total_Damage_Reduction() const {
    const float x = Raw_Defence_Multiplier(Get_Total_Defense());
    // 90 percent removed is the counterpart of the 0.1 left by Get_Damage_Reduction_by_def, so the
    // two values must change together. Defence 165 gives 50 here.
    if (x <= 0.0f) return 90;
    return Trunc((1.0f - x) * 100.0f);
}

int DataBaseScript::Get_Total_Reduction() const {
    return Sat(int64_t{GetData_TotalCL_Added_Reduction()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Reduction)));
}

float DataBaseScript::Get_Total_Blocking() const {
    const int e = Record().Equiped_Sd;
    if (e == 0) return 0.0f;
    // The block value is capped at 75 from above only, so a shield listed at 80 counts as 75.
    return static_cast<float>(std::min(Tables().refShield[e].E_BLOCK, 75));
}

float DataBaseScript::Get_Total_Regist() const {
    return Get_All_Eq_Sp_by_Index(SpIndex::Magic_Regist) + (GetData_Ability_Added_Regist_BCoin_Now() + 5.0f) +
           static_cast<float>(GetData_TotalCL_Added_Magic_Regist());
}

float DataBaseScript::Get_Total_Regist_Div(int condition) const { return Get_Data_Sp_EQ_Shield_2_by_index(condition); }

// ---- health

int DataBaseScript::Get_Total_Plus_Hp() const {
    // Vitality is left out here and added by Get_Total_Hp. The health percents are not applied in
    // either method; Power_From applies them to the total.
    const int64_t sum = int64_t{GetData_TotalCL_Added_Hp()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Hp)) +
                        GetData_Ability_Added_Hp_Gold_Now() + Get_Total_Passive_Hp_Equipments() +
                        Get_Plus_Passive_TB_HP() + GetData_Ability_Added_Hp_29_Now();
    return Sat(sum);
}

int DataBaseScript::Get_Total_Hp() const {
    return Add(Get_Total_Plus_Hp(), Trunc(Get_AB_4_VIT_HP_by_Stat(Get_Total_Vit())));
}

int DataBaseScript::Get_Total_Plus_Persent_Hp() const {
    const int64_t sum = int64_t{GetData_TotalCL_Added_Hp_Per()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Hp_Per)) +
                        Get_Total_Equip_Equipment_Hp_Persent() + Get_Total_Advanturer_Hp_Per_up();
    return Sat(sum);
}

int DataBaseScript::Get_Total_Natural_Heal() const {
    // The closing 1 is a base amount, so a hero without any bonus still has a natural heal of 1.
    const int64_t sum = int64_t{Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Natural_Heal))} + GetData_TotalCL_Natural_Heal() +
                        GetData_Ability_Added_Natural_Heal_27_Now() + 1;
    return Sat(sum);
}

float DataBaseScript::Get_Total_Natural_Heal_Time() const { return 15.0f; }
int DataBaseScript::Get_Total_Heal_Value() const { return 70; }
int DataBaseScript::Get_Default_Heal() const { return 70; }
int DataBaseScript::Get_Total_Recovery() const { return 0; }
int DataBaseScript::Get_Total_Heal_Passive() const { return 10; }
