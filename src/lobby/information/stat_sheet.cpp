/*
 * Turns the hero's figures and the purse into label texts without touching a widget.
 * Read_Stat_Figures copies what the rules compute into a plain struct, and Stat_Sheet_Of derives
 * each label's text and tint from that struct alone, so one redraw works from one set of values.
 * Currency_Texts does the same job straight from the purse. Label names, enum values and array
 * slots are matched by position, which is why the names come from the header's macro lists.
 */
#include "lobby/information/stat_sheet.h"

#include <cmath>
#include <cstdio>

#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/services/purse.h"

namespace {

// Expands the same list as the Stat_Label enum, so entry i is the name of label i and a label
// added to the list gets its name here without further work.
constexpr const char* kStatNames[] = {
#define EH_STAT_NAME(name) #name,
    EH_STAT_LABELS(EH_STAT_NAME)
#undef EH_STAT_NAME
};
static_assert(std::size(kStatNames) == kStatLabels);

// The language texts the sheet writes beside its figures.
constexpr int kPowerText = 714, kReductionText = 919, kGradeText = 1018;

std::string Int(long long v) { return rules::Int_Text(v); }
std::string Float(float v) { return rules::Float_Text(v); }
// A double in its plain decimal form: a whole number without a fraction.
std::string Double(double v) {
    // The bound lies just under the largest long long, about 9.22e18, so the cast cannot overflow.
    // 1500.0 passes as a whole number, while 2.5, an infinity or a NaN goes on to snprintf.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e18) return Int(static_cast<long long>(v));
    char buffer[64];
    // 17 significant digits are enough to tell any two doubles apart, at the price of tails such
    // as 0.10000000000000001 for 0.1. The longest result has 24 characters, well within the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "%.17g", v);
    return buffer;
}
std::string Plus_Percent(long long v) { return "+" + Int(v) + "%"; }
// A figure and its percent bonus in brackets, the figure alone without a bonus.
std::string With_Percent(int figure, int percent) {
    // Figure 120 with bonus 15 gives "120(+[99FF66]15[-]%)", the colour tags enclosing just the
    // bonus number. A zero or negative bonus leaves "120".
    return percent > 0 ? Int(figure) + "(+[99FF66]" + Int(percent) + "[-]%)" : Int(figure);
}

// The tint stays at its default, Keep, so a redraw leaves the label's colour as it is.
Stat_Line Plain(std::string text) { return {std::move(text)}; }
// The sign is taken from the raw value and not from the text, and the double parameter accepts the
// int and float figures alike. A value of exactly 0 counts as not positive and gets the neutral
// colour.
Stat_Line Green(std::string text, double value) { return {std::move(text), Stat_Tint::Green_Or_Neutral, value > 0}; }
Stat_Line Coloured(std::string text, eh::Color c) { return {std::move(text), Stat_Tint::Fixed, false, c}; }

}  // namespace

const char* Stat_Label_Name(Stat_Label label) {
    const auto i = static_cast<size_t>(label);
    // Count itself and anything past it give an empty name; a negative label becomes a huge size_t
    // in the cast and ends up here too.
    return i < kStatLabels ? kStatNames[i] : "";
}

// The array size is written by hand in the header. More names than that fail to compile, but fewer
// would leave null pointers at the end, so the size must change together with the list.
const std::array<const char*, kCurrencyLabels> kCurrencyLabelNames = {
#define EH_CURRENCY_NAME(name) #name,
    EH_CURRENCY_LABELS(EH_CURRENCY_NAME)
#undef EH_CURRENCY_NAME
};

// Some figures are inputs to later calls, so the order matters: the attack speed is read before
// its class, and the class and the grade before their names and colours.
Stat_Figures Read_Stat_Figures(const DataBaseScript& r) {
    Stat_Figures f;
    f.Total_Power = r.Get_Total_Power();
    f.Total_Dam = r.Get_Total_Damage();
    f.Dam_Per_Up = r.Get_Total_Plus_Persent_Damage();
    f.Total_Attack_Speed = r.Get_Total_Plus_Attack_Speed();
    // Works on the total stored one line above; moved before it, the class would be that of speed
    // 0.
    f.Attack_Speed_Type = r.Get_Spd_Type_Attack_Speed(static_cast<float>(f.Total_Attack_Speed));
    f.Total_Hp = r.Get_Total_Hp();
    f.Hp_Per_Up = r.Get_Total_Plus_Persent_Hp();
    f.Total_Def = r.Get_Total_Defense();
    f.Total_Damage_Down_Reduct = r.Get_Total_Damage_Reduction();
    f.Total_Reduction = r.Get_Total_Reduction();
    // One call feeds both the summary's field and the full sheet's, so the two places show the
    // same number. The gold line below works the same way.
    f.Total_Drop_Item = f.Get_Item = r.Get_Total_Drop_Item_Plus_Persent();
    f.Total_Get_Gold = f.Get_Gold = r.Get_Total_Drop_Gold_Plus_Persent();
    f.Get_Exp = r.Get_Total_Exp_Up_Persent();
    f.Natural_Heal = r.Get_Total_Natural_Heal();
    f.Skill_Charge = r.Get_Total_Skill_Speed();
    f.Potion_Ability = r.Get_Total_Red_Potion_Ability();
    f.Weight = r.Get_Total_Weight();
    f.Str_2 = r.Get_Total_Str_2();
    f.Total_Cri_Per = r.Get_Total_Critical_Persent();
    f.Total_Cri_Dam = r.Get_Total_Critical_Damage();
    f.Total_M_Cri_Per = r.Get_Total_Magic_Critical_Persent();
    f.Total_M_Cri_Dam = r.Get_Total_Magic_Critical_Damage();
    f.Total_Double_Per = r.Get_Total_Double_Persent();
    f.Hit_Success = r.Get_Total_Hit_Success();
    f.Magic_Hit_Success = r.Get_Total_Magic_Hit_Success();
    f.Total_Blocking = r.Get_Total_Blocking();
    f.Total_Miss = static_cast<float>(r.Get_Total_Miss());
    f.Total_Regist = r.Get_Total_Regist();
    f.Move_Speed = r.Get_Total_Move_Speed();
    for (size_t i = 0; i < kConditions; ++i) f.Total_Regist_Div[i] = r.Get_Total_Regist_Div(static_cast<int>(i));
    // Without a data manager the grade stays 0, and the name and colour below are those the rules
    // give for grade 0.
    if (const DataManager* owner = DataManager::Instance()) f.Advanturer = owner->gameData.Now_Advanturer;
    f.Grade_Name = r.Get_String_Advanturer_Grade(f.Advanturer);
    f.Grade_Color = r.Get_Color_Advanturer_Grade(f.Advanturer);
    f.Speed_Name = r.Get_String_Attack_Speed_Name(f.Attack_Speed_Type);
    // The speed class is passed as a star count, so speed names share the colours of the star
    // scale.
    f.Speed_Color = r.Get_Color_By_Star(f.Attack_Speed_Type);
    f.Str_View = r.Get_String_Total_Str_View();
    f.Dex_View = r.Get_String_Total_Dex_View();
    f.Int_View = r.Get_String_Total_Int_View();
    f.Vit_View = r.Get_String_Total_Vit_View();
    return f;
}

// Depends on its two arguments alone. The summary's defence line adds the reduction from 1 up:
// defence 300 with reduction 12 gives "300 ([99FF66]", the caption, then " 12[-]%)", and with
// reduction 0 just "300".
Stat_Sheet Stat_Sheet_Of(const Stat_Figures& f, const std::function<std::string(int)>& text) {
    Stat_Sheet s;
    // Stores a line in the slot of its label. A label added to EH_STAT_LABELS needs a set call
    // below as well, or its slot keeps an empty text with the Keep tint, and nothing fails at
    // compile time.
    auto set = [&s](Stat_Label l, Stat_Line line) { s.lines[static_cast<size_t>(l)] = std::move(line); };
    // Formatted once for the two power labels, which differ in the separator after the caption: a
    // space in the summary, " : " in the full sheet.
    const std::string power = Double(f.Total_Power);
    using L = Stat_Label;
    // A space between the caption and the figure, which would otherwise run together.
    set(L::Label_P_infor_Power, Plain(text(kPowerText) + " " + power));
    set(L::Label_P_infor_Dam, Plain(With_Percent(f.Total_Dam, f.Dam_Per_Up)));
    set(L::Label_P_infor_As, Plain(Plus_Percent(f.Total_Attack_Speed)));
    set(L::Label_P_infor_Hp, Plain(With_Percent(f.Total_Hp, f.Hp_Per_Up)));
    set(L::Label_P_infor_Def, Plain(f.Total_Damage_Down_Reduct < 1 ? Int(f.Total_Def)
                                                                   : Int(f.Total_Def) + " ([99FF66]" + text(kReductionText) + " " +
                                                                         Int(f.Total_Damage_Down_Reduct) + "[-]%)"));
    set(L::Label_P_infor_Itemdrop, Plain(Plus_Percent(f.Total_Drop_Item)));
    set(L::Label_P_infor_getgold, Plain(Plus_Percent(f.Total_Get_Gold)));

    set(L::Label_infor_Power, Plain(text(kPowerText) + " : " + power));
    set(L::Label_infor_Grade_Advanturer, Coloured(text(kGradeText) + " : " + f.Grade_Name, f.Grade_Color));
    set(L::Label_infor_Dam, Plain(Int(f.Total_Dam)));
    set(L::Label_infor_Dam_Up, Green(Plus_Percent(f.Dam_Per_Up), f.Dam_Per_Up));
    set(L::Label_infor_As, Coloured(f.Speed_Name, f.Speed_Color));
    set(L::Label_infor_As_Up, Green(Plus_Percent(f.Total_Attack_Speed), f.Total_Attack_Speed));
    set(L::Label_infor_Cri_Per, Plain(Float(f.Total_Cri_Per) + "%"));
    set(L::Label_infor_Cri_Dam, Plain(Float(f.Total_Cri_Dam) + "%"));
    set(L::Label_infor_M_Cri_Per, Plain(Float(f.Total_M_Cri_Per) + "%"));
    set(L::Label_infor_M_Cri_Dam, Plain(Float(f.Total_M_Cri_Dam) + "%"));
    set(L::Label_infor_Double_Per, Green(Float(f.Total_Double_Per) + "%", f.Total_Double_Per));
    set(L::Label_infor_HitSuccess, Plain(Float(f.Hit_Success) + "%"));
    set(L::Label_infor_Magic_HitSuccess, Plain(Float(f.Magic_Hit_Success) + "%"));
    set(L::Label_infor_Hp, Plain(Int(f.Total_Hp)));
    set(L::Label_infor_Hp_Up, Green(Plus_Percent(f.Hp_Per_Up), f.Hp_Per_Up));
    set(L::Label_infor_Def, Plain(Int(f.Total_Def)));
    set(L::Label_infor_Def_Dam_Down, Green(Int(f.Total_Damage_Down_Reduct) + "%", f.Total_Damage_Down_Reduct));
    set(L::Label_infor_Reduction, Plain(Int(f.Total_Reduction)));
    set(L::Label_infor_Block, Plain(Float(f.Total_Blocking) + "%"));
    set(L::Label_infor_Miss, Plain(Float(f.Total_Miss) + "%"));
    set(L::Label_infor_Regist, Green(Float(f.Total_Regist) + "%", f.Total_Regist));
    set(L::Label_infor_Skill_Charge, Green(Plus_Percent(f.Skill_Charge), f.Skill_Charge));
    set(L::Label_infor_Potion_Ability, Plain(Int(f.Potion_Ability)));
    set(L::Label_infor_Move_Speed, Plain(Float(f.Move_Speed)));
    set(L::Label_infor_Weight, Plain(Int(f.Weight)));
    set(L::Label_infor_Heal_Natural, Green(Int(f.Natural_Heal), f.Natural_Heal));
    set(L::Label_infor_GetGold, Green(Plus_Percent(f.Get_Gold), f.Get_Gold));
    set(L::Label_infor_GetItem, Green(Plus_Percent(f.Get_Item), f.Get_Item));
    set(L::Label_infor_GetExp, Green(Plus_Percent(f.Get_Exp), f.Get_Exp));
    set(L::Label_infor_STR, Plain(f.Str_View));
    set(L::Label_infor_STR_2, Plain(Int(f.Str_2)));
    set(L::Label_infor_DEX, Plain(f.Dex_View));
    set(L::Label_infor_INT, Plain(f.Int_View));
    set(L::Label_infor_VIT, Plain(f.Vit_View));
    // Slot i belongs to condition i, the index with which the value was read from the rules.
    // Unlike the green lines above, these fall back to grey when the value is not above 0.
    for (size_t i = 0; i < kConditions; ++i) {
        const float v = f.Total_Regist_Div[i];
        s.regist_div[i] = {Float(v) + "%", Stat_Tint::Green_Or_Grey, v > 0};
    }
    return s;
}

// The result has no names attached: text i belongs to kCurrencyLabelNames[i], so both must keep
// the same order.
std::array<std::string, kCurrencyLabels> Currency_Texts(const DataBaseScript& r, const Purse& p) {
    // The spendable currencies go through the rules' own number text, while stat points and
    // materials are written as integers.
    auto gold = [&r](double v) { return r.Get_String_Number_Gold(v); };
    auto material = [&p](int index) { return Int(p.Balance(BuyType::Material, index)); };
    // Filled by position in the order of EH_CURRENCY_LABELS. Swapping two entries still compiles
    // but puts each amount under the other's label. The three box labels take consecutive material
    // indices starting at Draw_Box_Weapon.
    return {gold(p.Gold()),
            gold(p.Balance(BuyType::Gem)),
            gold(p.Balance(BuyType::Ruby)),
            gold(p.Balance(BuyType::BCoin)),
            gold(p.Balance(BuyType::Black_Gem)),
            Int(p.Balance(BuyType::Stat_Point)),
            material(material::Draw_Box_Weapon),
            material(material::Draw_Box_Weapon + 1),
            material(material::Draw_Box_Weapon + 2),
            material(material::Skill_Stone),
            material(material::Passive_Point)};
}
