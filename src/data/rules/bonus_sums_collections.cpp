// The collection bonus at one bonus index: the four collections' grants added up, as the
// character build installs the sum.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"
#include "platform/core/log.h"

using namespace stats;

int DataBaseScript::Get_Total_CL_by_Index(int i) const {
    if (i < 0 || i >= 30) return 0;
    if (!upper_rules.Collection_Grant_At) {
        static bool logged = false;
        if (!logged) eh::log::error("rules: the character build's collections are not installed; they grant nothing");
        logged = true;
        return 0;
    }
    return upper_rules.Collection_Grant_At(*this, i);
}

int DataBaseScript::GetData_TotalCL_Added_Dam() const { return Get_Total_CL_by_Index(1); }
int DataBaseScript::GetData_TotalCL_Added_Dam_Per() const { return Get_Total_CL_by_Index(2); }
int DataBaseScript::GetData_TotalCL_Added_Def() const { return Get_Total_CL_by_Index(3); }
int DataBaseScript::GetData_TotalCL_Added_Def_Per() const { return Get_Total_CL_by_Index(4); }
int DataBaseScript::GetData_TotalCL_Added_Hp() const { return Get_Total_CL_by_Index(5); }
int DataBaseScript::GetData_TotalCL_Added_Hp_Per() const { return Get_Total_CL_by_Index(6); }
int DataBaseScript::GetData_TotalCL_Added_Miss() const { return Get_Total_CL_by_Index(7); }
int DataBaseScript::GetData_TotalCL_Added_Hit_Success() const { return Get_Total_CL_by_Index(8); }
int DataBaseScript::GetData_TotalCL_Added_Reduction() const { return Get_Total_CL_by_Index(9); }
int DataBaseScript::GetData_TotalCL_Added_Get_Gold() const { return Get_Total_CL_by_Index(10); }
int DataBaseScript::GetData_TotalCL_Added_Get_Item() const { return Get_Total_CL_by_Index(11); }
int DataBaseScript::GetData_TotalCL_Added_Potion_Ability() const { return Get_Total_CL_by_Index(12); }
int DataBaseScript::GetData_TotalCL_Added_Weight() const { return Get_Total_CL_by_Index(13); }
int DataBaseScript::GetData_TotalCL_Added_Magic_Regist() const { return Get_Total_CL_by_Index(14); }
int DataBaseScript::GetData_TotalCL_Added_Magic_Hit_Success() const { return Get_Total_CL_by_Index(15); }
int DataBaseScript::GetData_TotalCL_Added_Skill_Coldtime_Down() const { return Get_Total_CL_by_Index(16); }
int DataBaseScript::GetData_TotalCL_Added_Attack_Speed() const { return Get_Total_CL_by_Index(17); }
int DataBaseScript::GetData_TotalCL_Added_Cri_Per() const { return Get_Total_CL_by_Index(18); }
int DataBaseScript::GetData_TotalCL_Added_Cri_Dam() const { return Get_Total_CL_by_Index(19); }
int DataBaseScript::GetData_TotalCL_Added_Double_Per() const { return Get_Total_CL_by_Index(20); }
int DataBaseScript::GetData_TotalCL_Added_Str() const { return Get_Total_CL_by_Index(21); }
int DataBaseScript::GetData_TotalCL_Added_Dex() const { return Get_Total_CL_by_Index(22); }
int DataBaseScript::GetData_TotalCL_Added_Int() const { return Get_Total_CL_by_Index(23); }
int DataBaseScript::GetData_TotalCL_Added_Vit() const { return Get_Total_CL_by_Index(24); }
int DataBaseScript::GetData_TotalCL_Added_Exp() const { return Get_Total_CL_by_Index(25); }
int DataBaseScript::GetData_TotalCL_Natural_Heal() const { return Get_Total_CL_by_Index(26); }
