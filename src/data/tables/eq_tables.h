// The table of each equipment kind and the column of its rows that holds the item's rarity.
//
// One list, by kind, serves both the rules that know the kind when compiling (the row type
// comes with it) and those that get the kind as a number.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>

#include "data/game_types.h"
#include "data/tables/DataTableManager.h"

namespace eq_tables {

template <class Row>
struct KindTable {
    tables::Table<Row> DataTableManager::*table;
    int32_t Row::*rarity;
};
template <class Row>
KindTable(tables::Table<Row> DataTableManager::*, int32_t Row::*) -> KindTable<Row>;

// Element kind - 1 is the table of that kind.
inline constexpr std::tuple kTables{
    KindTable{&DataTableManager::refWeapon, &RefWeapon::WP_RARE},
    KindTable{&DataTableManager::refShield, &Ref2Shield::E_RARE},
    KindTable{&DataTableManager::refHelmet, &Ref3Helmet::E_RARE},
    KindTable{&DataTableManager::refArmor, &Ref4Armor::E_RARE},
    KindTable{&DataTableManager::refRing, &Ref5Ring::E_RARE},
    KindTable{&DataTableManager::refBelt, &Ref6Belt::E_RARE},
    KindTable{&DataTableManager::refShoes, &Ref7Shoes::E_RARE},
    KindTable{&DataTableManager::refBook, &Ref8Book::E_RARE},
    KindTable{&DataTableManager::ref9Necklace, &Ref9Necklace::E_RARE},
    KindTable{&DataTableManager::refSkin, &RefSkin::S_STAR},
    KindTable{&DataTableManager::ref11Artipact, &Ref11Artipact::ITEM_RARE},
    KindTable{&DataTableManager::refTB, &RefTB::ITEM_RARE},
    KindTable{&DataTableManager::refSwordsoul, &RefSwordsoul::ITEM_RARE},
    KindTable{&DataTableManager::ref14Pet, &Ref14Pet::S_STAR},
    KindTable{&DataTableManager::ref15Wing, &Ref15Wing::E_RARE},
    KindTable{&DataTableManager::ref16Advanturer, &Ref16Advanturer::S_STAR},
    KindTable{&DataTableManager::ref17SwordSoul, &Ref17SwordSoul::S_STAR},
    KindTable{&DataTableManager::ref18Rune, &Ref18Rune::S_STAR},
};
static_assert(std::tuple_size_v<decltype(kTables)> == eq_type::kLast, "one table per kind");

}  // namespace eq_tables

// The table of a kind known when compiling: Eq_Table<EqType::Tb>(tables) is the Tb table.
template <int Kind>
const auto& Eq_Table(const DataTableManager& t) {
    static_assert(Is_EqType(Kind));
    return t.*(std::get<Kind - 1>(eq_tables::kTables).table);
}

// The table of a kind given as a number.
struct EqTableView {
    std::string_view (*name)(const DataTableManager&);
    size_t (*size)(const DataTableManager&);
    bool (*contains)(const DataTableManager&, int32_t key);
    // The rarity column of the row at `key`; a key without a row reads the default row, and
    // the miss is reported like any table miss.
    int32_t (*rarity)(const DataTableManager&, int32_t key);
};

// The view of a kind 1..18; null for any other number.
const EqTableView* Eq_Table_View(int kind);
