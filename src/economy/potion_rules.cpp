// The potion shop's rules: carry limits, prices, weights and the red potion's uses.
#include <algorithm>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"

// Weight of one potion, the divisor of the carry limit below. An unlisted kind weighs 1, so the
// result is never zero and the division always has a valid divisor.
int DataBaseScript::Get_Potion_Weight(int potion) const {
    switch (potion) {
        case PotionIndex::Red: return 3;
        case PotionIndex::Immune: return 25;
        case PotionIndex::Green:
        case PotionIndex::Purple: return 5;
        default: return 1;
    }
}

// Whole potions that fit into the total carry weight, rounded down but at least one, so a weak
// character can still carry a single heavy potion. With a total weight of 100, red gives 100 / 3 =
// 33 and immune 100 / 25 = 4; with 20, immune gives 0 and is raised to 1.
int DataBaseScript::Get_Potion_Can_Max_Numb(int potion) const {
    return std::max(Get_Total_Weight() / Get_Potion_Weight(potion), 1);
}

int DataBaseScript::Get_Red_Potion_Uses(int setting) const {
    switch (setting) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 4: return 5;
        case 5: return 10;
        default: return 1;
    }
}

int DataBaseScript::Get_Potion_Price(int potion) const {
    switch (potion) {
        case PotionIndex::Red: return 50;
        case PotionIndex::Immune:
        case PotionIndex::Green: return 500;
        case PotionIndex::Purple: return 100;
        default: return 100;
    }
}

float DataBaseScript::Get_Alpha_Deactive_Float() const { return 0.5f; }

int DataBaseScript::Get_Ticket_Price_Gem(int /*any*/) const { return 100; }
