// What the stat, option and passive rules share: the live record, tables and event flags,
// and short names for the clamped number conversions of rule_math.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "data/globals/event_main.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/number_text.h"
#include "data/rules/pre_rolled.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"

namespace stats {

using rules::Float_Text;
using rules::Int_Text;
using rules::Next_Pre_Rolled;
using rules::Record;
using rules::Tables;

// Record arrays read by key; a key outside the array reads 0 / false.
inline int32_t At(const std::vector<int32_t>& v, int32_t i) { return rules::Entry(v, i); }
inline bool On(const std::vector<bool>& v, int32_t i) { return rules::Entry(v, i); }

// Wide results back into an int, clamped; floats truncated toward zero, clamped.
constexpr int32_t Sat(int64_t v) { return rules::Saturate_Int(v); }
inline int32_t Trunc(float v) { return rules::Float_To_Int(v); }
inline int32_t Trunc(double v) { return rules::Double_To_Int(v); }
constexpr int32_t Add(int32_t a, int32_t b) { return rules::Add_Sat(a, b); }
constexpr int32_t Mul(int32_t a, int32_t b) { return rules::Mul_Sat(a, b); }

// Adds value(key, row) over every key 1..n of a kind whose flag is set (owned or equipped), in
// ascending order, in 64 bits; the caller saturates once at the end.
template <class Row, class Value>
int64_t Sum_Owned(const tables::Table<Row>& table, const std::vector<bool>& owned, int n, Value value) {
    int64_t sum = 0;
    for (int k = 1; k <= n; ++k)
        if (On(owned, k)) sum += value(k, table[k]);
    return sum;
}

// The same over the keys 1..the kind's cap of kind `Kind`, with the kind's owned flags (or,
// with Flags = &EqColumns::worn_flags, its worn flags) and its table's rows.
template <int Kind, FlagsColumn EqColumns::*Flags = &EqColumns::owned, class Rules, class Value>
int64_t Sum_Owned_Of(const Rules& db, Value value) {
    return Sum_Owned(Eq_Table<Kind>(Tables()), (Eq_Columns(Kind)->*Flags).of(Record()),
                     db.Get_Max_Eq_Index_By_Type(Kind), value);
}

// value(key) summed in `Sum` over every owned key 1..cap of a kind given as a number, in
// ascending order; 0 for a kind without owned flags.
template <class Sum, class Rules, class Value>
Sum Sum_Owned_Keys(const Rules& db, int kind, Value value) {
    const EqColumns* c = Eq_Columns(kind);
    Sum sum{};
    if (!c || !c->owned) return sum;
    const std::vector<bool>& owned = c->owned.of(Record());
    const int cap = db.Get_Max_Eq_Index_By_Type(kind);
    for (int k = 1; k <= cap; ++k)
        if (On(owned, k)) sum += value(k);
    return sum;
}

// The single-precision 0.01 that percentages are applied by.
inline constexpr float kPercent = 0.01f;

inline std::string Lang(int id) { return Tables().GetLanguageData(id); }
inline std::string Name(int id) { return Tables().Get_Name_Data(id); }

// The live event flags; with no event object live, no event runs.
inline bool Event_Gold2x() { return Event_Main::instance && Event_Main::instance->ON_Event_Gold2x; }
inline bool Event_Drop2x() { return Event_Main::instance && Event_Main::instance->ON_Event_Drop2x; }
inline bool Event_Exp2x() { return Event_Main::instance && Event_Main::instance->ON_Event_Exp2x; }

}  // namespace stats
