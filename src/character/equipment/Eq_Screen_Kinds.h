// What the equipment screens of the worn kinds (sword, shield, helmet, armor, ring, belt,
// shoes, necklace) read, roll and do per kind, in one table: the screen's style, its action
// set and merge count, the item
// table's base value, its value per level and the shield's block, the passive and total
// rules with the total's caption, the text of an option slot, what counts as a rolled
// slot, and the option and star draws.
#pragma once
#include <span>
#include <string>

#include "character/equipment/Eq_Actions.h"

struct GameData;
class DataBaseScript;
class DataTableManager;

enum class Eq_Screen_Style { Weapon, Shield, Panel };

struct Eq_Screen_Kind {
    int kind = 0;
    Eq_Screen_Style style = Eq_Screen_Style::Panel;
    // The base value of the item's row; its value per level (0 where the screen shows none);
    // the block (the shield only).
    int (*base)(const DataTableManager&, int index) = nullptr;
    int (*per_level)(const DataTableManager&, int index) = nullptr;
    int (*block)(const DataTableManager&, int index) = nullptr;
    // The item's passive at a rarity and level, and the kind's total over owned items.
    float (*passive)(const DataBaseScript&, int rarity, int level) = nullptr;
    int (*total)(const DataBaseScript&, int kind) = nullptr;
    int total_text_id = 0;
    // The slot's text at a key and star.
    std::string (*slot_text)(const DataBaseScript&, int key, int star) = nullptr;
    // A slot counts as rolled when its star is above 0 (the shield, whose key 0 is the first
    // condition), else when its key is.
    bool rolled_by_star = false;
    // A new key for a slot that may not repeat `excluded` (0: anything), and its star.
    int (*draw_key)(const DataBaseScript&, int excluded) = nullptr;
    int (*draw_star)(const DataBaseScript&) = nullptr;
    // Whether a slot opened by an upgrade may not repeat the other slot's key (the sword).
    bool slots_differ = false;
    // Ring and necklace show their base value in orange.
    bool orange_value = false;
    // What the screen's buttons do (null: the worn kinds' `eq_actions::kWorn`), and how its
    // merge counts (the sword and shield screens less the set that unlocked the next item; the
    // detail panels every set, marking the kind's new item).
    const eq_actions::Action_Set* actions = nullptr;
    eq_actions::Merge_Count merge_count = eq_actions::Merge_Count::Every_Set;
};

// The entry of a kind, or null for a kind without such a screen.
const Eq_Screen_Kind* Eq_Screen_Of(int kind);
// Every kind with such a screen, in the equipment panel's tab order.
std::span<const Eq_Screen_Kind> Eq_Screen_Kinds();
