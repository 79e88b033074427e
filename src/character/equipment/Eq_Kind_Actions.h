// What the screens of the kinds that level in their own way do to the record: artifacts
// (crafted from pieces, plus levels to 5), Tb (levels with copies, merges, one worn), souls
// and wings (bought once; a wing is worn and taken off), sword souls (worn and taken off)
// and runes (crafted from two materials and gold, levelled with one material).
//
// Every operation checks everything at the call: the key is an item of the kind within the
// record's arrays and the table's rows, the item's ownership and level cap, and the live
// balance of the purse it pays with (a recipe, price or count is worked out again at the
// call, never taken from what a screen last showed). A refused operation changes nothing and
// answers false. None saves.
#pragma once
#include <array>

struct GameData;
class DataBaseScript;
class Purse;

namespace eq_kind_actions {

// Whether `index` is an item of `kind` (1 .. its last key, within the record's arrays and
// with a row in the kind's table).
bool Is_Item(const GameData& record, const DataBaseScript& rules, int kind, int index);

// ---- artifacts (pieces held as the kind's copies, the plus level as its upgrade level)
int Artifact_Craft_Price(const DataBaseScript& rules, int index);
int Artifact_Upgrade_Price(const GameData& record, const DataBaseScript& rules, int index);
// Crafts an artifact not yet owned for its price in pieces (the plus level stays 0).
bool Craft_Artifact(GameData& record, const DataBaseScript& rules, int index);
// Raises an owned artifact's plus level below the cap for its price in pieces.
bool Upgrade_Artifact(GameData& record, const DataBaseScript& rules, int index);

// ---- Tb
// Raises an owned Tb's level below its cap for 4 x level + 4 copies (no option slot opens).
bool Upgrade_Tb(GameData& record, const DataBaseScript& rules, int index);
struct Tb_Merge {
    bool merged = false;
    int counted = 0;  // what the merge counter takes: the sets less the one that unlocked
};
// Merges every set of 5 copies into the next Tb; the first set only unlocks it when it is
// not owned. Refused at the last Tb and below a set.
Tb_Merge Merge_Tb(GameData& record, const DataBaseScript& rules, int index);

// ---- wearing (Tb, wing, sword soul): the item must be owned; taking off wears none (0)
bool Wear(GameData& record, const DataBaseScript& rules, int kind, int index);
bool Take_Off(GameData& record, int kind);

// ---- bought once (souls, wings)
struct Price {
    int buy_type = 0, price = 0, index = 0;  // the purse's type, amount and extra index
    bool for_sale = false;
};
// A soul's price from its row (the soul's own key is the extra index); not for sale at a
// type of 0 or less. A wing's is material `E_PRICE_TYPE`, not for sale when that is no
// material of the record.
Price Price_Of(const GameData& record, const DataBaseScript& rules, int kind, int index);
// Pays the price from the purse and owns the item; a wing is not worn by it.
bool Buy(GameData& record, const DataBaseScript& rules, Purse& purse, int kind, int index);

// ---- runes
struct Rune_Recipe {
    int material_1 = 0, count_1 = 0, material_2 = 0, count_2 = 0, gold = 0;
    bool material_1_short = false, material_2_short = false, gold_short = false;
    bool can_craft() const { return !material_1_short && !material_2_short && !gold_short; }
};
// The recipe of a rune against the purse as it holds now (when both materials are the same
// one, the second is short unless the balance covers both counts).
Rune_Recipe Rune_Recipe_Of(const DataBaseScript& rules, const Purse& purse, int index);
// The material and count of the next level (the kind's cap reached: count 0).
std::array<int, 2> Rune_Upgrade_Price(const GameData& record, const DataBaseScript& rules, int index);
bool Craft_Rune(GameData& record, const DataBaseScript& rules, Purse& purse, int index);
bool Upgrade_Rune(GameData& record, const DataBaseScript& rules, Purse& purse, int index);
// Some rune the purse can craft now, or some owned one below its cap whose next level it can
// pay (the rune tab's badge).
bool Rune_Craft_Or_Upgrade_Ready(const GameData& record, const DataBaseScript& rules, const Purse& purse);

// ---- sword souls
// A sword soul is owned and none is worn (the worn index names no owned one): the sword-soul
// tab's badge.
bool Sword_Soul_Owned_None_Worn(const GameData& record);

}  // namespace eq_kind_actions
