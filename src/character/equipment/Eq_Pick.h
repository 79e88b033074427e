// The select-and-equip kinds (adventurer, charm, pet, skin): what their panels show of the
// selected item, the equip on the record, and the skin panel's grid and craft shortcut.
// None of them levels, merges or sells; the bonuses they list come from the item's row.
//
// - adventurer: the chosen grade's damage, health and potion bonuses; its name and frames
//   in the grade's colour (which repeats every eleven grades), the rarity in the star's.
// - charm: its two options (a row whose option is 0 hides); any number of charms are worn
//   at once and a worn charm stays worn (there is no way to take one off).
// - pet: the gold gain every owned pet adds, the damage the worn one adds, the pets' total.
// - skin: the item drop every owned skin adds, the attack speed the worn one adds, the
//   skins' total; the grid of owned skins or of one star.
#pragma once
#include <string>
#include <vector>

#include "platform/core/math.h"

struct GameData;
class DataBaseScript;

struct Eq_Pick_View {
    int32_t kind = 0, index = 1, rarity = 1;
    bool owned = false, worn = false;
    std::string rarity_text, grade_text, name, icon;
    eh::Color rarity_color, name_color, frame_color, icon_tint;
    // Owned and not worn: the equip button; owned and worn: the worn mark; not owned: the
    // lock and the locked mark.
    bool equip_shown = false, worn_shown = false, lock_shown = true;
    // The bonus values, by widget name, and the caption's colour (green when owned).
    struct Value {
        const char* widget;
        std::string text;
    };
    std::vector<Value> values;
    eh::Color caption_color;
    std::string total_text;  // pets and skins
    // Charms: the two option rows.
    struct Option {
        bool shown = false;
        float alpha = 1;
        std::string name, value;
        eh::Color value_color;
    };
    Option options[2];
};

namespace eq_pick {
inline constexpr eh::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};  // #99FF66
inline constexpr eh::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr eh::Color kWhite{1, 1, 1, 1};
inline constexpr eh::Color kRed{1.0f, 0.31f, 0.31f, 1.0f};

// Whether `kind` is one of the four (16, 8, 14, 10).
bool Is_Pick_Kind(int kind);
// The item of `kind` at `index` as its panel shows it; a key with no row shows the default
// row's values but is neither owned nor equippable.
Eq_Pick_View Describe(const GameData& record, const DataBaseScript& rules, int kind, int index);
// Equips the item: it must be an item of the kind (a row, within the record's arrays) and
// owned. A charm is added to the worn ones; the others replace the worn key. False when
// refused (nothing changed).
bool Equip(GameData& record, const DataBaseScript& rules, int kind, int index);

// The skin grid of tab `tab` (0 or less: the owned skins; otherwise the skins of that star,
// owned or not) over cells 1 .. cells - 1 (cell i shows skin i; cell 0 is left alone): for
// each cell whether it stands and, for those that do, its place, packed six to a row from
// x = -270 in steps of 110, rows going down by 110, in skin order.
struct Grid_Cell {
    int skin = 0;
    bool shown = false;
    float x = 0, y = 0;
};
std::vector<Grid_Cell> Skin_Grid(const GameData& record, const DataBaseScript& rules, int tab, int cells);
// The rarity of the skin craft page the skin's shortcut opens: its own star for craft kind 0,
// 6 for craft kind 1, 0 (nothing) for any other kind or a key with no row.
int Skin_Craft_Rarity(const DataBaseScript& rules, int skin);
}  // namespace eq_pick
