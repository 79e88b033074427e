/*
 * Maps each equipment kind to the record members that hold its data, so that code can work on any
 * kind through one description instead of a switch. The table is constant and indexed by the
 * kind's number. A kind names just the columns it has and the rest keep their defaults: Charm has
 * worn_flags in place of a worn key, and Artifact has neither. Eq_Columns hands out the entries,
 * and a check at compile time keeps the table in step with EqType.
 */
#include "data/record/eq_columns.h"

#include <iterator>

namespace {

// Pairs a pointer to the member with its name as text, both from one token, so the two cannot
// differ: EH_COLUMN(Bool_Ring) gives {&GameData::Bool_Ring, "Bool_Ring"}. A member that GameData
// does not have stops the build.
#define EH_COLUMN(member) {&GameData::member, #member}

// The seven worn kinds besides the sword share one set of members, suffix X.
#define EH_WORN_KIND(kind_, X)                                                               \
    EqColumns {                                                                             \
        .kind = kind_, .worn = EH_COLUMN(Equiped_##X), .worn_never_none = true,              \
        .owned = EH_COLUMN(Bool_##X), .copies = EH_COLUMN(Have_##X),                         \
        .upgrade = EH_COLUMN(Upgrade_##X), .advance = EH_COLUMN(Advance_##X),                \
        .locked = EH_COLUMN(Locked_##X),                                                     \
        .option = {{EH_COLUMN(Ele_1_##X), EH_COLUMN(Ele_2_##X), {}}},                         \
        .option_star = {{EH_COLUMN(Ele_1_##X##_Rare), EH_COLUMN(Ele_2_##X##_Rare), {}}},      \
    }

// By kind; entry 0 stands for no kind and is never handed out.
constexpr EqColumns kColumns[] = {
    {},
    {
        .kind = EqType::Sword,
        .worn = EH_COLUMN(Equiped_Sword),
        .worn_never_none = true,
        .owned = EH_COLUMN(Bool_Sword),
        .copies = EH_COLUMN(Have_Sword),
        .upgrade = EH_COLUMN(Upgrade_Sword),
        .advance = EH_COLUMN(Advance_Sword),
        .locked = EH_COLUMN(Locked_Sword),
        .option = {{EH_COLUMN(Elemental_1_Sword), EH_COLUMN(Elemental_2_Sword), EH_COLUMN(Elemental_3_Sword)}},
        .option_star = {{EH_COLUMN(Elemental_1_Sword_Rare), EH_COLUMN(Elemental_2_Sword_Rare),
                         EH_COLUMN(Elemental_3_Sword_Rare)}},
    },
    EH_WORN_KIND(EqType::Shield, Sd),
    EH_WORN_KIND(EqType::Helmet, Helmet),
    EH_WORN_KIND(EqType::Armor, Armor),
    EH_WORN_KIND(EqType::Ring, Ring),
    EH_WORN_KIND(EqType::Belt, Belt),
    EH_WORN_KIND(EqType::Shoes, Shoes),
    {.kind = EqType::Charm, .worn_flags = EH_COLUMN(Equiped_Charm), .owned = EH_COLUMN(Bool_Charm)},
    EH_WORN_KIND(EqType::Necklace, Necklace),
    {
        .kind = EqType::Skin,
        .worn = EH_COLUMN(Equiped_Skin),
        .worn_never_none = true,
        .owned = EH_COLUMN(Bool_Skin),
        .copies = EH_COLUMN(Materials_Skin),
        .upgrade = EH_COLUMN(Eq_Skin_Lv),
    },
    {
        .kind = EqType::Artifact,
        .owned = EH_COLUMN(Eq_11_Artipact_Bool),
        .copies = EH_COLUMN(Eq_11_Artipact_Have),
        .upgrade = EH_COLUMN(Eq_11_Artipact_Plus),
    },
    {
        .kind = EqType::Tb,
        .worn = EH_COLUMN(Equiped_12_Tb),
        .owned = EH_COLUMN(Eq_12_Tb_Bool),
        .copies = EH_COLUMN(Eq_12_Tb_Have),
        .upgrade = EH_COLUMN(Eq_12_Tb_Lv),
        .plus = EH_COLUMN(Eq_12_Tb_Plus),
        .books = EH_COLUMN(Eq_12_Tb_Book),
    },
    {.kind = EqType::Soul, .worn = EH_COLUMN(Equiped_13_Soul), .owned = EH_COLUMN(Eq_13_Soul_Bool)},
    {
        .kind = EqType::Pet,
        .worn = EH_COLUMN(Equiped_14_Pet),
        .owned = EH_COLUMN(Eq_14_Pet_Bool),
        .copies = EH_COLUMN(Eq_14_Pet_Have),
        .plus = EH_COLUMN(Eq_14_Pet_Plus),
    },
    {.kind = EqType::Wing, .worn = EH_COLUMN(Equiped_15_Wing), .owned = EH_COLUMN(Bool_15_Wing)},
    {.kind = EqType::Adventurer, .worn = EH_COLUMN(Now_Advanturer), .owned = EH_COLUMN(Bool_Advanturer)},
    {
        .kind = EqType::SwordSoul,
        .worn = EH_COLUMN(Equiped_17_SwordSoul),
        .owned = EH_COLUMN(Bool_17_SwordSoul),
        .upgrade = EH_COLUMN(Eq_17_SwordSoul_Lv),
    },
    {.kind = EqType::Rune, .worn = EH_COLUMN(Equiped_18), .owned = EH_COLUMN(Eq_18_Bool), .upgrade = EH_COLUMN(Eq_18_Lv)},
};

#undef EH_WORN_KIND
#undef EH_COLUMN

// Proves that position and kind agree, which plain indexing relies on. If the Ring and Belt
// entries were swapped, entry 5 would hold kind 6 and the build would stop.
constexpr bool Kinds_In_Place() {
    for (int k = 0; k < static_cast<int>(std::size(kColumns)); ++k)
        if (kColumns[k].kind != k) return false;
    // The loop alone would miss an entry left off the end, so the length must also be 19, for
    // kinds 0 to 18.
    return std::size(kColumns) == eq_type::kLast + 1;
}
static_assert(Kinds_In_Place(), "one entry per kind, at its number");

}  // namespace

// Returns null for 0, negative numbers and anything above 18, so callers with an unchecked kind
// must test the result. The entry is static and must not be freed.
const EqColumns* Eq_Columns(int kind) {
    if (!Is_EqType(kind)) return nullptr;
    return &kColumns[kind];
}
