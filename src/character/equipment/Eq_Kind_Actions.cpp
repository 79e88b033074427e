/*
 * Carries out crafting, levelling, merging, buying and wearing for kinds whose rules differ from
 * the shared equipment actions. An operation on an item runs Is_Item first, then tests ownership,
 * works out the price from live data, takes the payment and only then grants the result. Artifacts
 * and Tb pay from the item's own copies column, while souls, wings and runes pay through the
 * Purse. The small column helpers dereference without checks, so they depend on that order. The
 * two badge queries at the end of the rune and sword soul parts only read.
 */
#include "character/equipment/Eq_Kind_Actions.h"

#include <cstdint>
#include <vector>

#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"

namespace eq_kind_actions {

namespace {

// A template because it is used on columns of differing element types.
template <class T>
bool In(const std::vector<T>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size();
}

// The columns of an item that passed `Is_Item`.
const EqColumns& Columns(int kind) { return *Eq_Columns(kind); }

bool Owned(const GameData& d, int kind, int index) { return rules::Entry(Columns(kind).owned.of(d), index); }
// Needs more than Is_Item, which also passes kinds that have no copies column: call it only for a
// kind known to have one. The same goes for Level and the upgrade column.
int32_t& Copies(GameData& d, int kind, int index) { return Columns(kind).copies.of(d)[static_cast<size_t>(index)]; }
int32_t& Level(GameData& d, int kind, int index) { return Columns(kind).upgrade.of(d)[static_cast<size_t>(index)]; }

// The item's own rarity column (the rules' rarity reads answer 1 for some of these kinds).
int Rarity(const DataBaseScript&, int kind, int index) {
    const EqTableView* table = Eq_Table_View(kind);
    // An index without a table row gives rarity 0, which the price functions pass on to the rules
    // as it is.
    return table && table->contains(rules::Tables(), index) ? table->rarity(rules::Tables(), index) : 0;
}

}  // namespace

// The owned column is required, while copies and upgrade are optional: a kind lacking one still
// passes, but a column that exists must reach the index.
bool Is_Item(const GameData& d, const DataBaseScript& r, int kind, int index) {
    const EqColumns* c = Eq_Columns(kind);
    const EqTableView* table = Eq_Table_View(kind);
    if (!c || !table || !c->owned || index < 1 || index > r.Get_Max_Eq_Index_By_Type(kind)) return false;
    if (!In(c->owned.of(d), index)) return false;
    if (c->copies && !In(c->copies.of(d), index)) return false;
    if (c->upgrade && !In(c->upgrade.of(d), index)) return false;
    return table->contains(rules::Tables(), index);
}

// ---------------------------------------------------------------- artifacts

int Artifact_Craft_Price(const DataBaseScript& r, int index) {
    return r.Get_Price_Numb_Craft_Artifact(Rarity(r, EqType::Artifact, index));
}

int Artifact_Upgrade_Price(const GameData& d, const DataBaseScript& r, int index) {
    // Has to be the same array that Level returns for artifacts, because Upgrade_Artifact tests
    // the cap on one and takes its price from the other.
    const int level = rules::Entry(d.Eq_11_Artipact_Plus, index);
    return r.Get_Price_Numb_Upgrade_Artifact(Rarity(r, EqType::Artifact, index), level);
}

bool Craft_Artifact(GameData& d, const DataBaseScript& r, int index) {
    constexpr int kind = EqType::Artifact;
    if (!Is_Item(d, r, kind, index) || Owned(d, kind, index)) return false;
    const int price = Artifact_Craft_Price(r, index);
    // A negative price means refusal. Without that test, a price of -1 against 0 copies would pass
    // the comparison and the subtraction would add a copy.
    if (price < 0 || Copies(d, kind, index) < price) return false;
    Copies(d, kind, index) -= price;
    rules::Set_Entry(Columns(kind).owned.of(d), index, true);
    return true;
}

bool Upgrade_Artifact(GameData& d, const DataBaseScript& r, int index) {
    constexpr int kind = EqType::Artifact;
    if (!Is_Item(d, r, kind, index) || !Owned(d, kind, index)) return false;
    const int level = Level(d, kind, index);
    // Level and price are both taken before anything is written, so the price is that of the level
    // being left.
    const int price = Artifact_Upgrade_Price(d, r, index);
    if (level >= r.Get_Max_Lv_Artifact(Rarity(r, kind, index)) || price < 0 || Copies(d, kind, index) < price)
        return false;
    Copies(d, kind, index) -= price;
    Level(d, kind, index) = rules::Add_Sat(level, 1);
    return true;
}

// ---------------------------------------------------------------- Tb

bool Upgrade_Tb(GameData& d, const DataBaseScript& r, int index) {
    constexpr int kind = EqType::Tb;
    if (!Is_Item(d, r, kind, index) || !Owned(d, kind, index)) return false;
    const int level = Level(d, kind, index);
    const int need = r.Get_Need_Price_Upgrade_Eq_With_Eq(kind, index, level);
    // The need is compared at the current level, and an item already at its cap is refused
    // whatever copies it holds.
    if (level >= r.Max_Lv_Equipment(kind, index) || Copies(d, kind, index) < need) return false;
    Copies(d, kind, index) -= need;
    Level(d, kind, index) = rules::Add_Sat(level, 1);
    return true;
}

// With a set size of 5 and 17 copies, 3 sets take 15 and leave 2. A next Tb already owned gains 3
// copies; one not owned is unlocked and gains 2. A single set that unlocks gives merged true with
// a count of 0, so test merged, not the count, for success.
Tb_Merge Merge_Tb(GameData& d, const DataBaseScript& r, int index) {
    constexpr int kind = EqType::Tb;
    const int size = r.Max_Merge_Numb(kind);
    // Checking index + 1 refuses the last Tb and covers the direct access to its copies below. The
    // size test comes before the division.
    if (!Is_Item(d, r, kind, index) || !Is_Item(d, r, kind, index + 1) || !Owned(d, kind, index) || size < 1 ||
        Copies(d, kind, index) < size)
        return {};
    const int sets = Copies(d, kind, index) / size;
    // Must be read before the flag is set, or the unlocking set would also be added as a copy.
    const bool unlocks = !Owned(d, kind, index + 1);
    if (unlocks) rules::Set_Entry(Columns(kind).owned.of(d), index + 1, true);
    Copies(d, kind, index) -= sets * size;
    const int added = unlocks ? sets - 1 : sets;
    Copies(d, kind, index + 1) = rules::Add_Sat(Copies(d, kind, index + 1), added);
    return {true, added};
}

// ---------------------------------------------------------------- wearing

bool Wear(GameData& d, const DataBaseScript& r, int kind, int index) {
    // Is_Item has to stay first in this chain, since the other two tests dereference the kind's
    // columns.
    if (!Is_Item(d, r, kind, index) || !Owned(d, kind, index) || !Columns(kind).worn) return false;
    Columns(kind).worn.of(d) = index;
    return true;
}

// Takes no index and does not ask whether something is worn, so it answers true even when the worn
// index was 0 already. Kinds flagged worn_never_none are refused.
bool Take_Off(GameData& d, int kind) {
    const EqColumns* c = Eq_Columns(kind);
    if (!c || !c->worn || c->worn_never_none) return false;
    c->worn.of(d) = 0;
    return true;
}

// ---------------------------------------------------------------- bought once

Price Price_Of(const GameData& d, const DataBaseScript& r, int kind, int index) {
    if (!Is_Item(d, r, kind, index)) return {};
    const DataTableManager& t = rules::Tables();
    if (kind == EqType::Soul) {
        const RefSwordsoul& row = t.refSwordsoul[index];
        // A price of 0 is still for sale; a negative one is not.
        return {row.BUY_TYPE, row.BUY_PRICE, index, row.BUY_TYPE > 0 && row.BUY_PRICE >= 0};
    }
    if (kind == EqType::Wing) {
        const Ref15Wing& row = t.ref15Wing[index];
        // The lower bound is needed because In would accept 0 as an index into Material_Have.
        const bool material = row.E_PRICE_TYPE >= 1 && In(d.Material_Have, row.E_PRICE_TYPE);
        // For a wing the extra index names the material to pay with, not the wing itself.
        return {BuyType::Material, row.E_PRICE, row.E_PRICE_TYPE, material && row.E_PRICE >= 0};
    }
    // Any other kind gets the default Price, which is not for sale.
    return {};
}

bool Buy(GameData& d, const DataBaseScript& r, Purse& purse, int kind, int index) {
    if (kind != EqType::Soul && kind != EqType::Wing) return false;
    const Price p = Price_Of(d, r, kind, index);
    // Pay stands last so that nothing is charged for an item already owned or not for sale, and a
    // failed payment returns before ownership is granted. An index that fails Is_Item comes back
    // as not for sale, which stops the chain before Owned.
    if (!p.for_sale || Owned(d, kind, index) || !purse.Pay(p.buy_type, p.price, p.index)) return false;
    rules::Set_Entry(Columns(kind).owned.of(d), index, true);
    return true;
}

// ---------------------------------------------------------------- runes

Rune_Recipe Rune_Recipe_Of(const DataBaseScript& r, const Purse& purse, int index) {
    const std::array<int, 5> c = r.GetData_Craft_Rune(index);
    // The array is ordered as material and count, material and count, then gold.
    Rune_Recipe recipe{c[0], c[1], c[2], c[3], c[4]};
    const auto held = [&](int material) { return int64_t{purse.Balance(BuyType::Material, material)}; };
    const bool valid_1 = recipe.material_1 >= 1 && recipe.count_1 >= 0;
    const bool valid_2 = recipe.material_2 >= 1 && recipe.count_2 >= 0;
    // An invalid material or a negative count is reported as short, so such a recipe can never be
    // crafted. A count of 0 is valid.
    recipe.material_1_short = !valid_1 || held(recipe.material_1) < recipe.count_1;
    // When one material fills both places, the first count is set aside before the second is
    // tested. With counts of 10 and 5 and 12 held, the first is covered but the second sees only 2
    // and is short; 15 held covers both.
    const int64_t taken_first = recipe.material_2 == recipe.material_1 ? recipe.count_1 : 0;
    recipe.material_2_short = !valid_2 || held(recipe.material_2) - taken_first < recipe.count_2;
    recipe.gold_short = recipe.gold < 0 || purse.Balance(BuyType::Gold) < recipe.gold;
    return recipe;
}

std::array<int, 2> Rune_Upgrade_Price(const GameData& d, const DataBaseScript& r, int index) {
    const int rarity = Rarity(r, EqType::Rune, index);
    const int level = rules::Entry(d.Eq_18_Lv, index);
    // At the cap the material is still named and only the count becomes 0. Upgrade_Rune has no cap
    // test of its own and relies on that 0 to refuse.
    if (level >= r.Get_Max_Lv_Rune(rarity)) return {r.Get_Price_Numb_Upgrade_Rune(rarity, level)[0], 0};
    return r.Get_Price_Numb_Upgrade_Rune(rarity, level);
}

bool Craft_Rune(GameData& d, const DataBaseScript& r, Purse& purse, int index) {
    constexpr int kind = EqType::Rune;
    if (!Is_Item(d, r, kind, index) || Owned(d, kind, index)) return false;
    // Worked out against the purse right before paying; nothing may spend from it between this and
    // the payments.
    const Rune_Recipe recipe = Rune_Recipe_Of(r, purse, index);
    if (!recipe.can_craft()) return false;
    // Each payment was checked against the balances together, so none of the three fails.
    purse.Pay(BuyType::Material, recipe.count_1, recipe.material_1);
    purse.Pay(BuyType::Material, recipe.count_2, recipe.material_2);
    purse.Pay(BuyType::Gold, recipe.gold);
    rules::Set_Entry(Columns(kind).owned.of(d), index, true);
    return true;
}

bool Upgrade_Rune(GameData& d, const DataBaseScript& r, Purse& purse, int index) {
    constexpr int kind = EqType::Rune;
    if (!Is_Item(d, r, kind, index) || !Owned(d, kind, index)) return false;
    const std::array<int, 2> price = Rune_Upgrade_Price(d, r, index);
    // The price holds the material first and the count second, while Pay takes the amount before
    // the material. The level rises only after the payment succeeds.
    if (price[1] <= 0 || !purse.Pay(BuyType::Material, price[1], price[0])) return false;
    Level(d, kind, index) = rules::Add_Sat(Level(d, kind, index), 1);
    return true;
}

// Stops at the first rune that qualifies. Its tests mirror Craft_Rune and Upgrade_Rune, so a
// change to either one's conditions belongs here too.
bool Rune_Craft_Or_Upgrade_Ready(const GameData& d, const DataBaseScript& r, const Purse& purse) {
    constexpr int kind = EqType::Rune;
    for (int k = 1; k <= r.Get_Max_Eq_Index_By_Type(kind); ++k) {
        if (!Is_Item(d, r, kind, k)) continue;
        if (!Owned(d, kind, k)) {
            if (Rune_Recipe_Of(r, purse, k).can_craft()) return true;
            continue;
        }
        const std::array<int, 2> price = Rune_Upgrade_Price(d, r, k);
        // A rune at its cap has a count of 0 and is passed over, even though a balance of 0 would
        // cover it.
        if (price[1] > 0 && purse.Balance(BuyType::Material, price[0]) >= price[1]) return true;
    }
    return false;
}

// ---------------------------------------------------------------- sword souls

bool Sword_Soul_Owned_None_Worn(const GameData& d) {
    // A worn index that points at a soul not owned counts as none worn: with 3 worn but not owned
    // and 2 owned, the answer is true.
    if (rules::Entry(d.Bool_17_SwordSoul, d.Equiped_17_SwordSoul) && d.Equiped_17_SwordSoul >= 1) return false;
    // Starts at 1 because index 0 stands for none worn.
    for (size_t k = 1; k < d.Bool_17_SwordSoul.size(); ++k)
        if (d.Bool_17_SwordSoul[k]) return true;
    return false;
}

}  // namespace eq_kind_actions
