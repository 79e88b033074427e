/*
 * Builds one EqTableView for each entry of eq_tables::kTables when compiling, so that a kind known
 * only as a number can reach tables of different row types.
 */
#include "data/tables/eq_tables.h"

#include <array>
#include <utility>

namespace {

template <size_t I>
constexpr auto kKind = std::get<I>(eq_tables::kTables);

template <size_t I>
constexpr EqTableView Make_View() {
    // The lambdas capture nothing, which lets them convert to plain function pointers.
    return {
        [](const DataTableManager& t) { return (t.*kKind<I>.table).name(); },
        [](const DataTableManager& t) { return (t.*kKind<I>.table).size(); },
        [](const DataTableManager& t, int32_t key) { return (t.*kKind<I>.table).contains(key); },
        [](const DataTableManager& t, int32_t key) { return (t.*kKind<I>.table)[key].*kKind<I>.rarity; },
    };
}

template <size_t... I>
constexpr std::array<EqTableView, sizeof...(I)> Make_Views(std::index_sequence<I...>) {
    return {Make_View<I>()...};
}

// Element kind - 1.
constexpr auto kViews = Make_Views(std::make_index_sequence<eq_type::kLast>{});

}  // namespace

// Kind 10 takes element 9, refSkin with S_STAR as its rarity.
const EqTableView* Eq_Table_View(int kind) { return Is_EqType(kind) ? &kViews[static_cast<size_t>(kind - 1)] : nullptr; }
