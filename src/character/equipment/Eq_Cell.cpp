#include "character/equipment/Eq_Cell.h"

#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/eq_tables.h"

namespace {

// Where the worn mark comes from.
enum class Worn { Key, Flag, Owned };
// Where the advance label comes from.
enum class Advance { None, Advance, Plus };

// What a kind's cell reads: the level (its upgrade column), the advance, the copies, the
// worn mark, whether its rarity is its table's (else 1), whether its frames take the
// adventurer grade's colour, and whether the copies show before the item is owned.
struct Cell_Reads {
    bool level = false;
    Advance advance = Advance::None;
    bool copies = false;
    Worn worn = Worn::Key;
    bool table_rarity = true;
    bool grade_frames = false;
    bool copies_unowned = false;
};

constexpr Cell_Reads kWornKind{.level = true, .advance = Advance::Advance, .copies = true};

// By kind 1..18.
constexpr Cell_Reads kCells[] = {
    {},
    kWornKind,  // sword
    kWornKind,  // shield
    kWornKind,  // helmet
    kWornKind,  // armor
    kWornKind,  // ring
    kWornKind,  // belt
    kWornKind,  // shoes
    {.worn = Worn::Flag},  // charm: several worn at once
    kWornKind,  // necklace
    {},         // skin
    {.level = true, .copies = true, .worn = Worn::Owned, .copies_unowned = true},  // artifact: pieces
    {.level = true, .advance = Advance::Plus, .copies = true},                     // Tb
    {.worn = Worn::Owned},                                                         // soul
    {},                                                                            // pet
    {},                                                                            // wing
    {.table_rarity = false, .grade_frames = true},                                 // adventurer
    {.level = true},                                                               // sword soul
    {.level = true},                                                               // rune
};
static_assert(std::size(kCells) == eq_type::kLast + 1);

template <class Column>
auto Read(const Column& c, const GameData& d, int index) {
    return c ? rules::Entry(c.of(d), index) : decltype(rules::Entry(c.of(d), index)){};
}

std::string Or_Empty(int32_t v, const char* prefix) { return v == 0 ? std::string() : prefix + std::to_string(v); }

}  // namespace

std::optional<Eq_Cell_View> Eq_Cell(const GameData& d, const DataBaseScript& rules, int kind, int index,
                                    int selected) {
    const EqColumns* c = Eq_Columns(kind);
    if (!c) return std::nullopt;
    const Cell_Reads& reads = kCells[kind];
    Eq_Cell_View v;
    v.owned = Read(c->owned, d, index);
    if (reads.level) v.level = Read(c->upgrade, d, index);
    if (reads.advance == Advance::Advance) v.advance = Read(c->advance, d, index);
    if (reads.advance == Advance::Plus) v.advance = Read(c->plus, d, index);
    if (reads.copies) v.copies = Read(c->copies, d, index);
    const EqTableView* table = Eq_Table_View(kind);
    v.rarity = reads.table_rarity && table ? table->rarity(rules::Tables(), index) : 1;
    switch (reads.worn) {
        case Worn::Key: v.worn_index = c->worn ? c->worn.of(d) : 0; break;
        case Worn::Flag: v.worn_index = Read(c->worn_flags, d, index) ? index : 0; break;
        case Worn::Owned: v.worn_index = v.owned ? index : 0; break;
    }

    v.grade_text = rules.Get_String_Grade_Name(kind, index);
    v.icon = rules.Get_Sprite_Name_Eq(kind, index);
    if (v.owned) {
        v.icon_tint = eq_cell::kWhite;
        v.level_text = Or_Empty(v.level, "Lv.");
        v.advance_text = Or_Empty(v.advance, "+");
        v.copies_text = Or_Empty(v.copies, "");
    } else {
        v.icon_tint = eq_cell::kGrey;
        v.lock_mark = true;
        if (reads.copies_unowned) v.copies_text = Or_Empty(v.copies, "");
    }
    v.grade_color = rules.Get_Color_By_Star(v.rarity);
    v.frame_color = reads.grade_frames ? rules.Get_Color_Advanturer_Grade(index) : v.grade_color;
    v.selected_mark = selected == index;
    v.worn_mark = v.worn_index == index;
    return v;
}
