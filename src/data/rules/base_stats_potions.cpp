// The potion figures: heals, the immune seconds, the green and purple factors, cool-downs,
// prices and the effect texts of the potion screens.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// Works out what each potion does from its level and rare step in the record, along with
// cool-downs, prices and texts. Get_Total_Potion_Value picks the main figure by potion index, and
// the effect text is built from that same figure. Only the red potion draws on the hero's other
// bonuses, through the Vit effect and the potion bonus sum. Green and purple have whole
// percentages and also factor forms, which add 100 before scaling.
int Potion_Level(int potion) { return At(Record().Potion_Lv, potion); }
int Potion_Rare(int potion) { return At(Record().Potion_Rare, potion); }
// Rare 1 is the base and adds nothing; rare 3 with step 5 gives 10. A rare of 0 gives minus one
// step, not zero.
int Per_Rare(int step, int rare) { return Sat(int64_t{step} * rare - step); }
float Factor(int64_t percent) { return static_cast<float>(Sat(percent)) * kPercent; }

}  // namespace

float DataBaseScript::Get_Total_Potion_Value(int potion) const {
    switch (potion) {
        case PotionIndex::Red: return static_cast<float>(Get_Total_Red_Potion_Ability());
        case PotionIndex::Immune: return Get_Total_Immune_Potion_Ability();
        case PotionIndex::Green: return static_cast<float>(Get_Total_Green_Potion_Ability());
        case PotionIndex::Purple: return static_cast<float>(Get_Total_Pupple_Potion_Ability());
        // An unknown index still gets a number here, while Get_String_Potion_Value returns an
        // empty text for it.
        default: return 60.0f;
    }
}

int DataBaseScript::Get_Total_Red_Potion_Ability() const {
    // With red level 10, a Vit total of 20 and a potion bonus of 5 this is 30 + 70 + 5 = 105. The
    // 70 comes from the second Vit slot, 20 + 50.
    const int64_t sum = int64_t{3} * Potion_Level(PotionIndex::Red) + Trunc(Get_AB_4_VIT_POTION_ABILITY_by_Stat(Get_Total_Vit())) +
                        Get_Total_Potion_Ability_Plus();
    return Sat(sum);
}

int DataBaseScript::Get_Total_Potion_Ability_Plus() const {
    const int64_t sum = int64_t{Get_Total_CL_by_Index(SpIndex::Potion_Ability)} + Trunc(Get_All_Eq_Sp_by_Index(SpIndex::Potion_Ability)) +
                        Get_Total_Advanturer_Potion_Per_up();
    return Sat(sum);
}

float DataBaseScript::Get_Total_Red_Potion_Ability_Persent() const { return 2.0f; }
int DataBaseScript::Get_Total_Red_Potion_Rare_Ability() const { return Per_Rare(5, Potion_Rare(PotionIndex::Red)); }
// Takes the rare as an argument, so a rare the potion does not have yet can be worked out; the
// method above uses the recorded one.
int DataBaseScript::Get_Total_Red_Potion_Rare_Heal_Per_Rare(int rare) const { return Per_Rare(5, rare); }
float DataBaseScript::Get_Total_Red_Potion_Rare_Duration() const { return 5.0f; }

float DataBaseScript::Get_Total_Immune_Potion_Ability() const {
    // Level 0 lasts 1 second and each level adds 0.05, so level 20 lasts 2 seconds.
    return 1.0f + 0.05f * static_cast<float>(Potion_Level(PotionIndex::Immune));
}
int DataBaseScript::Get_Total_Immune_Potion_Rare_Ability() const { return Per_Rare(15, Potion_Rare(PotionIndex::Immune)); }
int DataBaseScript::Get_Total_Immune_Potion_Rare_Heal_Per_Rare(int rare) const { return Per_Rare(15, rare); }

int DataBaseScript::Get_Total_Green_Potion_Ability() const { return Add(Potion_Level(PotionIndex::Green), 10); }
float DataBaseScript::Get_Total_Green_Potion_Ability_float() const {
    return Factor(int64_t{Get_Total_Green_Potion_Ability()} + 100);
}
int DataBaseScript::Get_Total_Green_Potion_Rare_Ability_Move_Speed() const { return Per_Rare(4, Potion_Rare(PotionIndex::Green)); }
int DataBaseScript::Get_Total_Green_Potion_Rare_Per_Rare(int rare) const { return Per_Rare(4, rare); }
float DataBaseScript::Get_Total_Green_Potion_Rare_Move_Speed_Ability_float() const {
    // This is the Per_Rare formula written out so that the 100 joins the sum before it is
    // narrowed. Rare 3 gives 8 + 100 = 108 percent. A change of the step 4 has to be made in the
    // two methods above as well.
    return Factor(int64_t{4} * Potion_Rare(PotionIndex::Green) - 4 + 100);
}

// Two points a level on a base of 10: level 5 gives 20, and the factor form below then works from
// 120.
int DataBaseScript::Get_Total_Pupple_Potion_Ability() const { return Sat(int64_t{2} * Potion_Level(PotionIndex::Purple) + 10); }
float DataBaseScript::Get_Total_Pupple_Potion_Ability_float() const {
    return Factor(int64_t{Get_Total_Pupple_Potion_Ability()} + 100);
}
int DataBaseScript::Get_Total_Pupple_Potion_Rare_Ability_Cri_Damup() const { return Per_Rare(10, Potion_Rare(PotionIndex::Purple)); }
int DataBaseScript::Get_Total_Pupple_Potion_Rare_Per_Rare(int rare) const { return Per_Rare(10, rare); }
float DataBaseScript::Get_Total_Pupple_Potion_Rare_Cri_Dam_Up_Ability_float() const {
    return Factor(int64_t{10} * Potion_Rare(PotionIndex::Purple) - 10 + 100);
}

float DataBaseScript::Get_Potion_Coldtime(int potion) const {
    if (potion == PotionIndex::Red) return 1.0f;
    // The cool-down is the immune time itself, so raising the potion's level lengthens both
    // together.
    if (potion == PotionIndex::Immune) return Get_Total_Immune_Potion_Ability();
    return 60.0f;
}

float DataBaseScript::Get_Coldtime_Roll() const { return 1.0f; }
int DataBaseScript::Get_Potion_Heal_Default() const { return 50; }
int DataBaseScript::Get_Price_Potion_Gold() const { return 250; }
int DataBaseScript::Get_Price_Potion_Gem() const { return 20; }
std::string DataBaseScript::Get_String_Sec() const { return Lang(250); }

std::string DataBaseScript::Get_String_Potion_Value(int potion) const {
    const std::string v = Float_Text(Get_Total_Potion_Value(potion));
    switch (potion) {
        // The fixed percentage and the computed amount are shown as two separate parts; the 2 is
        // not included in v.
        case PotionIndex::Red: return Lang(525) + " " + Float_Text(Get_Total_Red_Potion_Ability_Persent()) + "% + [99FF66]" + v;
        case PotionIndex::Immune: return Lang(825) + "(" + Lang(143) + ") [99FF66]" + v + Lang(250);
        case PotionIndex::Green: return Lang(828) + " [99FF66]+" + v + "%";
        case PotionIndex::Purple: return Lang(829) + " [99FF66]+" + v + "%";
        default: return "";
    }
}
