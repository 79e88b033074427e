// The hero's attack, damage and attack-speed percents, double hit and critical hits.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

// Each fractional source is truncated on its own before the addition, so 1.6 and 1.6 add 2, not 3.
// The first term is widened to 64 bits, which makes the whole chain add in 64 bits before Sat
// brings the sum back to an int.
int DataBaseScript::Get_Total_Player_Default_Damage() const {
    const int64_t sum = int64_t{Trunc(Get_AB_1_STR_DAM_by_Stat(Get_Total_Str()))} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Dam)) +
                        GetData_TotalCL_Added_Dam() + GetData_Ability_Added_Dam_Gold_Now() +
                        GetData_Ability_Added_Dam_Ruby_Now() + GetData_Ability_Added_Dam_BCoin_Now() +
                        Get_Plus_Passive_TB_ATK();
    return Sat(sum);
}

int DataBaseScript::Get_Data_Wp_by_Plus(int weapon_key, int upgrade_level, int /*advance_level*/) const {
    return Mul(upgrade_level, Tables().refWeapon[weapon_key].WP_DAMAGE_by_Lv);
}

// The weapon's percentage scales only the base, and the upgrade part is added flat afterwards.
// With base 200, WP_DAMAGE 150, level 3 and 10 damage a level, the result is 300 + 30 = 330.
int DataBaseScript::Get_Data_Weapon_Damage(int base, int weapon_key, int advance_level, int upgrade_level) const {
    // The base is widened before multiplying, so the product cannot overflow an int. Dividing last
    // keeps the precision, and the remainder is dropped.
    const int64_t scaled = int64_t{base} * Tables().refWeapon[weapon_key].WP_DAMAGE / 100;
    return Sat(Get_Data_Wp_by_Plus(weapon_key, upgrade_level, advance_level) + scaled);
}

int DataBaseScript::Get_Total_Damage() const {
    const GameData& d = Record();
    // Slot 0 means no sword is equipped. Weapon 1 then stands in for the table row and for both
    // level reads, so the damage is still worked out from a real weapon.
    const int w = d.Equiped_Sword == 0 ? 1 : d.Equiped_Sword;
    return Get_Data_Weapon_Damage(Get_Total_Player_Default_Damage(), w, At(d.Advance_Sword, w), At(d.Upgrade_Sword, w));
}

// Gathers the damage percents without applying them: Get_Total_Damage does not include them, and
// Power_From takes the two figures as separate inputs.
int DataBaseScript::Get_Total_Added_Persent_Damage() const {
    const int64_t sum = int64_t{GetData_TotalCL_Added_Dam_Per()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Dam_Per)) +
                        Trunc(Get_Total_Passive_Damage_Weapon()) + Get_Total_Equip_Ring_Dam_Persent() +
                        Get_Total_Equiped_Damup_Pet() + Get_Plus_Passive_TB_DAMUP_PER() + Get_Total_Soul_Eq_Dam_Per() +
                        Get_Plus_Passive_Wing_DAMUP_PER() + Get_Total_Advanturer_Dam_Per_up() +
                        Get_Total_Passive_Dam_EgoSword() + Trunc(Get_AB_5_STR2_DAMUP_by_Stat(Get_Total_Str_2()));
    return Sat(sum);
}

int DataBaseScript::Get_Total_Plus_Persent_Damage() const { return Get_Total_Added_Persent_Damage(); }

int DataBaseScript::Get_Total_Plus_Attack_Speed() const {
    const int64_t sum = int64_t{GetData_TotalCL_Added_Attack_Speed()} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Attack_Speed)) +
                        Get_Total_Equip_Necklace_AttackSpeed_Persent() + Get_Total_Equiped_Attack_Speed_Skin();
    return Sat(sum);
}

float DataBaseScript::Get_Toal_Plus_Attack_Speed_float() const {
    // Turns the bonus into a multiplier around 1: no bonus gives 1.0 and a bonus of 25 gives about
    // 1.25.
    return static_cast<float>(Get_Total_Plus_Attack_Speed()) * kPercent + 1.0f;
}

float DataBaseScript::Get_Total_Double_Persent() const {
    // The brackets fix the order of the float additions. Float addition is not associative, so
    // regrouping the terms can change the last digits.
    return (Get_All_Eq_Sp_by_Index(SpIndex::Double_Per) + GetData_Ability_Added_Double_Per_Ruby_Now()) +
           static_cast<float>(GetData_TotalCL_Added_Double_Per());
}

float DataBaseScript::Get_Total_Multy_Persent(bool /*player*/) const { return 0.0f; }
float DataBaseScript::Get_Total_Range(bool /*player*/) const { return 6.0f; }
float DataBaseScript::Get_Total_Plus_Range(bool /*player*/) const { return 0.0f; }

// ---- critical hits: the chance adds rows 13 and 24, the damage rows 10 and 23

float DataBaseScript::Get_Default_Cri_Per() const { return 5.0f; }

// The names cross over here: the ability reads called Cri_Dam feed the chance, and those called
// Cri_Per feed the damage in Get_Total_Critical_Damage_Plus. The base 5 is left out, because the
// callers add it.
float DataBaseScript::Get_Total_Critical_Persent_Plus() const {
    return ((Get_All_Eq_Sp_by_Index(SpIndex::Cri_Per) + GetData_Ability_Added_Cri_Dam_Gold_Now()) +
            GetData_Ability_Added_Cri_Dam_Ruby_Now()) +
           static_cast<float>(GetData_TotalCL_Added_Cri_Per());
}

// Power_From takes the figure without the base and adds its own 5, so handing it this total would
// count the base twice. A new base has to be changed here, in Get_Default_Cri_Per and in
// Power_From.
float DataBaseScript::Get_Total_Critical_Persent() const { return Get_Total_Critical_Persent_Plus() + 5.0f; }

float DataBaseScript::Get_Default_Cri_Dam() const { return 50.0f; }

float DataBaseScript::Get_Total_Critical_Damage_Plus() const {
    return (((Get_All_Eq_Sp_by_Index(SpIndex::Cri_Dam) + static_cast<float>(GetData_TotalCL_Added_Cri_Dam())) +
             GetData_Ability_Added_Cri_Per_Gold_Now()) +
            GetData_Ability_Added_Cri_Per_Ruby_Now()) +
           Get_AB_5_STR2_CRI_DAMUP_by_Stat(Get_Total_Str_2());
}

// The base 50 follows the same pattern as the chance: it is repeated in Get_Default_Cri_Dam and
// Power_From, which must stay in step with it.
float DataBaseScript::Get_Total_Critical_Damage() const { return Get_Total_Critical_Damage_Plus() + 50.0f; }

float DataBaseScript::Get_Default_Magic_Cri_Per() const { return 5.0f; }
float DataBaseScript::Get_Total_Magic_Critical_Persent() const { return 5.0f; }
float DataBaseScript::Get_Default_Magic_Cri_Dam() const { return 50.0f; }
float DataBaseScript::Get_Total_Magic_Critical_Damage() const { return 50.0f; }
float DataBaseScript::Get_Total_Magic_Critical_Persent_Plus() const { return 0.0f; }
float DataBaseScript::Get_Total_Magic_Critical_Damage_Plus() const { return 0.0f; }
