// The information panel's texts as pure functions: the hero's figures read once from the
// rules (`Stat_Figures`), then every label's text and colour rule from them (`Stat_Sheet_Of`),
// and the currency labels from the purse. The panel applies them; tests read them directly.
#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "data/game_types.h"
#include "platform/core/math.h"

class DataBaseScript;
class Purse;

// Every stat label of the sheet, in screen order: the short summary first, then the full
// sheet. The resistance of each condition follows as its own list (`kConditions`).
#define EH_STAT_LABELS(X)          \
    X(Label_P_infor_Power)         \
    X(Label_P_infor_Dam)           \
    X(Label_P_infor_As)            \
    X(Label_P_infor_Hp)            \
    X(Label_P_infor_Def)           \
    X(Label_P_infor_Itemdrop)      \
    X(Label_P_infor_getgold)       \
    X(Label_infor_Power)           \
    X(Label_infor_Grade_Advanturer) \
    X(Label_infor_Dam)             \
    X(Label_infor_Dam_Up)          \
    X(Label_infor_As)              \
    X(Label_infor_As_Up)           \
    X(Label_infor_Cri_Per)         \
    X(Label_infor_Cri_Dam)         \
    X(Label_infor_M_Cri_Per)       \
    X(Label_infor_M_Cri_Dam)       \
    X(Label_infor_Double_Per)      \
    X(Label_infor_HitSuccess)      \
    X(Label_infor_Magic_HitSuccess) \
    X(Label_infor_Hp)              \
    X(Label_infor_Hp_Up)           \
    X(Label_infor_Def)             \
    X(Label_infor_Def_Dam_Down)    \
    X(Label_infor_Reduction)       \
    X(Label_infor_Block)           \
    X(Label_infor_Miss)            \
    X(Label_infor_Regist)          \
    X(Label_infor_Skill_Charge)    \
    X(Label_infor_Potion_Ability)  \
    X(Label_infor_Move_Speed)      \
    X(Label_infor_Weight)          \
    X(Label_infor_Heal_Natural)    \
    X(Label_infor_GetGold)         \
    X(Label_infor_GetItem)         \
    X(Label_infor_GetExp)          \
    X(Label_infor_STR)             \
    X(Label_infor_STR_2)           \
    X(Label_infor_DEX)             \
    X(Label_infor_INT)             \
    X(Label_infor_VIT)

enum class Stat_Label : int {
#define EH_STAT_ENUM(name) name,
    EH_STAT_LABELS(EH_STAT_ENUM)
#undef EH_STAT_ENUM
    Count
};
inline constexpr size_t kStatLabels = static_cast<size_t>(Stat_Label::Count);
inline constexpr size_t kConditions = static_cast<size_t>(condition_index::kCount);
// The label names, by `Stat_Label`.
const char* Stat_Label_Name(Stat_Label label);

// The figures of one redraw (the sheet's working values).
struct Stat_Figures {
    double Total_Power = 0;
    int Total_Dam = 0, Dam_Per_Up = 0, Total_Damage_Down_Reduct = 0, Total_Attack_Speed = 0, Attack_Speed_Type = 0;
    int Total_Hp = 0, Hp_Per_Up = 0, Total_Def = 0, Total_Reduction = 0, Total_Drop_Item = 0, Total_Get_Gold = 0;
    int Natural_Heal = 0, Skill_Charge = 0, Get_Gold = 0, Get_Item = 0, Get_Exp = 0;
    int Potion_Ability = 0, Weight = 0, Str_2 = 0, Advanturer = 0;
    float Total_Cri_Per = 0, Total_Cri_Dam = 0, Total_M_Cri_Per = 0, Total_M_Cri_Dam = 0, Total_Double_Per = 0;
    float Hit_Success = 0, Magic_Hit_Success = 0, Total_Blocking = 0, Total_Miss = 0, Total_Regist = 0;
    float Move_Speed = 0;
    std::array<float, kConditions> Total_Regist_Div{};
    // The texts the rules give whole: the grade's name, the speed class's name, the stats.
    std::string Grade_Name, Speed_Name, Str_View, Dex_View, Int_View, Vit_View;
    eh::Color Grade_Color{1, 1, 1, 1}, Speed_Color{1, 1, 1, 1};
};
Stat_Figures Read_Stat_Figures(const DataBaseScript& rules);

// How a redraw colours a label: left as it is; green above 0 and back to its neutral colour
// otherwise; green above 0 and grey otherwise; a colour of its own.
enum class Stat_Tint { Keep, Green_Or_Neutral, Green_Or_Grey, Fixed };
struct Stat_Line {
    std::string text;
    Stat_Tint tint = Stat_Tint::Keep;
    bool positive = false;  // the value the tint tests is above 0
    eh::Color color{1, 1, 1, 1};  // of a fixed tint
};
struct Stat_Sheet {
    std::array<Stat_Line, kStatLabels> lines;
    std::array<Stat_Line, kConditions> regist_div;
    const Stat_Line& operator[](Stat_Label l) const { return lines[static_cast<size_t>(l)]; }
};
// `text` gives a language text by id.
Stat_Sheet Stat_Sheet_Of(const Stat_Figures& f, const std::function<std::string(int)>& text);

// The currency labels, in screen order, and their texts from the purse.
#define EH_CURRENCY_LABELS(X) \
    X(Label_Now_Gold)         \
    X(Label_Now_Gem)          \
    X(Label_Now_Ruby)         \
    X(Label_Now_BCoin)        \
    X(Label_Now_Blackgem)     \
    X(Label_Now_Sp)           \
    X(Label_Now_Box_1)        \
    X(Label_Now_Box_2)        \
    X(Label_Now_Box_3)        \
    X(Label_Now_m62)          \
    X(Label_Now_m63)
inline constexpr size_t kCurrencyLabels = 11;
extern const std::array<const char*, kCurrencyLabels> kCurrencyLabelNames;
std::array<std::string, kCurrencyLabels> Currency_Texts(const DataBaseScript& rules, const Purse& purse);

// The green of a label above 0 and the grey of a resistance at 0.
inline constexpr eh::Color kStatGreen{0, 1, 0, 1};
inline constexpr eh::Color kStatGrey{0.5f, 0.5f, 0.5f, 1};
