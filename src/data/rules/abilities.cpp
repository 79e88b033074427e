// Ability rows: caps, values, prices and the sign and unit beside the value.
#include <algorithm>

#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// 2 lv^2 + 1 and the like, computed wide and kept in the int range (far beyond the last
// level the price is held at the top; bounding the level keeps the product exact).
int Square_Price(int64_t a, int level, int64_t b) {
    // The bound also works downwards: squaring drops the sign, so level -3 costs the same as level
    // 3.
    const int64_t lv = std::clamp<int64_t>(level, -1000000, 1000000);
    // With a = 5000 and b = 10000, level 3 gives 5000 * 9 + 10000 = 55000. At the widest bound the
    // product is 5 * 10^15, well inside 64 bits, and only then does Sat narrow it.
    return Sat(a * lv * lv + b);
}

}  // namespace

// The highest level of each ability row. It only reports the cap: the value and price functions
// below take the level as given and do not hold it to this figure.
int DataBaseScript::MAXLV_ABILITY(int row) const {
    switch (row) {
        case AbilityRow::Str: return 50;
        case AbilityRow::Dex:
        case AbilityRow::Int: return 30;
        case AbilityRow::Vit: return 1000;
        case AbilityRow::Str_2: return 50;
        case AbilityRow::Cri_Per_Gold: return 50;
        case AbilityRow::Dam_Gold:
        case AbilityRow::Hp_Gold: return 100;
        case AbilityRow::Cri_Dam_Gold: return 50;
        case AbilityRow::Def_Gold: return 100;
        case AbilityRow::Sp_Gold:
        case AbilityRow::Sp_Gem:
        case AbilityRow::Sp_Ruby:
        case AbilityRow::Sp_Black_Gem: return 25;
        case AbilityRow::Dam_Ruby:
        case AbilityRow::Double_Per_Ruby:
        case AbilityRow::Cri_Per_Ruby:
        case AbilityRow::Cri_Dam_Ruby: return 50;
        case AbilityRow::Weight: return 50;
        case AbilityRow::Natural_Heal: return 30;
        case AbilityRow::Skill_Charge: return 20;
        case AbilityRow::Hp_Passive: return 1000;
        case AbilityRow::Dam_BCoin:
        case AbilityRow::HitSuccess_BCoin:
        case AbilityRow::M_HitSuccess_BCoin:
        case AbilityRow::Regist_BCoin: return 50;
        case AbilityRow::Row_35:
        case AbilityRow::Row_36:
        case AbilityRow::Row_37:
        case AbilityRow::Row_38: return 100;
        // A row without a case is not rejected; it gets a cap of 50.
        default: return 50;
    }
}

// The row's total value at a level, not the gain of one step: each row is linear from 0. At its
// cap of 50, Cri_Per_Gold yields 0.01 * 50 = 0.5, which Get_String_Ability_Back marks as a
// percentage, so figures with "%" are in percent points, not fractions.
float DataBaseScript::Get_Data_Ability(int row, int level) const {
    const float lv = static_cast<float>(level);
    switch (row) {
        case AbilityRow::Cri_Per_Gold: return 0.01f * lv;
        case AbilityRow::Dam_Gold: return lv;
        case AbilityRow::Hp_Gold: return 5.0f * lv;
        case AbilityRow::Cri_Dam_Gold: return 0.1f * lv;
        case AbilityRow::Def_Gold:
        case AbilityRow::Sp_Gold:
        case AbilityRow::Sp_Gem:
        case AbilityRow::Sp_Ruby:
        case AbilityRow::Sp_Black_Gem:
        case AbilityRow::Dam_Ruby: return lv;
        case AbilityRow::Double_Per_Ruby:
        case AbilityRow::Cri_Per_Ruby: return 0.1f * lv;
        case AbilityRow::Cri_Dam_Ruby: return 0.2f * lv;
        case AbilityRow::Weight: return 2.0f * lv;
        case AbilityRow::Natural_Heal: return 10.0f * lv;
        case AbilityRow::Skill_Charge: return lv;
        case AbilityRow::Hp_Passive: return 20.0f * lv;
        case AbilityRow::Dam_BCoin: return lv;
        case AbilityRow::HitSuccess_BCoin:
        case AbilityRow::M_HitSuccess_BCoin:
        case AbilityRow::Regist_BCoin: return 0.2f * lv;
        case AbilityRow::Row_35: return 2.0f * lv;
        case AbilityRow::Row_36:
        case AbilityRow::Row_37:
        case AbilityRow::Row_38: return lv;
        // Rows without a case, Str and Vit among them, add nothing here whatever their level.
        default: return 0.0f;
    }
}

// Price of the gold rows from Cri_Per_Gold to Def_Gold, a separate polynomial per band of ten
// levels. Level 9 costs 10 * 81 + 10 = 820 and level 10 costs 20 * 100 = 2000.
int DataBaseScript::Price_Band_Curve(int level) {
    // Far beyond the last level every band is held at the top of the int range anyway;
    // bounding the level keeps the 64-bit products exact instead of overflowing.
    const int64_t lv = std::clamp<int64_t>(level, -100000, 100000);
    // The band is picked by the raw level and computed from the bounded one. Both land in the same
    // band, because the bounds lie inside the two open-ended bands.
    int64_t p;
    if (level <= 9) p = 10 * lv * lv + 10;
    else if (level <= 19) p = 20 * lv * lv;
    else if (level <= 29) p = 50 * lv * lv - 10000;
    else if (level <= 39) p = 100 * lv * lv - 50000;
    else if (level <= 49) p = 3 * lv * lv * lv;
    else if (level <= 59) p = 5 * lv * lv * lv;
    else if (level <= 69) p = 10 * lv * lv * lv;
    else if (level <= 79) p = 25 * lv * lv * lv - 5000000;
    else if (level <= 89) p = 100 * lv * lv * lv - 45000000;
    else p = 1000 * lv * lv * lv;
    // The last band outgrows int at level 130 (1000 * 130^3 = 2197000000), so from there on the
    // price stays at the top; level 129 still fits with 2146689000.
    return Sat(p);
}

// The tests compare row numbers as ranges, so they depend on the numeric order of the row
// constants. Renumbering a row or inserting one inside a range changes its price without any
// error.
double DataBaseScript::Get_Price_Upgrade_Ability(int row, int level) const {
    int price;
    using namespace ability_row;
    if ((row >= Str && row <= Vit) || (row >= Weight && row <= Hp_Passive)) price = 1;
    else if (row >= Cri_Per_Gold && row <= Def_Gold) price = Price_Band_Curve(level);
    else if (row == Sp_Gold) price = Square_Price(5000, level, 10000);
    else if (row == Sp_Gem) price = Square_Price(250, level, 500);
    else if (row == Sp_Ruby || row == Sp_Black_Gem) price = Square_Price(25, level, 50);
    else if ((row >= Dam_Ruby && row <= Cri_Dam_Ruby) || (row >= Dam_BCoin && row <= Row_38)) price = Square_Price(2, level, 1);
    else price = Sat(int64_t{10} * level + 10);
    // A double holds every int exactly, so the conversion loses nothing.
    return static_cast<double>(price);
}

// Returns the text before the value, then the text after it. A row without a case gets two empty
// strings, so a new row needs its entry here as well as in Get_Data_Ability.
std::array<std::string, 2> DataBaseScript::Get_String_Ability_Back(int row) const {
    switch (row) {
        case AbilityRow::Cri_Per_Gold:
        case AbilityRow::Cri_Dam_Gold:
        case AbilityRow::Double_Per_Ruby:
        case AbilityRow::Cri_Per_Ruby:
        case AbilityRow::Cri_Dam_Ruby:
        case AbilityRow::Skill_Charge:
        case AbilityRow::HitSuccess_BCoin:
        case AbilityRow::M_HitSuccess_BCoin:
        case AbilityRow::Regist_BCoin: return {"+", "%"};
        case AbilityRow::Dam_Gold:
        case AbilityRow::Hp_Gold:
        case AbilityRow::Def_Gold:
        case AbilityRow::Sp_Gold:
        case AbilityRow::Sp_Gem:
        case AbilityRow::Sp_Ruby:
        case AbilityRow::Sp_Black_Gem:
        case AbilityRow::Dam_Ruby:
        case AbilityRow::Weight:
        case AbilityRow::Natural_Heal:
        case AbilityRow::Hp_Passive:
        case AbilityRow::Dam_BCoin: return {"+", ""};
        default: return {"", ""};
    }
}

int DataBaseScript::MAXLV_SKILL(int /*skill_index*/) const { return 100; }

// Integer division drops the half: level 7 gives 3, and level 1 still gives 0.
int DataBaseScript::Get_A_Skill_Persent_by_Plus(int level) const { return level / 2; }
