// Texts and values of the bonus indices and of the armour, shield and weapon options.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

#include <iterator>

using namespace stats;

namespace {

// The sign goes before the value and the unit after it. Entry 2 with the value 15 gives its text
// followed by "+15%".
struct SpText {
    int text_id;
    const char* sign;
    const char* unit;
};

// By bonus index 0..26.
constexpr SpText kSpTexts[] = {
    {601, "", ""},   {161, "+", ""},  {161, "+", "%"}, {527, "+", ""},  {527, "+", "%"},
    {528, "+", ""},  {528, "+", "%"}, {301, "+", "%"}, {711, "+", "%"}, {718, "+", ""},
    {163, "+", "%"}, {109, "+", "%"}, {719, "+", ""},  {715, "+", ""},  {508, "+", "%"},
    {717, "+", "%"}, {883, "+", "%"}, {16, "+", "%"},  {266, "+", "%"}, {274, "+", "%"},
    {299, "+", "%"}, {870, "+", ""},  {871, "+", ""},  {872, "+", ""},  {873, "+", ""},
    {344, "+", "%"}, {988, "+", ""},
};
constexpr int kSpTextCount = static_cast<int>(std::size(kSpTexts));
// A row's position is its bonus index, so rows can't be reordered. The check catches a missing or
// extra row when building, but not two rows swapped.
static_assert(kSpTextCount == sp_index::kCount, "a text for every bonus index");

}  // namespace

std::array<std::string, 3> DataBaseScript::Get_String_Sp_Data(int sp_index) const {
    // The range test guards the array access below; an index outside the table gets text 1 with no
    // sign or unit.
    if (sp_index < 0 || sp_index >= kSpTextCount) return {Lang(1), "", ""};
    const SpText& t = kSpTexts[sp_index];
    return {Lang(t.text_id), t.sign, t.unit};
}

std::string DataBaseScript::Get_Sp_Name_By_Index(int sp_index) const { return Get_String_Sp_Data(sp_index)[0]; }

// Linear in the stars: a row with S_VALUE 5 and S_VALUE_LVUP 2 gives 5 + 2 * 3 = 11 at three
// stars. Index 0 or below returns before the table is read.
float DataBaseScript::Get_Data_Equipment_Sp_Value(int sp_index, int star) const {
    if (sp_index <= 0) return 0.0f;
    const RefEq_sp& row = Tables().refEq_sp[sp_index];
    return row.S_VALUE + row.S_VALUE_LVUP * static_cast<float>(star);
}

// Index 0 or below shows the name alone. Otherwise the parts join as name, space, sign, value,
// unit, such as "Name +12.5%".
std::string DataBaseScript::Get_Sp_Name_and_Value_By_Index(int sp_index, int star) const {
    auto t = Get_String_Sp_Data(sp_index);
    if (sp_index <= 0) return t[0];
    return t[0] + " " + t[1] + Float_Text(Get_Data_Equipment_Sp_Value(sp_index, star)) + t[2];
}

// Takes a finished value from the caller instead of working it out from the stars. The colour tag
// opens after the name, so only sign, value and unit are coloured.
std::string DataBaseScript::Get_Sp_Name_and_Value_By_Index_Value(int sp_index, int value) const {
    auto t = Get_String_Sp_Data(sp_index);
    if (sp_index <= 0) return t[0];
    return t[0] + " [99FF66]" + t[1] + Int_Text(value) + t[2] + "[-]";
}

// ---- shield options

std::string DataBaseScript::Get_Sp_Shield_Name_By_Index(int condition) const {
    return "[" + Get_String_Sp_Debuff_Condition_Name(condition) + "] " + Lang(508);
}

std::string DataBaseScript::Get_Sp_Shield_Name_and_Value_By_Index(int condition, int star) const {
    if (star <= 0) return Get_Sp_Name_By_Index(condition);
    return Get_Sp_Shield_Name_By_Index(condition) + " +" + Float_Text(Get_Data_Shield_Sp_Value(condition, star)) + "%";
}

// Five per star whatever the condition, so three stars give 15.
float DataBaseScript::Get_Data_Shield_Sp_Value(int /*condition*/, int star) const {
    if (star <= 0) return 0.0f;
    return static_cast<float>(Mul(5, star));
}

// ---- weapon options

std::array<std::string, 2> DataBaseScript::Get_Name_Weapon_Sp(int key) const {
    // Key 0 means no option and is answered without reading the table.
    if (key == 0) return {Lang(601), ""};
    const RefWeapon_sp& row = Tables().refWeapon_sp[key];
    std::string name = Name(row.S_TEXT_NAME);
    // The second name is optional; a text id of 0 or below leaves out the brackets.
    if (row.S_TEXT_NAME_Back > 0) name += " (" + Name(row.S_TEXT_NAME_Back) + ")";
    return {name, Name(row.S_TEXT_INFOR)};
}

// The formulas are fixed per key range and not read from the table. Key 8 at three stars gives 10
// * 3 + 50 = 80, and key 14 at five stars gives 1.5. Keys outside 1..28 give 0. A new key needs a
// case here and in Get_String_Weapon_F_Back.
float DataBaseScript::Get_Data_Weapon_Sp_Value(int key, int star) const {
    const float s = static_cast<float>(star);
    if ((key >= 1 && key <= 6) || (key >= 15 && key <= 21) || key == 23 || key == 26) return 5.0f * s;
    if (key >= 7 && key <= 10) return 10.0f * s + 50.0f;
    if (key >= 11 && key <= 13) return 20.0f * s + 100.0f;
    if (key == 14) return 0.1f * s + 1.0f;
    if (key == 22) return 10.0f * s;
    if (key == 24) return 4.0f * s;
    if (key == 25 || key == 28) return 3.0f * s;
    if (key == 27) return 2.0f * s;
    return 0.0f;
}

// Returns the words before the value, its sign and its unit. The ranges differ from those of the
// value rule: key 15 grows by 5 per star like key 16, but has its own text and no percent sign.
std::array<std::string, 3> DataBaseScript::Get_String_Weapon_F_Back(int key) const {
    if ((key >= 1 && key <= 6) || (key >= 16 && key <= 22)) return {Lang(890) + " ", "", "%"};
    if (key >= 7 && key <= 13) return {Lang(15) + " ", "", "%"};
    if (key == 14) return {Lang(143) + " ", "", Lang(250)};
    if (key == 15) return {Lang(827) + " ", "", ""};
    if (key >= 23 && key <= 28) return {"", "+", "%"};
    return {"", "", ""};
}

// The product is taken in 64 bits before the division, so a large damage doesn't overflow. The
// division drops the fraction: 50 percent of 199 is 99.
int DataBaseScript::Get_Persent_Plus_by_Damage(int damage, int percent) const {
    return Sat(int64_t{damage} * percent / 100);
}
