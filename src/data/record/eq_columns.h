// The record's columns of each equipment kind: which members hold a kind's worn key, owned
// flags, spare copies, levels, locks and option slots.
//
// Every rule and screen that works "by kind" reaches the record through this one view
// instead of a switch over the kinds. A column a kind does not have is empty (false), so a
// rule that serves only some kinds checks the column, or its own set of kinds, and falls back
// to its neutral value.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/game_types.h"
#include "data/record/game_data.h"

// One member of the record, with its stored name.
template <class T>
struct RecordColumn {
    T GameData::*member = nullptr;
    std::string_view name;

    explicit operator bool() const { return member != nullptr; }
    T& of(GameData& d) const { return d.*member; }
    const T& of(const GameData& d) const { return d.*member; }
};

using KeyColumn = RecordColumn<int32_t>;
using FlagsColumn = RecordColumn<std::vector<bool>>;
using CountsColumn = RecordColumn<std::vector<int32_t>>;

struct EqColumns {
    EqType kind = EqType::None;
    // The worn key (the adventurer: the chosen grade). The eight always-worn kinds and the
    // skin never wear 0; for the others 0 means none. Charms have no single worn key.
    KeyColumn worn{};
    bool worn_never_none = false;
    // Charms: any number worn at once, one flag per key.
    FlagsColumn worn_flags{};
    FlagsColumn owned{};
    // Spare copies (artifacts: pieces; skins: their materials, a currency).
    CountsColumn copies{};
    // Upgrade level (artifacts: plus level; Tb, sword souls, runes: level).
    CountsColumn upgrade{};
    CountsColumn advance{};
    CountsColumn plus{};
    FlagsColumn locked{};
    FlagsColumn books{};
    // Special-option slots: keys and their stars. The sword has three slots, the other worn
    // kinds two (the shield's keys are conditions, the others' bonus indexes).
    std::array<CountsColumn, 3> option{};
    std::array<CountsColumn, 3> option_star{};

    // Calls f(column) for every per-key array of the kind: the flags first, then the counts.
    template <class F>
    void for_each_array(F&& f) const {
        for (const FlagsColumn* c : {&owned, &worn_flags, &locked, &books})
            if (*c) f(*c);
        for (const CountsColumn* c : {&copies, &upgrade, &advance, &plus, &option[0], &option[1], &option[2],
                                      &option_star[0], &option_star[1], &option_star[2]})
            if (*c) f(*c);
    }
};

// The columns of a kind 1..18; null for any other number.
const EqColumns* Eq_Columns(int kind);
