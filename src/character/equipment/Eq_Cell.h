// What an item cell of an equipment grid shows, for every kind: the icon and its tint,
// the level, advance and copy labels, the grade label, the two frame colours and the
// selected, worn and not-owned marks. One table says what each kind reads of the record
// (its columns come from `Eq_Columns`, its rarity from `Eq_Table_View`).
#pragma once
#include <optional>
#include <string>

#include "platform/core/math.h"

struct GameData;
class DataBaseScript;

struct Eq_Cell_View {
    int32_t level = 0, advance = 0, copies = 0, rarity = 1, worn_index = 1;
    bool owned = false;
    std::string icon, level_text, advance_text, copies_text, grade_text;
    eh::Color icon_tint, frame_color, grade_color;
    bool selected_mark = false, worn_mark = false, lock_mark = false;
};

namespace eq_cell {
inline constexpr eh::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr eh::Color kWhite{1, 1, 1, 1};
}  // namespace eq_cell

// The cell of item `index` of `kind` with `selected` the kind's selected index; none for a
// number that is no kind (such a cell keeps what it shows).
std::optional<Eq_Cell_View> Eq_Cell(const GameData& record, const DataBaseScript& rules, int kind, int index,
                                    int selected);
