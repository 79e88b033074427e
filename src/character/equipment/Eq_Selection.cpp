/*
 * Holds one selected item index per equipment kind, filled from the record on waking and changed
 * afterwards through `Select`. The starting pass leaves each entry at 1 or more, while `Select`
 * stores the index it is given as it is.
 */
#include "character/equipment/Eq_Selection.h"

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/record/eq_columns.h"

namespace {
// The kinds whose selection starts at item 1 whatever is worn.
constexpr EqKinds kStartAtOne{EqType::Charm, EqType::Artifact, EqType::Soul, EqType::Adventurer};
// The kinds whose selection starts at the worn item.
constexpr EqKinds kStartWorn = EqKinds::Range(EqType::Sword, EqType::Shoes) |
                               EqKinds{EqType::Necklace, EqType::Skin, EqType::Tb, EqType::Pet, EqType::Wing,
                                       EqType::SwordSoul};
}  // namespace

void Eq_Selection::on_awake() {
    if (DataManager* owner = DataManager::Instance()) Start_Eq_Index(owner->gameData);
}

void Eq_Selection::Start_Eq_Index(const GameData& record) {
    // Clearing first means a second start keeps no old selection for kinds found in neither set.
    UI_Selected_Equipment_Index.fill(0);
    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind) {
        const EqColumns* c = Eq_Columns(kind);
        int32_t& entry = UI_Selected_Equipment_Index[static_cast<size_t>(kind)];
        // A kind without columns or without a worn column stays at 0 here, and the last loop turns
        // it into 1.
        if (kStartWorn.has(kind) && c && c->worn) entry = c->worn.of(record);
        if (kStartAtOne.has(kind)) entry = 1;
    }
    // This also covers a worn key of 0 or below.
    for (int32_t& entry : UI_Selected_Equipment_Index)
        if (entry <= 0) entry = 1;
}

int32_t Eq_Selection::Selected(int kind) const {
    return kind >= 0 && kind < static_cast<int>(UI_Selected_Equipment_Index.size())
               ? UI_Selected_Equipment_Index[static_cast<size_t>(kind)]
               : 1;
}

// A kind outside the table is ignored, matching `Selected`, which answers 1 for it.
void Eq_Selection::Select(int kind, int32_t index) {
    if (kind >= 0 && kind < static_cast<int>(UI_Selected_Equipment_Index.size()))
        UI_Selected_Equipment_Index[static_cast<size_t>(kind)] = index;
}
