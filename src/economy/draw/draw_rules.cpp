// The draw machine's rules: grade weights and the grade roll, the machines' level tables
// and prices, the Tb machine's steps and its figures, the draw texts.
#include <array>
#include <string>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/random/random.h"

namespace {

// The weight of grades 1..30 (index 0 is grade 1), 32-bit floats as the roll adds them.
constexpr std::array<float, 30> kGradeWeights = {
    7.0f,     40.0f,    25.0f,    15.0f,    4.0f,     3.0f,     2.0f,     1.0f,     0.8f,     0.45f,
    0.22f,    0.1f,     0.05f,    0.025f,   0.012f,   0.006f,   0.003f,   0.0015f,  0.0007f,  0.0003f,
    0.0002f,  0.0001f,  0.00009f, 0.00008f, 0.00007f, 0.00006f, 0.00005f, 0.00004f, 0.00002f, 0.00001f};

// The one premium value that halves the weights in Grade_For_Roll; any other value doubles them.
constexpr int kPremiumHalf = 99;

}  // namespace

// ---------------------------------------------------------------- the equipment machines

float DataBaseScript::Get_Persent_Draw_Equipment(int grade) const {
    // Grades outside 1..30 weigh nothing, so callers need no range check of their own.
    return grade >= 1 && grade <= 30 ? kGradeWeights[static_cast<size_t>(grade - 1)] : 0.0f;
}

// Scales the weight by the machine's recorded level plus one, without the premium factor of the
// roll: grade 5 at level 3 gives 4 * 4 = 16.
float DataBaseScript::Get_Persent_Draw_Equipment_by_Type(int grade, int draw_type) const {
    const int level = rules::Entry(rules::Record().Draw_Eq_Lv, draw_type);
    return Get_Persent_Draw_Equipment(grade) * static_cast<float>(level + 1);
}

// Adds up scaled weights from grade 30 downwards and returns the first grade whose running sum
// reaches r, so small rolls give high grades and a larger factor pushes results upwards. At level
// 0 with the doubled weights, r = 50 passes grade 5 (sum about 23.3) and stops at grade 4 (about
// 53.3). Starting with the tiny weights also keeps them from being lost in a large float sum.
int DataBaseScript::Grade_For_Roll(int level, int premium, float r) const {
    const float m = premium == kPremiumHalf ? 0.5f : 2.0f;
    const float levels = static_cast<float>(level + 1);
    float sum = 0.0f;
    for (int g = 30; g >= 1; --g) {
        const float w = m * Get_Persent_Draw_Equipment(g) * levels;
        sum += w;
        if (sum >= r) return g < 2 ? 1 : g;
    }
    // Reached when r exceeds the whole sum. With halved weights at level 0 the sum is only about
    // 49.3, so r = 50 ends here.
    return 1;
}

int DataBaseScript::Get_Index_Draw_Equipment_by_draw_lv(int level, int premium) const {
    return Grade_For_Roll(level, premium, eh::Random::Range(0.0f, 100.0f));
}

// Grows with the cube of the level: 20 at level 0, 45 at level 1, 25020 at level 10. The product
// is formed in 64 bits before it is narrowed.
int DataBaseScript::Need_Exp_Draw_Eq(int level) const {
    const int64_t n = level;
    return rules::Saturate_Int(25 * n * n * n + 20);
}

int DataBaseScript::Get_Price_Draw_Item_1x(int draw_type) const {
    switch (draw_type) {
        case DrawType::Weapon: return 50;
        case DrawType::Armour: return 100;
        case DrawType::Accessory: return 300;
        case DrawType::Tb: return 50;
        default: return 500;
    }
}

// Each price is ten times the single one of the same type, so the eleventh item is free. The
// multi-card screen derives its 66-item price from this, so a change here moves both.
int DataBaseScript::Get_Price_Draw_Item_11x(int draw_type) const {
    switch (draw_type) {
        case DrawType::Weapon: return 500;
        case DrawType::Armour: return 1000;
        case DrawType::Accessory: return 3000;
        case DrawType::Tb: return 500;
        default: return 5000;
    }
}

std::string DataBaseScript::Get_String_Draw_Level_String(int draw_type, int level) const {
    return rules::Tables().GetLanguageData(949) + "(" + Get_String_Draw_Type(draw_type) + ") Level " +
           std::to_string(level);
}

// ---------------------------------------------------------------- the Tb machine

int DataBaseScript::Need_Exp_DRAW_TB(int level) const {
    // Widened before the addition, so neither the sum nor the square is formed in 32 bits. Level 0
    // needs 50 and level 9 needs 5000.
    const int64_t n = int64_t{level} + 1;
    return rules::Saturate_Int(n * n * 50);
}

// The limits are cumulative and strict, so their order matters: r = 3.0 is already step 8, and r =
// 20 passes 18 and gives step 4. From 69 up the step is 1.
int DataBaseScript::Tb_Step_For_Roll(float r) {
    if (r < 3.0f) return 9;
    if (r < 6.0f) return 8;
    if (r < 9.0f) return 7;
    if (r < 12.0f) return 6;
    if (r < 18.0f) return 5;
    if (r < 27.0f) return 4;
    if (r < 42.0f) return 3;
    if (r < 69.0f) return 2;
    return 1;
}

// The machine's level shifts the whole range of steps: level 3 with a roll of 20 gives 3 + 4 = 7.
// The result is not capped here.
int DataBaseScript::Get_Draw_TB_Index() const {
    return rules::Record().TB_DRAW_LV + Tb_Step_For_Roll(eh::Random::Range(0.0f, 100.0f));
}

float DataBaseScript::Get_Draw_Tb_Persent(int step) const {
    switch (step) {
        case 2: return 27.0f;
        case 3: return 15.0f;
        case 4: return 9.0f;
        case 5: return 6.0f;
        case 6: return 3.0f;
        case 7: return 0.1f;
        case 8: return 0.01f;
        case 9: return 0.001f;
        default: return 40.0f;
    }
}

// Scans upwards so that the last owned index wins, gaps included. Returns 0 both when nothing is
// owned and when only index 0 is.
int DataBaseScript::Get_Tracking_TB_Max() const {
    const GameData& d = rules::Record();
    int best = 0;
    for (int i = 0; i <= Get_Max_Eq_Index_By_Type(EqType::Tb); ++i)
        if (rules::Entry(d.Eq_12_Tb_Bool, i)) best = i;
    return best;
}

// ---------------------------------------------------------------- other draws

int DataBaseScript::Get_Index_Draw_Eq(int kind, int rarity) const {
    // Only swords are drawn by rarity; every other kind gets index 1 whatever rarity is asked for.
    return kind == EqType::Sword ? Draw_Weapon_by_Rare(rarity) : 1;
}
