// Skill and potion names and the texts of what each rarity brings.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

std::string DataBaseScript::Get_Skill_Infor_Active(int /*index*/) const { return Lang(15); }

// Skills 1 to 3 map to text ids 451 to 453; another number falls back to id 1.
std::string DataBaseScript::Get_Data_Skill_Name_by_Index(int index) const {
    return Name((index >= 1 && index <= 3) ? 450 + index : 1);
}

// The ids do not run in potion order, hence the table in place of an offset.
std::string DataBaseScript::Get_Data_Potion_Name_by_Index(int index) const {
    static constexpr int kIds[] = {955, 958, 956, 957};
    return Lang((index >= 0 && index <= 3) ? kIds[index] : 1);
}

// The index is checked first because it is used, less one, to read the two tables. Rarities 3 and
// 5 have a text per skill, while 2 and 4 read the same for all three and repeat the figures of the
// critical gain rules.
std::string DataBaseScript::Get_String_Skill_Unlock_Text(int index_skill, int rare) const {
    if (index_skill < 1 || index_skill > 3) return "";
    static constexpr int kRare3[] = {608, 369, 609};
    static constexpr int kRare5[] = {602, 1015, 616};
    switch (rare) {
        case 2: return Lang(945) + "(" + Lang(989) + ") +20%";
        case 3: return Lang(kRare3[index_skill - 1]);
        case 4: return Lang(274) + "(" + Lang(989) + ") +50%";
        case 5: return Lang(kRare5[index_skill - 1]);
        default: return "";
    }
}

// The rarity is ignored, so a potion's text is the same at each step.
std::string DataBaseScript::Get_String_Potion_Unlock_Text(int index_potion, int /*rare*/) const {
    switch (index_potion) {
        case PotionIndex::Red: return Lang(988) + " +" + Float_Text(5) + "(" + Lang(143) + " " + Float_Text(5) + Lang(250) + ")";
        case PotionIndex::Immune:
            // The duration comes from the rules here, whereas the red potion's is a fixed 5.
            return Lang(947) + " +" + Float_Text(15) + "(" + Lang(143) + " " +
                   Float_Text(Get_Total_Immune_Potion_Ability()) + Lang(250) + ")";
        case PotionIndex::Green: return Lang(12) + " +" + Float_Text(4) + "%";
        case PotionIndex::Purple: return Lang(274) + " +" + Float_Text(10) + "%";
        default: return "";
    }
}

std::string DataBaseScript::Get_String_Duration() const { return Lang(143); }

// Index 0 stands for no buff and gives an empty text. The table is read at index - 1, so index 10
// gives 462, which breaks the run of ids.
std::string DataBaseScript::Get_String_Buff_Skill_Name_by_Index(int index) const {
    static constexpr int kIds[] = {463, 464, 465, 466, 467, 468, 469, 470, 533, 462};
    if (index == 0) return "";
    return Name((index >= 1 && index <= 10) ? kIds[index - 1] : 1);
}

// The three strings are a caption, a sign and a unit. Type 3, for instance, has the duration
// caption, no sign, and the same unit text that the potion durations end with.
std::array<std::string, 3> DataBaseScript::Get_String_Skill_Value_by_type(int sk_type) const {
    switch (sk_type) {
        case 1: return {Lang(15), "", "%"};
        case 2: return {Lang(525), "+", ""};
        case 3: return {Lang(143), "", Lang(250)};
        default: return {"", "", ""};
    }
}
