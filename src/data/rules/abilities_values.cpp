// The value operations of the ability rows: a value for a given level, and the Now form
// that reads the row's bought level from the record.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// Turns an ability row and a level into the amount that row adds. The methods come in pairs: one
// looks the row up for a level the caller gives, and its _Now partner takes the level from the
// record's LV_Ability through Now_Level and passes it to the first. Nothing is stored between
// calls, so a _Now result follows the record as it stands at that moment. Both halves of a pair
// must name the same row, or one ability's level would be used to look up another's value. Int
// results are truncated after the lookup, while float results keep their fraction.
int Now_Level(int row) { return At(Record().LV_Ability, row); }

}  // namespace

// The looked-up value is returned without Trunc, so a row that yields 0.5 gives 0.5 here and not
// 0. The level goes on as given, which lets a caller ask for a level the hero has not bought.
float DataBaseScript::GetData_Ability_Added_Cri_Per_Gold(int level) const { return Get_Data_Ability(AbilityRow::Cri_Per_Gold, level); }
// Goes through the level form instead of repeating the lookup, so a change to the formula there
// reaches the current value as well.
float DataBaseScript::GetData_Ability_Added_Cri_Per_Gold_Now() const { return GetData_Ability_Added_Cri_Per_Gold(Now_Level(AbilityRow::Cri_Per_Gold)); }
// The fraction is dropped after the lookup, so values of 1.6 and 2.4 at two levels come back as 1
// and 2. Their difference then reads 1 although the row grew by 0.8, which matters when a gain is
// worked out by subtracting two results.
int DataBaseScript::GetData_Ability_Added_Dam_Gold(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Dam_Gold, level)); }
// Truncation has already happened in the level form, so this value equals what that form returns
// for the bought level.
int DataBaseScript::GetData_Ability_Added_Dam_Gold_Now() const { return GetData_Ability_Added_Dam_Gold(Now_Level(AbilityRow::Dam_Gold)); }
int DataBaseScript::GetData_Ability_Added_Hp_Gold(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Hp_Gold, level)); }
int DataBaseScript::GetData_Ability_Added_Hp_Gold_Now() const { return GetData_Ability_Added_Hp_Gold(Now_Level(AbilityRow::Hp_Gold)); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Gold(int level) const { return Get_Data_Ability(AbilityRow::Cri_Dam_Gold, level); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Gold_Now() const { return GetData_Ability_Added_Cri_Dam_Gold(Now_Level(AbilityRow::Cri_Dam_Gold)); }
int DataBaseScript::GetData_Ability_Added_Def_Gold(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Def_Gold, level)); }
int DataBaseScript::GetData_Ability_Added_Def_Gold_Now() const { return GetData_Ability_Added_Def_Gold(Now_Level(AbilityRow::Def_Gold)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gold(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Sp_Gold, level)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gold_Now() const { return GetData_Ability_Added_Sp_Gold(Now_Level(AbilityRow::Sp_Gold)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gem(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Sp_Gem, level)); }
int DataBaseScript::GetData_Ability_Added_Sp_Gem_Now() const { return GetData_Ability_Added_Sp_Gem(Now_Level(AbilityRow::Sp_Gem)); }
int DataBaseScript::GetData_Ability_Added_Sp_Ruby(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Sp_Ruby, level)); }
int DataBaseScript::GetData_Ability_Added_Sp_Ruby_Now() const { return GetData_Ability_Added_Sp_Ruby(Now_Level(AbilityRow::Sp_Ruby)); }
// The row behind this pair is Sp_Black_Gem, although the method says BCoin. A search for the row
// by the method's name will not find it.
int DataBaseScript::GetData_Ability_Added_Sp_BCoin(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Sp_Black_Gem, level)); }
// The level must come from Sp_Black_Gem too, since that is the row the level form looks up.
int DataBaseScript::GetData_Ability_Added_Sp_BCoin_Now() const { return GetData_Ability_Added_Sp_BCoin(Now_Level(AbilityRow::Sp_Black_Gem)); }
int DataBaseScript::GetData_Ability_Added_Dam_Ruby(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Dam_Ruby, level)); }
int DataBaseScript::GetData_Ability_Added_Dam_Ruby_Now() const { return GetData_Ability_Added_Dam_Ruby(Now_Level(AbilityRow::Dam_Ruby)); }
float DataBaseScript::GetData_Ability_Added_Double_Per_Ruby(int level) const { return Get_Data_Ability(AbilityRow::Double_Per_Ruby, level); }
float DataBaseScript::GetData_Ability_Added_Double_Per_Ruby_Now() const { return GetData_Ability_Added_Double_Per_Ruby(Now_Level(AbilityRow::Double_Per_Ruby)); }
float DataBaseScript::GetData_Ability_Added_Cri_Per_Ruby(int level) const { return Get_Data_Ability(AbilityRow::Cri_Per_Ruby, level); }
float DataBaseScript::GetData_Ability_Added_Cri_Per_Ruby_Now() const { return GetData_Ability_Added_Cri_Per_Ruby(Now_Level(AbilityRow::Cri_Per_Ruby)); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Ruby(int level) const { return Get_Data_Ability(AbilityRow::Cri_Dam_Ruby, level); }
float DataBaseScript::GetData_Ability_Added_Cri_Dam_Ruby_Now() const { return GetData_Ability_Added_Cri_Dam_Ruby(Now_Level(AbilityRow::Cri_Dam_Ruby)); }
// The 26 in the name takes no part in the lookup; the row is chosen by AbilityRow::Weight alone.
// The same holds for the numbered names after it.
int DataBaseScript::GetData_Ability_Added_Weight_26(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Weight, level)); }
int DataBaseScript::GetData_Ability_Added_Weight_26_Now() const { return GetData_Ability_Added_Weight_26(Now_Level(AbilityRow::Weight)); }
int DataBaseScript::GetData_Ability_Added_Natural_Heal_27(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Natural_Heal, level)); }
int DataBaseScript::GetData_Ability_Added_Natural_Heal_27_Now() const { return GetData_Ability_Added_Natural_Heal_27(Now_Level(AbilityRow::Natural_Heal)); }
int DataBaseScript::GetData_Ability_Added_Skill_Charge_28(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Skill_Charge, level)); }
int DataBaseScript::GetData_Ability_Added_Skill_Charge_28_Now() const { return GetData_Ability_Added_Skill_Charge_28(Now_Level(AbilityRow::Skill_Charge)); }
// Reads the Hp_Passive row, which is separate from the Hp_Gold row above. The two amounts are not
// combined here, so a caller that wants both has to add them.
int DataBaseScript::GetData_Ability_Added_Hp_29(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Hp_Passive, level)); }
int DataBaseScript::GetData_Ability_Added_Hp_29_Now() const { return GetData_Ability_Added_Hp_29(Now_Level(AbilityRow::Hp_Passive)); }
int DataBaseScript::GetData_Ability_Added_Dam_BCoin(int level) const { return Trunc(Get_Data_Ability(AbilityRow::Dam_BCoin, level)); }
int DataBaseScript::GetData_Ability_Added_Dam_BCoin_Now() const { return GetData_Ability_Added_Dam_BCoin(Now_Level(AbilityRow::Dam_BCoin)); }
// Unlike Dam_BCoin just above, this value and the two BCoin pairs after it stay float, so a caller
// that needs a whole number has to choose its own rounding.
float DataBaseScript::GetData_Ability_Added_HitSuccess_BCoin(int level) const { return Get_Data_Ability(AbilityRow::HitSuccess_BCoin, level); }
float DataBaseScript::GetData_Ability_Added_HitSuccess_BCoin_Now() const { return GetData_Ability_Added_HitSuccess_BCoin(Now_Level(AbilityRow::HitSuccess_BCoin)); }
float DataBaseScript::GetData_Ability_Added_M_HitSuccess_BCoin(int level) const { return Get_Data_Ability(AbilityRow::M_HitSuccess_BCoin, level); }
float DataBaseScript::GetData_Ability_Added_M_HitSuccess_BCoin_Now() const { return GetData_Ability_Added_M_HitSuccess_BCoin(Now_Level(AbilityRow::M_HitSuccess_BCoin)); }
float DataBaseScript::GetData_Ability_Added_Regist_BCoin(int level) const { return Get_Data_Ability(AbilityRow::Regist_BCoin, level); }
float DataBaseScript::GetData_Ability_Added_Regist_BCoin_Now() const { return GetData_Ability_Added_Regist_BCoin(Now_Level(AbilityRow::Regist_BCoin)); }
