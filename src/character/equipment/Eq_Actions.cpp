/*
 * Works on one equipment item in place, inside the record's per-kind columns. Upgrade, Merge,
 * Reroll, Equip and Lock each begin with Owned_Item, which runs Is_Item and then the ownership
 * test, and hands back an Item: a view whose references point into the record. All checks and
 * costs are worked out before the first write, so a refusal has nothing to undo. Upgrade and
 * Reroll both fill option slots through Item::roll, and kWorn hands the five operations out as
 * function pointers.
 */
#include "character/equipment/Eq_Actions.h"

#include <optional>

#include "character/equipment/Eq_Screen_Kinds.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"

namespace eq_actions {

namespace {

constexpr int kSlots = 2;

// Holds references, not data, so a const Item still writes to the record and must not outlive it.
struct Item {
    const EqColumns& c;
    const Eq_Screen_Kind& screen;
    GameData& d;
    int index;

    // Indexed without a range check, as is level(); both rely on Is_Item having compared the index
    // with these two columns.
    int32_t& copies() const { return c.copies.of(d)[static_cast<size_t>(index)]; }
    int32_t& level() const { return c.upgrade.of(d)[static_cast<size_t>(index)]; }
    bool owned() const { return rules::Entry(c.owned.of(d), index); }
    bool locked() const { return rules::Entry(c.locked.of(d), index); }
    int32_t key(int slot) const { return rules::Entry(c.option[static_cast<size_t>(slot)].of(d), index); }
    // An excluded key of 0 is what callers pass when no key has to be avoided.
    void roll(const DataBaseScript& r, int slot, int excluded) const {
        const int key = screen.draw_key(r, excluded);
        const int star = screen.draw_star(r);
        rules::Set_Entry(c.option[static_cast<size_t>(slot)].of(d), index, key);
        rules::Set_Entry(c.option_star[static_cast<size_t>(slot)].of(d), index, star);
    }
};

bool In(const std::vector<int32_t>& a, int i) { return i >= 0 && static_cast<size_t>(i) < a.size(); }

// The item, when `index` is an owned item of a kind with a screen.
std::optional<Item> Owned_Item(GameData& d, const DataBaseScript& r, int kind, int index) {
    if (!Is_Item(d, r, kind, index)) return std::nullopt;
    // Both lookups are dereferenced untested because Is_Item has already refused a kind for which
    // either is null.
    Item item{*Eq_Columns(kind), *Eq_Screen_Of(kind), d, index};
    if (!item.owned()) return std::nullopt;
    return item;
}

}  // namespace

bool Is_Item(const GameData& d, const DataBaseScript& r, int kind, int index) {
    const EqColumns* c = Eq_Columns(kind);
    if (!c || !Eq_Screen_Of(kind) || index < 1 || index > r.Get_Max_Eq_Index_By_Type(kind)) return false;
    return In(c->copies.of(d), index) && In(c->upgrade.of(d), index) &&
           static_cast<size_t>(index) < c->owned.of(d).size();
}

int Upgrade_Cost(const DataBaseScript& r, int kind, int index, const GameData& d) {
    const EqColumns* c = Eq_Columns(kind);
    // A kind without columns, or without an upgrade column, is priced as level 0.
    const int level = c && c->upgrade ? rules::Entry(c->upgrade.of(d), index) : 0;
    return r.Get_Need_Price_Upgrade_Eq_With_Eq(kind, index, level);
}

bool Upgrade(GameData& d, const DataBaseScript& r, int kind, int index) {
    const auto item = Owned_Item(d, r, kind, index);
    if (!item) return false;
    // Priced at the level before the raise, so this must stay ahead of the writes below.
    const int need = Upgrade_Cost(r, kind, index, d);
    if (item->level() >= r.Max_Lv_Equipment(kind, index) || item->copies() < need) return false;
    item->copies() -= need;
    item->level() = rules::Add_Sat(item->level(), 1);
    for (int slot = 0; slot < kSlots; ++slot) {
        // Tested for equality, so a slot is rolled only by the upgrade that lands on its level;
        // later upgrades keep its option. Slots count from 0 here and from 1 in the rule.
        if (item->level() != r.Get_Weapon_sp_Unlock_Lv(slot + 1)) continue;
        item->roll(r, slot, item->screen.slots_differ ? item->key(1 - slot) : 0);
    }
    return true;
}

// With a set size of 5 and 12 copies, 2 sets take 10 and leave 2. An owned next item gains 2
// copies; one not yet owned is unlocked and gains 1.
Merge_Result Merge(GameData& d, const DataBaseScript& r, int kind, int index, Merge_Count count) {
    const auto item = Owned_Item(d, r, kind, index);
    const int size = r.Max_Merge_Numb(kind);
    // A size below 1 is refused before the division, and the next item is checked too because its
    // copies are indexed directly.
    if (!item || size < 1 || index >= r.Get_Max_Eq_Index_By_Type(kind) || !Is_Item(d, r, kind, index + 1) ||
        item->copies() < size)
        return {};
    const EqColumns& c = item->c;
    const int sets = item->copies() / size;
    // Read before the flag is set, since the copies added and the count below both depend on it.
    const bool unlocks = !rules::Entry(c.owned.of(d), index + 1);
    if (unlocks) {
        rules::Set_Entry(c.owned.of(d), index + 1, true);
        if (count == Merge_Count::Every_Set) rules::Set_Entry(d.RedOn_Equipment, kind, true);
    }
    item->copies() -= sets * size;
    int32_t& next = c.copies.of(d)[static_cast<size_t>(index + 1)];
    next = rules::Add_Sat(next, unlocks ? sets - 1 : sets);
    // For 2 sets that unlock the next item, Every_Set counts 2 and Less_Unlock counts 1; without
    // an unlock both count 2.
    const int counted = count == Merge_Count::Every_Set || !unlocks ? sets : sets - 1;
    return {true, counted};
}

bool Reroll(GameData& d, const DataBaseScript& r, int kind, int index) {
    const auto item = Owned_Item(d, r, kind, index);
    if (!item || item->locked() || item->level() < r.Get_Weapon_sp_Unlock_Lv(2) || item->copies() < kRerollCost)
        return false;
    item->copies() -= kRerollCost;
    item->roll(r, 0, 0);
    // Slot 0 has to be rolled first: this excludes the key it has just drawn, not the one it held
    // before.
    item->roll(r, 1, item->screen.slots_differ ? item->key(0) : 0);
    return true;
}

bool Equip(GameData& d, const DataBaseScript& r, int kind, int index) {
    const auto item = Owned_Item(d, r, kind, index);
    if (!item || !item->c.worn) return false;
    // One index per kind holds the worn item, so writing it also replaces the item worn before.
    item->c.worn.of(d) = index;
    return true;
}

bool Lock(GameData& d, const DataBaseScript& r, int kind, int index, bool locked) {
    const auto item = Owned_Item(d, r, kind, index);
    if (!item || !item->c.locked) return false;
    rules::Set_Entry(item->c.locked.of(d), index, locked);
    return true;
}

// The order must match the fields of Action_Set.
const Action_Set kWorn{&Upgrade, &Merge, &Reroll, &Equip, &Lock};

}  // namespace eq_actions
