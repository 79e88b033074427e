// The five stats: totals, the bonus parts, the stat-screen texts and the per-level effects.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// A stat's bonus part: collection bonus plus the truncated item bonus.
int Bonus_Part(const DataBaseScript& db, int sp_index) {
    // The item bonus arrives as one float sum over its sources and is truncated once. Two parts of
    // 1.5 therefore count as 3, where cutting each one first would give 2.
    return Add(db.Get_Total_CL_by_Index(sp_index), Trunc(db.Get_All_Eq_Sp_by_Index(sp_index)));
}

int Stat_Total(const DataBaseScript& db, int row, int sp_index) {
    // The first operand is widened, so the whole sum runs in 64 bits and is narrowed once at the
    // end. A bought level of 10, an item bonus of 3.8 and a collection bonus of 2 give 10 + 3 + 2
    // = 15.
    const int64_t sum = int64_t{At(Record().LV_Ability, row)} + Trunc(db.Get_All_Eq_Sp_by_Index(sp_index)) +
                        db.Get_Total_CL_by_Index(sp_index);
    return Sat(sum);
}

std::string Stat_View(const DataBaseScript& db, int row, int sp_index) {
    const int level = At(Record().LV_Ability, row);
    const int bonus = Bonus_Part(db, sp_index);
    // A bonus of zero or less leaves just the bought level in the text, although Stat_Total still
    // counts a negative bonus.
    if (bonus <= 0) return Int_Text(level);
    // The level stays outside the brackets and only the bonus is coloured: level 10 with bonus 5
    // reads 10([99FF66]+5[-]), not 15.
    return Int_Text(level) + "([99FF66]+" + Int_Text(bonus) + "[-])";
}

float Int_Effect(int64_t v) { return static_cast<float>(Sat(v)); }

}  // namespace

int DataBaseScript::Get_Total_Str() const { return Stat_Total(*this, AbilityRow::Str, SpIndex::Str); }
int DataBaseScript::Get_Total_Dex() const { return Stat_Total(*this, AbilityRow::Dex, SpIndex::Dex); }
int DataBaseScript::Get_Total_Int() const { return Stat_Total(*this, AbilityRow::Int, SpIndex::Int); }
int DataBaseScript::Get_Total_Vit() const { return Stat_Total(*this, AbilityRow::Vit, SpIndex::Vit); }
// This row has no collection or item part, so its total is the bought level alone. Get_Str_2_Plus
// returns 0 to agree with that.
int DataBaseScript::Get_Total_Str_2() const { return At(Record().LV_Ability, AbilityRow::Str_2); }

int DataBaseScript::Get_Str_Plus() const { return Bonus_Part(*this, SpIndex::Str); }
int DataBaseScript::Get_Dex_Plus() const { return Bonus_Part(*this, SpIndex::Dex); }
int DataBaseScript::Get_Int_Plus() const { return Bonus_Part(*this, SpIndex::Int); }
int DataBaseScript::Get_Vit_Plus() const { return Bonus_Part(*this, SpIndex::Vit); }
int DataBaseScript::Get_Str_2_Plus() const { return 0; }

std::string DataBaseScript::Get_String_Total_Str_View() const { return Stat_View(*this, AbilityRow::Str, SpIndex::Str); }
std::string DataBaseScript::Get_String_Total_Dex_View() const { return Stat_View(*this, AbilityRow::Dex, SpIndex::Dex); }
std::string DataBaseScript::Get_String_Total_Int_View() const { return Stat_View(*this, AbilityRow::Int, SpIndex::Int); }
std::string DataBaseScript::Get_String_Total_Vit_View() const { return Stat_View(*this, AbilityRow::Vit, SpIndex::Vit); }

std::array<float, 2> DataBaseScript::Get_Data_Stat_Ability(int stat, int level) const {
    // The wide copy keeps products such as 25 * lv from overflowing int before Int_Effect narrows
    // them.
    const int64_t lv = level;
    const float half = 0.5f * static_cast<float>(level);
    switch (stat) {
        // Level 20 gives 30 and 150. The order of the two slots is a contract: the getters below
        // pick slot 0 or 1 by position.
        case AbilityRow::Str: return {Int_Effect(lv + 10), Int_Effect(5 * lv + 50)};
        // The halves are not truncated, so an odd level shows: level 21 gives 20.5 and 15.5.
        case AbilityRow::Dex: return {half + 10.0f, half + 5.0f};
        case AbilityRow::Int: return {half + 10.0f, half};
        // The first slot also depends on the player level, so the same stat level gives more as
        // the hero grows. At player level 10 and stat level 20 it is 450 + 500 = 950, and the
        // second slot is 70.
        case AbilityRow::Vit: return {Int_Effect(int64_t{Get_HP_by_Player_Lv()} + 25 * lv), Int_Effect(lv + 50)};
        case AbilityRow::Str_2: return {Int_Effect(2 * lv), Int_Effect(2 * lv)};
        default: return {0.0f, 0.0f};
    }
}

// The units match the slots of Get_Data_Stat_Ability one for one, so a change of order there has
// to be made here too. Str falls to the default because both of its figures are plain amounts.
std::array<std::string, 2> DataBaseScript::Get_Data_String_Stat_Ability(int stat) const {
    switch (stat) {
        case AbilityRow::Dex:
        case AbilityRow::Int: return {"%", "%"};
        case AbilityRow::Vit: return {"", "%"};
        case AbilityRow::Str_2: return {"%", "%"};
        default: return {"", ""};
    }
}

// Player level 10 gives 25 * 10 + 200 = 450. The Vit effect builds on this figure, so it must not
// be added again to Get_AB_4_VIT_HP_by_Stat.
int DataBaseScript::Get_HP_by_Player_Lv() const { return Sat(int64_t{25} * Record().playerLevel + 200); }

// Each of these getters uses the level it is handed and does not add bonuses itself. To include
// them, pass a total, as the red potion does with Get_Total_Vit.
float DataBaseScript::Get_AB_1_STR_DAM_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Str, level)[0]; }
float DataBaseScript::Get_AB_1_STR_WEIGHT_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Str, level)[1]; }
float DataBaseScript::Get_AB_2_DEX_HIT_SUCCESS_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Dex, level)[0]; }
float DataBaseScript::Get_AB_2_DEX_MISS_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Dex, level)[1]; }
float DataBaseScript::Get_AB_3_INT_M_HIT_SUCCESS_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Int, level)[0]; }
float DataBaseScript::Get_AB_3_INT_SKILL_CHARGE_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Int, level)[1]; }
float DataBaseScript::Get_AB_4_VIT_HP_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Vit, level)[0]; }
float DataBaseScript::Get_AB_4_VIT_POTION_ABILITY_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Vit, level)[1]; }
float DataBaseScript::Get_AB_5_STR2_DAMUP_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Str_2, level)[0]; }
float DataBaseScript::Get_AB_5_STR2_CRI_DAMUP_by_Stat(int level) const { return Get_Data_Stat_Ability(AbilityRow::Str_2, level)[1]; }
