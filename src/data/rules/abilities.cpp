// Ability rows: caps, values, prices and the sign and unit beside the value.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// 2 lv^2 + 1 and the like, computed wide and kept in the int range.
int Square_Price(int64_t a, int level, int64_t b) { return Sat(a * level * level + b); }

}  // namespace

int DataBaseScript::MAXLV_ABILITY(int row) const {
    switch (row) {
        case 1: return 50;
        case 2:
        case 3: return 30;
        case 4: return 1000;
        case 5: return 50;
        case 10: return 50;
        case 11:
        case 12: return 100;
        case 13: return 50;
        case 14: return 100;
        case 15:
        case 16:
        case 17:
        case 18: return 25;
        case 21:
        case 22:
        case 23:
        case 24: return 50;
        case 26: return 50;
        case 27: return 30;
        case 28: return 20;
        case 29: return 1000;
        case 31:
        case 32:
        case 33:
        case 34: return 50;
        case 35:
        case 36:
        case 37:
        case 38: return 100;
        default: return 50;
    }
}

float DataBaseScript::Get_Data_Ability(int row, int level) const {
    const float lv = static_cast<float>(level);
    switch (row) {
        case 10: return 0.01f * lv;
        case 11: return lv;
        case 12: return 5.0f * lv;
        case 13: return 0.1f * lv;
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 21: return lv;
        case 22:
        case 23: return 0.1f * lv;
        case 24: return 0.2f * lv;
        case 26: return 2.0f * lv;
        case 27: return 10.0f * lv;
        case 28: return lv;
        case 29: return 20.0f * lv;
        case 31: return lv;
        case 32:
        case 33:
        case 34: return 0.2f * lv;
        case 35: return 2.0f * lv;
        case 36:
        case 37:
        case 38: return lv;
        default: return 0.0f;
    }
}

int DataBaseScript::Price_Band_Curve(int level) {
    const int64_t lv = level;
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
    return Sat(p);
}

double DataBaseScript::Get_Price_Upgrade_Ability(int row, int level) const {
    int price;
    if ((row >= 1 && row <= 4) || (row >= 26 && row <= 29)) price = 1;
    else if (row >= 10 && row <= 14) price = Price_Band_Curve(level);
    else if (row == 15) price = Square_Price(5000, level, 10000);
    else if (row == 16) price = Square_Price(250, level, 500);
    else if (row == 17 || row == 18) price = Square_Price(25, level, 50);
    else if ((row >= 21 && row <= 24) || (row >= 31 && row <= 38)) price = Square_Price(2, level, 1);
    else price = Sat(int64_t{10} * level + 10);
    return static_cast<double>(price);
}

std::array<std::string, 2> DataBaseScript::Get_String_Ability_Back(int row) const {
    switch (row) {
        case 10:
        case 13:
        case 22:
        case 23:
        case 24:
        case 28:
        case 32:
        case 33:
        case 34: return {"+", "%"};
        case 11:
        case 12:
        case 14:
        case 15:
        case 16:
        case 17:
        case 18:
        case 21:
        case 26:
        case 27:
        case 29:
        case 31: return {"+", ""};
        default: return {"", ""};
    }
}

int DataBaseScript::MAXLV_SKILL(int /*skill_index*/) const { return 100; }

int DataBaseScript::Get_A_Skill_Persent_by_Plus(int level) const { return level / 2; }
