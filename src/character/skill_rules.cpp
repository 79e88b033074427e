// Skill figures: cool-downs, costs, damage, critical gains by rarity, orb and advance costs.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

// Cool-downs in seconds. `Skill_1` has no case of its own and takes the default 15, as does an
// unknown index.
float DataBaseScript::Get_Data_Skill_Coldtime_Default(int index) const {
    switch (index) {
        case SkillIndex::Roll: return 1.0f;
        case SkillIndex::Skill_2: return 25.0f;
        case SkillIndex::Skill_3: return 40.0f;
        default: return 15.0f;
    }
}

int DataBaseScript::Get_Data_Skill_Cost_Default(int index) const {
    switch (index) {
        case SkillIndex::Roll:
        case SkillIndex::Skill_1:
        case SkillIndex::Skill_2: return 30;
        case SkillIndex::Skill_3: return 40;
        default: return 0;
    }
}

// An index of 2 within the range gives 100 + 50 * 2 = 200 percent; anything outside the range
// gives 0.
int DataBaseScript::Get_Data_Skill_Damage_Persent_Default(int index) const {
    return (index >= SkillIndex::Skill_1 && index <= SkillIndex::Skill_3) ? 100 + 50 * index : 0;
}

// The product is formed in 64 bits so that it cannot overflow an int before the division. Dividing
// last keeps the precision: a base of 200 at stone level 10 gives 2000 / 33 = 60, and level 33
// adds the whole base again.
int DataBaseScript::Get_Plus_Persent_Skill_Dam_by_Lv(int default_dam, int lv_stone) const {
    return Sat(int64_t{default_dam} * lv_stone / 33);
}

// The base serves twice, as the starting amount and as what the stone level scales: 200 with 60
// from the stones makes 260.
int DataBaseScript::Get_Total_Data_Skill_Persent_Damage(int skill_index) const {
    const int b = Get_Data_Skill_Damage_Persent_Default(skill_index);
    return Add(b, Get_Plus_Persent_Skill_Dam_by_Lv(b, At(Record().Skill_Lv_Stone, skill_index)));
}

float DataBaseScript::Get_Data_Skill_Damage_Persent_float(int skill_index) const {
    return static_cast<float>(Get_Total_Data_Skill_Persent_Damage(skill_index)) * kPercent;
}

int DataBaseScript::Get_Data_Skill_Damage_Static_Default(int index) const {
    switch (index) {
        case SkillIndex::Skill_1: return 50;
        case SkillIndex::Skill_2: return 70;
        case SkillIndex::Skill_3: return 100;
        default: return 0;
    }
}

int DataBaseScript::Get_Plus_Static_Dam_Skill_Dam_by_Lv(int default_dam, int lv_stone) const {
    return Sat(int64_t{default_dam} * lv_stone / 20);
}

// Uses the skill's own level, not its stone level, and adds a twentieth of the base per level: a
// base of 70 at level 10 gives 70 + 700 / 20 = 105. The whole sum stays in 64 bits until `Sat`.
int DataBaseScript::Get_Total_Data_Skill_Static_Damage(int skill_index) const {
    const int s = Get_Data_Skill_Damage_Static_Default(skill_index);
    return Sat(s + int64_t{At(Record().Skill_Lv, skill_index)} * s / 20);
}

// The 20 applies from rarity 2 upwards and must agree with the "+20%" that
// `Get_String_Skill_Unlock_Text` writes for rarity 2.
float DataBaseScript::Get_total_Skill_Cri_Per_Up(int index) const {
    return At(Record().Skill_Rare, index) < 2 ? 0.0f : 20.0f;
}

// Likewise tied to the "+50%" text of rarity 4.
float DataBaseScript::Get_total_Skill_Cri_Dam_Up(int index) const {
    return At(Record().Skill_Rare, index) < 4 ? 0.0f : 50.0f;
}

int DataBaseScript::Get_Max_Rare_Skill_Advance() const { return 5; }
int DataBaseScript::Get_Max_Rare_Potion_Advance() const { return 5; }

namespace {

// A rarity outside 1 to 5, 0 included, costs 100.
int Advance_Price(int rare) {
    switch (rare) {
        case 1: return 500;
        case 2: return 5000;
        case 3: return 100000;
        case 4: return 1000000;
        case 5: return 10000000;
        default: return 100;
    }
}

// Entries 0 to 2 are material indexes, 3 to 5 the amounts needed of each in the same order, and 6
// the gold; `Btn_Skill_Orbs` reads its cost in this layout. Orb 2 at rarity 3 gives 2, 57, 53,
// then 90, 45, 4, then 4500.
std::array<int, 7> Orb_Cost(int orb, int rare) {
    const int64_t r2 = int64_t{rare} * rare;
    std::array<int, 7> c{};
    if (orb >= 1 && orb <= 5) {
        c = {orb, 55 + orb, Add(50, rare), Sat(10 * r2), Sat(5 * r2), Add(rare, 1), Sat(500 * r2)};
    } else {
        // An orb number outside 1 to 5 gets a fixed cost that ignores the rarity, apart from the
        // rarity 1 change below.
        c = {1, 21, 56, 10, 10, 1, 1000};
    }
    // Rarity 1 replaces the second and third amounts after either branch: orb 1 would need 10, 5
    // and 2, but needs 10, 1 and 10.
    if (rare == 1) {
        c[4] = 1;
        c[5] = 10;
    }
    return c;
}

}  // namespace

int DataBaseScript::Get_Price_Skill_Advance(int rare) const { return Advance_Price(rare); }
int DataBaseScript::Get_Price_Potion_Advance(int rare) const { return Advance_Price(rare); }

// The index is ignored, so the price depends on the level alone.
double DataBaseScript::Get_Price_Upgrade_Skill(int /*index*/, int lv) const {
    return static_cast<double>(Price_Band_Curve(lv));
}

// Skills and potions share one cost table, whichever skill or potion is asked for; a change to
// `Orb_Cost` alters both.
std::array<int, 7> DataBaseScript::GetData_Skill_Orbs_Material(int /*index_skill*/, int index_orbs, int rare) const {
    return Orb_Cost(index_orbs, rare);
}

std::array<int, 7> DataBaseScript::GetData_Potion_Orbs_Material(int /*index_potion*/, int index_orbs, int rare) const {
    return Orb_Cost(index_orbs, rare);
}
