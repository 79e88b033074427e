// Bonus texts of the collection rows.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

using Parts = std::array<std::string, 3>;

Parts Collection_Parts(const DataBaseScript& db, int ab_numb) {
    // Index 0 stands for no bonus and skips the name lookup. The text builders still add their
    // space and the number after the empty parts.
    if (ab_numb == 0) return {"", "", ""};
    return db.Get_String_Ab_Name_Array(ab_numb);
}

// The parts are the name, what goes before the number and what goes after it. With "Attack", "+",
// "%", value 5 and plus 15 the result is "Attack +5([99ff00]+15[-])%", where the square-bracket
// codes colour the plus part.
std::string Leveled_Text(const Parts& p, int value, int plus) {
    // A plus of zero or less drops the whole bracket, so an entry at level 0 reads like a plain
    // one.
    if (plus > 0) return p[0] + " " + p[1] + Int_Text(value) + "([99ff00]+" + Int_Text(plus) + "[-])" + p[2];
    return p[0] + " " + p[1] + Int_Text(value) + p[2];
}

// The same layout without a level part: "Attack", "+", "%" and 5 give "Attack +5%".
std::string Plain_Text(const Parts& p, int value) { return p[0] + " " + p[1] + Int_Text(value) + p[2]; }

}  // namespace

Parts DataBaseScript::Get_String_Ab_Name_Array(int ab_numb) const { return Get_String_Sp_Data(ab_numb); }
// The five collection variants share one lookup, so a change in Collection_Parts reaches all of
// them.
Parts DataBaseScript::Get_String_Mon_Collection_Text(int ab_numb) const { return Collection_Parts(*this, ab_numb); }
Parts DataBaseScript::Get_String_Mat_Collection_Text(int ab_numb) const { return Collection_Parts(*this, ab_numb); }
Parts DataBaseScript::Get_String_Eq_Collection_Text(int ab_numb) const { return Collection_Parts(*this, ab_numb); }
Parts DataBaseScript::Get_String_Eq2_Collection_Text(int ab_numb) const { return Collection_Parts(*this, ab_numb); }
Parts DataBaseScript::Get_String_Collection_Text(int ab_numb) const { return Collection_Parts(*this, ab_numb); }

// ab_plus_value is the extra the level adds, not the new total; BTN_MonCollect gets it from
// Get_Data_Mon_Collection_Plus_By_Lv.
std::string DataBaseScript::Get_String_Mon_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const {
    return Leveled_Text(Get_String_Mon_Collection_Text(ab_numb), ab_value, ab_plus_value);
}
std::string DataBaseScript::Get_String_Mat_Collection_Data(int ab_numb, int ab_value, int ab_plus_value) const {
    return Leveled_Text(Get_String_Mat_Collection_Text(ab_numb), ab_value, ab_plus_value);
}
std::string DataBaseScript::Get_String_Eq_Collection_Data(int ab_numb, int ab_value) const {
    return Plain_Text(Get_String_Eq_Collection_Text(ab_numb), ab_value);
}
std::string DataBaseScript::Get_String_Eq2_Collection_Data(int ab_numb, int ab_value) const {
    return Plain_Text(Get_String_Eq2_Collection_Text(ab_numb), ab_value);
}
// BTN_EqCollect uses this one for both equipment collections.
std::string DataBaseScript::Get_String_Collection_Data(int ab_numb, int ab_value) const {
    return Plain_Text(Get_String_Collection_Text(ab_numb), ab_value);
}
