// The collection bonus at one bonus index: the four collections' grants added up, as the
// character build installs the sum.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"
#include "platform/core/log.h"

using namespace stats;

// Returns the collection bonus for one bonus index by calling the function held in
// upper_rules.Collection_Grant_At. That function has to be installed before the first real use,
// since until then every index yields 0. The named methods below each fix one index and hold no
// rule of their own. Stat totals and potion figures call this method directly, so a change here
// reaches them as well as the named methods.
int DataBaseScript::Get_Total_CL_by_Index(int i) const {
    // Tested before the installed function, so an index outside 0 to kArrayLength - 1 gives 0
    // without a log line and is never passed on.
    if (i < 0 || i >= sp_index::kArrayLength) return 0;
    if (!upper_rules.Collection_Grant_At) {
        // The flag is shared by all calls and objects, so the error is logged once and not on
        // every stat lookup. The function itself is tested on each call, so installing it later
        // takes effect at once.
        static bool logged = false;
        if (!logged) eh::log::error("rules: the character build's collections are not installed; they grant nothing");
        logged = true;
        return 0;
    }
    // The object is passed along so the installed function can work from these same rules. The sum
    // comes back as it is, with no narrowing or clamping here.
    return upper_rules.Collection_Grant_At(*this, i);
}

// Nothing is cached, so each of these calls asks for the sum afresh.
int DataBaseScript::GetData_TotalCL_Added_Dam() const { return Get_Total_CL_by_Index(SpIndex::Dam); }
// The _Per bonus has an index of its own and is not applied to the flat bonus; combining the two
// is left to the caller.
int DataBaseScript::GetData_TotalCL_Added_Dam_Per() const { return Get_Total_CL_by_Index(SpIndex::Dam_Per); }
int DataBaseScript::GetData_TotalCL_Added_Def() const { return Get_Total_CL_by_Index(SpIndex::Def); }
int DataBaseScript::GetData_TotalCL_Added_Def_Per() const { return Get_Total_CL_by_Index(SpIndex::Def_Per); }
int DataBaseScript::GetData_TotalCL_Added_Hp() const { return Get_Total_CL_by_Index(SpIndex::Hp); }
int DataBaseScript::GetData_TotalCL_Added_Hp_Per() const { return Get_Total_CL_by_Index(SpIndex::Hp_Per); }
int DataBaseScript::GetData_TotalCL_Added_Miss() const { return Get_Total_CL_by_Index(SpIndex::Miss); }
int DataBaseScript::GetData_TotalCL_Added_Hit_Success() const { return Get_Total_CL_by_Index(SpIndex::Hit_Success); }
int DataBaseScript::GetData_TotalCL_Added_Reduction() const { return Get_Total_CL_by_Index(SpIndex::Reduction); }
int DataBaseScript::GetData_TotalCL_Added_Get_Gold() const { return Get_Total_CL_by_Index(SpIndex::Get_Gold); }
int DataBaseScript::GetData_TotalCL_Added_Get_Item() const { return Get_Total_CL_by_Index(SpIndex::Get_Item); }
int DataBaseScript::GetData_TotalCL_Added_Potion_Ability() const { return Get_Total_CL_by_Index(SpIndex::Potion_Ability); }
int DataBaseScript::GetData_TotalCL_Added_Weight() const { return Get_Total_CL_by_Index(SpIndex::Weight); }
int DataBaseScript::GetData_TotalCL_Added_Magic_Regist() const { return Get_Total_CL_by_Index(SpIndex::Magic_Regist); }
int DataBaseScript::GetData_TotalCL_Added_Magic_Hit_Success() const { return Get_Total_CL_by_Index(SpIndex::Magic_Hit_Success); }
int DataBaseScript::GetData_TotalCL_Added_Skill_Coldtime_Down() const { return Get_Total_CL_by_Index(SpIndex::Skill_Coldtime_Down); }
int DataBaseScript::GetData_TotalCL_Added_Attack_Speed() const { return Get_Total_CL_by_Index(SpIndex::Attack_Speed); }
int DataBaseScript::GetData_TotalCL_Added_Cri_Per() const { return Get_Total_CL_by_Index(SpIndex::Cri_Per); }
int DataBaseScript::GetData_TotalCL_Added_Cri_Dam() const { return Get_Total_CL_by_Index(SpIndex::Cri_Dam); }
int DataBaseScript::GetData_TotalCL_Added_Double_Per() const { return Get_Total_CL_by_Index(SpIndex::Double_Per); }
int DataBaseScript::GetData_TotalCL_Added_Str() const { return Get_Total_CL_by_Index(SpIndex::Str); }
int DataBaseScript::GetData_TotalCL_Added_Dex() const { return Get_Total_CL_by_Index(SpIndex::Dex); }
int DataBaseScript::GetData_TotalCL_Added_Int() const { return Get_Total_CL_by_Index(SpIndex::Int); }
int DataBaseScript::GetData_TotalCL_Added_Vit() const { return Get_Total_CL_by_Index(SpIndex::Vit); }
int DataBaseScript::GetData_TotalCL_Added_Exp() const { return Get_Total_CL_by_Index(SpIndex::Exp); }
// The name lacks the Added of its neighbours, but the lookup is the same.
int DataBaseScript::GetData_TotalCL_Natural_Heal() const { return Get_Total_CL_by_Index(SpIndex::Natural_Heal); }
