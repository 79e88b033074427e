// Crafting's roll of the item within a rarity.
#include "data/rules/DataBaseScript.h"
#include "platform/random/random.h"

int DataBaseScript::Get_Draw_Craft() const { return Craft_Position_For_Roll(eh::Random::Range(0.0f, 100.0f)); }

int DataBaseScript::Get_Index_Craft_Equipment(int rarity) const { return Get_Draw_Craft() + 6 * rarity - 6; }

// ++++ added by this project beside the named rules

int DataBaseScript::Craft_Position_For_Roll(float r) {
    if (r < 1) return 6;
    if (r < 6) return 5;
    if (r < 16) return 4;
    if (r < 36) return 3;
    if (r < 71) return 2;
    return 1;
}
