// The value operations of the ability rows: a value for a given level, and the Now form
// that reads the row's bought level from the record.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

int Now_Level(int row) { return At(Record().LV_Ability, row); }

}  // namespace

float DataBaseScript::GetData_Ability_Added_Cri_Per_Gold(int level) const { return Get_Data_Ability(10, level); }
float DataBaseScript::GetData_Ability_Added_Cri_Per_Gold_Now() const { return GetData_Ability_Added_Cri_Per_Gold(Now_Level(10)); }
int DataBaseScript::GetData_Ability_Added_Dam_Gold(int level) const { return Trunc(Get_Data_Ability(11, level)); }
int DataBaseScript::GetData_Ability_Added_Dam_Gold_Now() const { return GetData_Ability_Added_Dam_Gold(Now_Level(11)); }
int DataBaseScript::GetData_Ability_Added_Hp_Gold(int level) const { return Trunc(Get_Data_Ability(12, level)); }
int DataBaseScript::GetData_Ability_Added_Hp_Gold_Now() const { return GetData_Ability_Added_Hp_Gold(Now_Level(12)); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Gold(int level) const { return Get_Data_Ability(13, level); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Gold_Now() const { return GetData_Ability_Added_Cri_Dam_Gold(Now_Level(13)); }
int DataBaseScript::GetData_Ability_Added_Def_Gold(int level) const { return Trunc(Get_Data_Ability(14, level)); }
int DataBaseScript::GetData_Ability_Added_Def_Gold_Now() const { return GetData_Ability_Added_Def_Gold(Now_Level(14)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gold(int level) const { return Trunc(Get_Data_Ability(15, level)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gold_Now() const { return GetData_Ability_Added_Sp_Gold(Now_Level(15)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gem(int level) const { return Trunc(Get_Data_Ability(16, level)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gem_Now() const { return GetData_Ability_Added_Sp_Gem(Now_Level(16)); }
int DataBaseScript::GetData_Ability_Added_Sp_Ruby(int level) const { return Trunc(Get_Data_Ability(17, level)); }
int DataBaseScript::GetData_Ability_Added_Sp_Ruby_Now() const { return GetData_Ability_Added_Sp_Ruby(Now_Level(17)); }
int DataBaseScript::GetData_Ability_Added_Sp_BCoin(int level) const { return Trunc(Get_Data_Ability(18, level)); }
int DataBaseScript::GetData_Ability_Added_Sp_BCoin_Now() const { return GetData_Ability_Added_Sp_BCoin(Now_Level(18)); }
int DataBaseScript::GetData_Ability_Added_Dam_Ruby(int level) const { return Trunc(Get_Data_Ability(21, level)); }
int DataBaseScript::GetData_Ability_Added_Dam_Ruby_Now() const { return GetData_Ability_Added_Dam_Ruby(Now_Level(21)); }
float DataBaseScript::GetData_Ability_Added_Double_Per_Ruby(int level) const { return Get_Data_Ability(22, level); }
float DataBaseScript::GetData_Ability_Added_Double_Per_Ruby_Now() const { return GetData_Ability_Added_Double_Per_Ruby(Now_Level(22)); }
float DataBaseScript::GetData_Ability_Added_Cri_Per_Ruby(int level) const { return Get_Data_Ability(23, level); }
float DataBaseScript::GetData_Ability_Added_Cri_Per_Ruby_Now() const { return GetData_Ability_Added_Cri_Per_Ruby(Now_Level(23)); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Ruby(int level) const { return Get_Data_Ability(24, level); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Ruby_Now() const { return GetData_Ability_Added_Cri_Dam_Ruby(Now_Level(24)); }
int DataBaseScript::GetData_Ability_Added_Weight_26(int level) const { return Trunc(Get_Data_Ability(26, level)); }
int DataBaseScript::GetData_Ability_Added_Weight_26_Now() const { return GetData_Ability_Added_Weight_26(Now_Level(26)); }
int DataBaseScript::GetData_Ability_Added_Natural_Heal_27(int level) const { return Trunc(Get_Data_Ability(27, level)); }
int DataBaseScript::GetData_Ability_Added_Natural_Heal_27_Now() const { return GetData_Ability_Added_Natural_Heal_27(Now_Level(27)); }
int DataBaseScript::GetData_Ability_Added_Skill_Charge_28(int level) const { return Trunc(Get_Data_Ability(28, level)); }
int DataBaseScript::GetData_Ability_Added_Skill_Charge_28_Now() const { return GetData_Ability_Added_Skill_Charge_28(Now_Level(28)); }
int DataBaseScript::GetData_Ability_Added_Hp_29(int level) const { return Trunc(Get_Data_Ability(29, level)); }
int DataBaseScript::GetData_Ability_Added_Hp_29_Now() const { return GetData_Ability_Added_Hp_29(Now_Level(29)); }
int DataBaseScript::GetData_Ability_Added_Dam_BCoin(int level) const { return Trunc(Get_Data_Ability(31, level)); }
int DataBaseScript::GetData_Ability_Added_Dam_BCoin_Now() const { return GetData_Ability_Added_Dam_BCoin(Now_Level(31)); }
float DataBaseScript::GetData_Ability_Added_HitSuccess_BCoin(int level) const { return Get_Data_Ability(32, level); }
float DataBaseScript::GetData_Ability_Added_HitSuccess_BCoin_Now() const { return GetData_Ability_Added_HitSuccess_BCoin(Now_Level(32)); }
float DataBaseScript::GetData_Ability_Added_M_HitSuccess_BCoin(int level) const { return Get_Data_Ability(33, level); }
float DataBaseScript::GetData_Ability_Added_M_HitSuccess_BCoin_Now() const { return GetData_Ability_Added_M_HitSuccess_BCoin(Now_Level(33)); }
float DataBaseScript::GetData_Ability_Added_Regist_BCoin(int level) const { return Get_Data_Ability(34, level); }
float DataBaseScript::GetData_Ability_Added_Regist_BCoin_Now() const { return GetData_Ability_Added_Regist_BCoin(Now_Level(34)); }
