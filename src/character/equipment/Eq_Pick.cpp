/*
 * Describes and equips items of the four pick kinds, and lays out the skin grid. Describe gathers
 * texts, colours and flags into one view without changing the record, and treats an index that is
 * no real item as unowned with rarity 1. Equip is the one function here that changes the record,
 * after checking kind, item and ownership again for itself. Both share the same column lookup,
 * which lets a kind keep either one worn index or a flag per item.
 */
#include "character/equipment/Eq_Pick.h"

#include "character/equipment/Eq_Kind_Actions.h"
#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"

namespace eq_pick {

namespace {

std::string N(int32_t v) { return std::to_string(v); }
std::string Percent(int32_t v) { return "+" + N(v) + "%"; }

// The row of `index`, or a row of zeros when the key has none (so nothing is looked up
// that the table lacks).
template <class Row>
Row Row_Of(const tables::Table<Row>& table, int index) {
    return table.contains(index) ? table[index] : Row{};
}

bool Owned(const GameData& d, int kind, int index) {
    const EqColumns* c = Eq_Columns(kind);
    return c && c->owned && rules::Entry(c->owned.of(d), index);
}

// Flags take precedence over the single index: a kind with worn_flags may have several items worn
// at once, the others compare one stored index.
bool Worn(const GameData& d, int kind, int index) {
    const EqColumns* c = Eq_Columns(kind);
    if (!c) return false;
    if (c->worn_flags) return rules::Entry(c->worn_flags.of(d), index);
    return c->worn && c->worn.of(d) == index;
}

}  // namespace

bool Is_Pick_Kind(int kind) {
    return kind == EqType::Adventurer || kind == EqType::Charm || kind == EqType::Pet || kind == EqType::Skin;
}

Eq_Pick_View Describe(const GameData& d, const DataBaseScript& r, int kind, int index) {
    const DataTableManager& t = rules::Tables();
    Eq_Pick_View v;
    v.kind = kind;
    v.index = index;
    // The kind is tested first, so Is_Item is not asked about kinds outside this picker. The
    // result guards the rarity, the name and the ownership below.
    const bool item = Is_Pick_Kind(kind) && eq_kind_actions::Is_Item(d, r, kind, index);
    const EqTableView* table = Eq_Table_View(kind);
    v.rarity = item && table ? table->rarity(t, index) : 1;
    v.owned = item && Owned(d, kind, index);
    // Worn implies owned. Because of this exactly one of equip_shown, worn_shown and lock_shown is
    // true further down.
    v.worn = v.owned && Worn(d, kind, index);

    // Header: the rarity's name and colour; the adventurer's name and frames take its grade's.
    v.rarity_text = r.Get_String_Rare_Name(v.rarity);
    v.rarity_color = r.Get_Color_By_Star(v.rarity);
    v.grade_text = r.Get_String_Grade_Name(kind, index);
    v.name = item ? r.Get_Name_Equipment(kind, index) : "";
    v.icon = r.Get_Sprite_Name_Eq(kind, index);
    // Only the name and frames take this colour; rarity_color stays that of the rarity even for an
    // adventurer.
    const eh::Color item_color = kind == EqType::Adventurer ? r.Get_Color_Advanturer_Grade(index) : v.rarity_color;
    v.name_color = v.frame_color = item_color;
    v.icon_tint = v.owned ? kWhite : kGrey;
    v.equip_shown = v.owned && !v.worn;
    v.worn_shown = v.worn;
    v.lock_shown = !v.owned;
    v.caption_color = v.owned ? kGreen : kGrey;

    switch (kind) {
        case EqType::Adventurer: {
            const Ref16Advanturer row = Row_Of(t.ref16Advanturer, index);
            v.values = {{"Label_Damup", Percent(row.S_DAMUP)},
                        {"Label_Hpup", Percent(row.S_HPUP)},
                        {"Label_Potionup", "+" + N(row.S_POTIONUP)}};
            break;
        }
        case EqType::Pet: {
            const Ref14Pet row = Row_Of(t.ref14Pet, index);
            v.values = {{"Label_Passive_Dropup", Percent(row.S_DROPUP)}, {"Label_Passive_Asup", Percent(row.S_ASUP)}};
            v.total_text = t.GetLanguageData(163) + " [99FF66]+" + N(r.Get_Total_Passive_get_gold_Pet()) + "%[-]";
            break;
        }
        case EqType::Skin: {
            const RefSkin row = Row_Of(t.refSkin, index);
            v.values = {{"Label_Passive", Percent(row.S_P_Drop_UP)}, {"Label_Equiped", Percent(row.S_A_Damage_UP)}};
            v.total_text = t.GetLanguageData(109) + " [99FF66]+" + N(r.Get_Total_Passive_Itemdrop_Skin()) + "%[-]";
            break;
        }
        case EqType::Charm: {
            const Ref8Book row = Row_Of(t.refBook, index);
            const int32_t keys[2] = {row.E_SP1_INDEX, row.E_SP2_INDEX};
            const int32_t values[2] = {row.E_SP1_VALUE, row.E_SP2_VALUE};
            for (int k = 0; k < 2; ++k) {
                // Opacity and value colour are set for both options, while name and value are
                // filled in just for a key above 0.
                Eq_Pick_View::Option& o = v.options[k];
                o.shown = keys[k] > 0;
                o.alpha = v.owned ? 1.0f : 0.5f;
                if (o.shown) {
                    // The parts are the name, then what stands before the number and what stands
                    // after it, so the value goes between parts 1 and 2.
                    const auto parts = r.Get_String_Sp_Data(keys[k]);
                    o.name = parts[0];
                    o.value = parts[1] + N(values[k]) + parts[2];
                }
                o.value_color = v.owned ? kGreen : kGrey;
            }
            break;
        }
        default: break;
    }
    return v;
}

bool Equip(GameData& d, const DataBaseScript& r, int kind, int index) {
    if (!Is_Pick_Kind(kind) || !eq_kind_actions::Is_Item(d, r, kind, index) || !Owned(d, kind, index)) return false;
    // No null test is needed: Owned has just returned true, which it cannot do without a column
    // set.
    const EqColumns* c = Eq_Columns(kind);
    if (c->worn_flags) {
        auto& flags = c->worn_flags.of(d);
        // The flags are not grown to fit, so an index beyond them is refused. A negative index
        // becomes a huge size_t and is refused too.
        if (static_cast<size_t>(index) >= flags.size()) return false;
        // Sets this flag and leaves the others, so earlier items of the kind stay worn. Kinds with
        // one worn index go through Wear instead.
        flags[static_cast<size_t>(index)] = true;
        return true;
    }
    return eq_kind_actions::Wear(d, r, kind, index);
}

// Makes one cell per skin from 1 to cells - 1, so the skin i is at position i - 1 of the result;
// cells of 1 or less gives an empty list. A tab of 0 or less shows the owned skins, a higher tab
// the skins with that many stars, owned or not.
std::vector<Grid_Cell> Skin_Grid(const GameData& d, const DataBaseScript&, int tab, int cells) {
    const DataTableManager& t = rules::Tables();
    std::vector<Grid_Cell> out;
    int count = 0;
    for (int i = 1; i < cells; ++i) {
        Grid_Cell c;
        c.skin = i;
        const bool row = t.refSkin.contains(i);
        c.shown = tab <= 0 ? Owned(d, EqType::Skin, i) : row && t.refSkin[i].S_STAR == tab;
        if (c.shown) {
            // The position follows the count of shown cells, not the skin's index, so hidden skins
            // leave no gaps. Six fit a row: the sixth has x 280 and y 0, the seventh starts again
            // at x -270 with y -110.
            c.x = static_cast<float>((count % 6) * 110 - 270);
            c.y = static_cast<float>((count / 6) * -110);
            ++count;
        }
        // Hidden cells are added as well, which keeps positions and skin numbers in step.
        out.push_back(c);
    }
    return out;
}

// Gives 0 when the skin has no row or its type is neither 0 nor 1. Type 0 uses the skin's own
// stars; type 1 gives 6 whatever its stars are.
int Skin_Craft_Rarity(const DataBaseScript&, int skin) {
    const DataTableManager& t = rules::Tables();
    if (!t.refSkin.contains(skin)) return 0;
    const RefSkin& row = t.refSkin[skin];
    switch (row.S_TYPE) {
        case 0: return row.S_STAR;
        case 1: return 6;
        default: return 0;
    }
}

}  // namespace eq_pick
