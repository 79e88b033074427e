/*
 * Turns an entry number into a spend and a change of the record. Each action runs its own Can_
 * test, reads the table row again, derives the same needs with the same helpers, pays them and
 * then writes the collected flag or the new level. Monster and material needs go through the
 * purse, while equipment needs come straight out of the record's copy counts. The payments lean on
 * the test just before them, so both must keep deriving the needs in the same way.
 */
#include "character/collections/Collection_Actions.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"

namespace collection_actions {

namespace {

// Guards the record's lists against entry and item numbers out of range, negative ones included;
// it has to run before the list is indexed.
bool In(const std::vector<int32_t>& a, int i) { return i >= 0 && static_cast<size_t>(i) < a.size(); }
bool In(const std::vector<bool>& a, int i) { return i >= 0 && static_cast<size_t>(i) < a.size(); }

// Needs of one material each, added up where two name the same material (each is paid in
// turn, so the check must see the sum).
struct Needs {
    // Six places are more than the five slots of a material row, so the bound in Add is not
    // reached.
    std::array<std::pair<int, int64_t>, 6> at{};
    int n = 0;
    bool ok = true;
    // A negative count spoils the whole set through ok, and a zero adds nothing. Needs of 30 and
    // 20 of the same material become one need of 50, so a balance of 40 fails, though it would
    // cover either part alone. The sum is 64-bit so that two large counts do not overflow while
    // adding.
    void Add(int index, int64_t count) {
        if (count < 0) ok = false;
        if (count <= 0) return;
        for (int i = 0; i < n; ++i)
            if (at[static_cast<size_t>(i)].first == index) {
                at[static_cast<size_t>(i)].second += count;
                return;
            }
        if (n < static_cast<int>(at.size())) at[static_cast<size_t>(n++)] = {index, count};
    }
    // An empty set that is still ok counts as held, so an entry whose slots are all empty costs
    // nothing.
    bool Held(const Purse& purse) const {
        if (!ok) return false;
        for (int i = 0; i < n; ++i)
            if (purse.Balance(BuyType::Material, at[static_cast<size_t>(i)].first) < at[static_cast<size_t>(i)].second) return false;
        return true;
    }
    // Does not test the balance again: call it only after Held has passed for the same needs and
    // the same purse.
    void Pay(Purse& purse) const {
        for (int i = 0; i < n; ++i)
            purse.Pay(BuyType::Material, static_cast<int32_t>(at[static_cast<size_t>(i)].second), at[static_cast<size_t>(i)].first);
    }
};

// The bound is tested before the table lookup, so null means either a number outside the family or
// a number without a row.
const RefMonCollect* Mon_Row(const DataBaseScript& rules, int entry) {
    return entry >= 1 && entry <= rules.MAX_MONCL_INDEX ? rules::Tables().refMonCollect.find(entry) : nullptr;
}
const RefMatCollect* Mat_Row(const DataBaseScript& rules, int entry) {
    return entry >= 1 && entry <= rules.MAX_MATCL_INDEX ? rules::Tables().refMatCollect.find(entry) : nullptr;
}
// A template because the two equipment tables have different row types that share these column
// names.
template <class Row>
std::array<std::pair<int, int>, 4> Eq_Needs(const Row& r) {
    return {{{r.S_SCO_EQ1_INDEX, r.S_SCO_EQ1_NUM},
             {r.S_SCO_EQ2_INDEX, r.S_SCO_EQ2_NUM},
             {r.S_SCO_EQ3_INDEX, r.S_SCO_EQ3_NUM},
             {r.S_SCO_EQ4_INDEX, r.S_SCO_EQ4_NUM}}};
}

// The four item needs of an equipment entry (item index, copies), or false without a row.
bool Eq_Row(const DataBaseScript& rules, int entry, bool second, std::array<std::pair<int, int>, 4>& needs) {
    // The flag picks both the table and its bound. Without a row, needs is left as the caller
    // passed it.
    if (second) {
        const RefEq2Collect* r =
            entry >= 1 && entry <= rules.MAX_EQCL2_INDEX ? rules::Tables().refEq2Collect.find(entry) : nullptr;
        if (r) needs = Eq_Needs(*r);
        return r != nullptr;
    }
    const RefEqCollect* r = entry >= 1 && entry <= rules.MAX_EQCL_INDEX ? rules::Tables().refEqCollect.find(entry) : nullptr;
    if (r) needs = Eq_Needs(*r);
    return r != nullptr;
}

// The four copy counts an equipment entry spends from, slot by slot.
std::array<std::vector<int32_t>*, 4> Eq_Have(GameData& d, bool second) {
    // The order must match the EQ1 to EQ4 columns, because need number s is looked up in and taken
    // from list number s.
    if (second) return {&d.Have_Helmet, &d.Have_Armor, &d.Have_Belt, &d.Have_Shoes};
    return {&d.Have_Sword, &d.Have_Sd, &d.Have_Ring, &d.Have_Necklace};
}

std::array<std::pair<int, int>, 5> Mat_Slots(const RefMatCollect& r) {
    return {{{r.S_SCO_M1_INDEX, r.S_SCO_M1_NUM},
             {r.S_SCO_M2_INDEX, r.S_SCO_M2_NUM},
             {r.S_SCO_M3_INDEX, r.S_SCO_M3_NUM},
             {r.S_SCO_M4_INDEX, r.S_SCO_M4_NUM},
             {r.S_SCO_M5_INDEX, r.S_SCO_M5_NUM}}};
}

// The needs of a material entry at a level (-1: collecting it); slots of material 0 pay
// nothing.
Needs Mat_Needs(const DataBaseScript& rules, const RefMatCollect& r, int level) {
    Needs n;
    for (const auto& [index, need] : Mat_Slots(r)) {
        // This stands before the skip of material 0, so a negative count spoils the entry even in
        // an otherwise empty slot.
        if (index < 0 || need < 0) n.ok = false;
        if (index == 0) continue;
        n.Add(index, level < 0 ? int64_t{need} : int64_t{rules.Get_Data_Need_Material_MatCL_upgrade(need, level)});
    }
    return n;
}

int Mon_Level(const GameData& d, int entry) { return rules::Entry(d.MONSTER_COLLECTION_LV, entry); }
int Mat_Level(const GameData& d, int entry) { return rules::Entry(d.MATERIAL_COLLECTION_LV, entry); }

}  // namespace

int Bound(const DataBaseScript& rules, Family family) {
    switch (family) {
        case Monsters: return rules.MAX_MONCL_INDEX;
        case Equipment_1: return rules.MAX_EQCL_INDEX;
        case Equipment_2: return rules.MAX_EQCL2_INDEX;
        case Materials: return rules.MAX_MATCL_INDEX;
    }
    // A value outside the four families has no entries.
    return 0;
}

// ---------------------------------------------------------------- monsters

bool Can_Enable_Mon(const GameData& d, const DataBaseScript& rules, const Purse& purse, int entry) {
    const RefMonCollect* r = Mon_Row(rules, entry);
    if (!r || !In(d.MONSTER_COLLECTION, entry) || d.MONSTER_COLLECTION[static_cast<size_t>(entry)]) return false;
    // The monster kind must be a valid index of KILL_MON, although the amount compared below is
    // read from the purse.
    if (r->S_SCO_MON_NUM < 0 || !In(d.KILL_MON, r->S_SCO_MON_INDEX)) return false;
    return purse.Balance(BuyType::Soul, r->S_SCO_MON_INDEX) >= r->S_SCO_MON_NUM;
}

bool Enable_Mon(GameData& d, const DataBaseScript& rules, Purse& purse, int entry) {
    if (!Can_Enable_Mon(d, rules, purse, entry)) return false;
    const RefMonCollect& r = *Mon_Row(rules, entry);
    // The flag and the pet are granted only once this payment reports success.
    if (!purse.Pay(BuyType::Soul, r.S_SCO_MON_NUM, r.S_SCO_MON_INDEX)) return false;
    d.MONSTER_COLLECTION[static_cast<size_t>(entry)] = true;
    // The pet of the entry's number becomes owned and its tab shows the news.
    if (In(d.Eq_14_Pet_Bool, entry)) d.Eq_14_Pet_Bool[static_cast<size_t>(entry)] = true;
    if (In(d.RedOn_Equipment, EqType::Pet)) d.RedOn_Equipment[EqType::Pet] = true;
    return true;
}

bool Can_Level_Mon(const GameData& d, const DataBaseScript& rules, const Purse& purse, int entry) {
    const RefMonCollect* r = Mon_Row(rules, entry);
    if (!r || !rules::Entry(d.MONSTER_COLLECTION, entry) || !In(d.MONSTER_COLLECTION_LV, entry)) return false;
    const int lv = Mon_Level(d, entry);
    // The cap itself is refused: with a cap of 10, level 9 may still rise to 10 and level 10 may
    // not.
    if (lv < 0 || lv >= rules.Get_Max_Lv_MonCL(entry)) return false;
    if (r->S_SCO_MON_NUM < 0 || r->S_SCO_MAT_NUM < 0 || !In(d.KILL_MON, r->S_SCO_MON_INDEX) ||
        !In(d.Material_Have, r->S_SCO_MAT_INDEX))
        return false;
    // Both needs are those of the step from lv to lv + 1, worked out from the level still held.
    const int mat_need = rules.Get_Data_Need_Material_MonCL_upgrade(r->S_SCO_MAT_NUM, lv);
    const int kill_need = rules.Get_Data_Need_Monster_MonCL_upgrade(r->S_SCO_MON_NUM, lv);
    // Both balances must suffice before anything is paid, as Level_Mon takes the kills and the
    // material in two separate payments.
    return purse.Balance(BuyType::Material, r->S_SCO_MAT_INDEX) >= mat_need &&
           purse.Balance(BuyType::Soul, r->S_SCO_MON_INDEX) >= kill_need;
}

bool Level_Mon(GameData& d, const DataBaseScript& rules, Purse& purse, int entry) {
    if (!Can_Level_Mon(d, rules, purse, entry)) return false;
    const RefMonCollect& r = *Mon_Row(rules, entry);
    // Read once before paying, so that both costs and the new level start from the same value.
    const int lv = Mon_Level(d, entry);
    purse.Pay(BuyType::Soul, rules.Get_Data_Need_Monster_MonCL_upgrade(r.S_SCO_MON_NUM, lv), r.S_SCO_MON_INDEX);
    purse.Pay(BuyType::Material, rules.Get_Data_Need_Material_MonCL_upgrade(r.S_SCO_MAT_NUM, lv), r.S_SCO_MAT_INDEX);
    d.MONSTER_COLLECTION_LV[static_cast<size_t>(entry)] = lv + 1;
    return true;
}

// ---------------------------------------------------------------- equipment

bool Can_Enable_Eq(const GameData& d, const DataBaseScript& rules, int entry, bool second) {
    std::array<std::pair<int, int>, 4> needs{};
    const std::vector<bool>& flags = second ? d.EQ2_COLLECTION : d.EQ_COLLECTION;
    if (!Eq_Row(rules, entry, second, needs) || !In(flags, entry) || flags[static_cast<size_t>(entry)]) return false;
    // The cast only satisfies Eq_Have, which returns pointers that Enable_Eq writes through; here
    // the lists are just read.
    const auto have = Eq_Have(const_cast<GameData&>(d), second);
    // The slots spend from four different lists, so they can be tested one by one without adding
    // up. A slot with a need of 0 must still name an index inside its list.
    for (size_t s = 0; s < 4; ++s) {
        const auto [index, need] = needs[s];
        if (need < 0 || !In(*have[s], index) || (*have[s])[static_cast<size_t>(index)] < need) return false;
    }
    return true;
}

bool Enable_Eq(GameData& d, const DataBaseScript& rules, int entry, bool second) {
    if (!Can_Enable_Eq(d, rules, entry, second)) return false;
    std::array<std::pair<int, int>, 4> needs{};
    // The result needs no look, since the test above has already found this row.
    Eq_Row(rules, entry, second, needs);
    const auto have = Eq_Have(d, second);
    // The last copies may go; the items' owned flags stay as they are.
    for (size_t s = 0; s < 4; ++s) (*have[s])[static_cast<size_t>(needs[s].first)] -= needs[s].second;
    (second ? d.EQ2_COLLECTION : d.EQ_COLLECTION)[static_cast<size_t>(entry)] = true;
    return true;
}

// ---------------------------------------------------------------- materials

bool Can_Enable_Mat(const GameData& d, const DataBaseScript& rules, const Purse& purse, int entry) {
    const RefMatCollect* r = Mat_Row(rules, entry);
    if (!r || !In(d.MATERIAL_COLLECTION, entry) || d.MATERIAL_COLLECTION[static_cast<size_t>(entry)]) return false;
    // Level -1 asks for the plain table counts, which keeps collecting apart from level 0, the
    // first real step.
    return Mat_Needs(rules, *r, -1).Held(purse);
}

bool Enable_Mat(GameData& d, const DataBaseScript& rules, Purse& purse, int entry) {
    if (!Can_Enable_Mat(d, rules, purse, entry)) return false;
    Mat_Needs(rules, *Mat_Row(rules, entry), -1).Pay(purse);
    d.MATERIAL_COLLECTION[static_cast<size_t>(entry)] = true;
    return true;
}

bool Can_Level_Mat(const GameData& d, const DataBaseScript& rules, const Purse& purse, int entry) {
    const RefMatCollect* r = Mat_Row(rules, entry);
    if (!r || !rules::Entry(d.MATERIAL_COLLECTION, entry) || !In(d.MATERIAL_COLLECTION_LV, entry)) return false;
    const int lv = Mat_Level(d, entry);
    if (lv < 0 || lv >= rules.Get_Max_Lv_MatCL(entry)) return false;
    return Mat_Needs(rules, *r, lv).Held(purse);
}

bool Level_Mat(GameData& d, const DataBaseScript& rules, Purse& purse, int entry) {
    if (!Can_Level_Mat(d, rules, purse, entry)) return false;
    const int lv = Mat_Level(d, entry);
    // Rebuilds the needs from the same row and level that the test used, so what is paid equals
    // what was found held.
    Mat_Needs(rules, *Mat_Row(rules, entry), lv).Pay(purse);
    d.MATERIAL_COLLECTION_LV[static_cast<size_t>(entry)] = lv + 1;
    return true;
}

}  // namespace collection_actions
