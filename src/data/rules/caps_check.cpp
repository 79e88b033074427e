// The start-up check of the caps against the loaded tables and the save record.
#include <initializer_list>
#include <string>

#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "platform/core/log.h"

namespace {

class CapReport {
public:
    explicit CapReport(std::string& out) : out_(out) {}
    void fail(const std::string& line) {
        if (!out_.empty()) out_ += '\n';
        out_ += line;
        ok_ = false;
    }
    bool ok() const { return ok_; }

    // Keys 1..cap all exist in the table.
    template <class Row>
    void table(const std::string& cap_name, int cap, const tables::Table<Row>& t) {
        if (cap < 0) {
            fail(cap_name + " = " + std::to_string(cap) + " is negative");
            return;
        }
        for (int key = 1; key <= cap; ++key)
            if (!t.contains(key)) {
                fail(cap_name + " = " + std::to_string(cap) + " but table " + std::string(t.name()) + " has no key " +
                     std::to_string(key));
                return;
            }
        if (static_cast<int64_t>(t.size()) > cap)
            eh::log::warn(cap_name + " = " + std::to_string(cap) + " leaves rows of table " + std::string(t.name()) +
                          " out of reach");
    }

    // Keys 0..cap all index the record's arrays.
    template <class Array>
    void fits(const std::string& cap_name, int cap, std::initializer_list<std::pair<const char*, const Array*>> arrays) {
        for (const auto& [name, a] : arrays)
            if (static_cast<int64_t>(cap) >= static_cast<int64_t>(a->size())) {
                fail(cap_name + " = " + std::to_string(cap) + " does not fit the record's " + name + " (" +
                     std::to_string(a->size()) + " entries)");
                return;
            }
    }

private:
    std::string& out_;
    bool ok_ = true;
};

using Bools = std::vector<bool>;
using Ints = std::vector<int32_t>;

}  // namespace

bool DataBaseScript::Check_Caps(const DataTableManager& t, const GameData& d, std::string& error) const {
    error.clear();
    CapReport r(error);
    auto eq = [&](int kind) { return "MAX_INDEX_EQ[" + std::to_string(kind) + "]"; };
    auto cap = [&](int kind) { return MAX_INDEX_EQ[static_cast<size_t>(kind)]; };

    // Every worn kind has at least item 1, which a new hero wears.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 9, 10})
        if (cap(kind) < 1) r.fail(eq(kind) + " = " + std::to_string(cap(kind)) + ", but item 1 is worn by a new hero");

    r.table(eq(1), cap(1), t.refWeapon);
    r.table(eq(2), cap(2), t.refShield);
    r.table(eq(3), cap(3), t.refHelmet);
    r.table(eq(4), cap(4), t.refArmor);
    r.table(eq(5), cap(5), t.refRing);
    r.table(eq(6), cap(6), t.refBelt);
    r.table(eq(7), cap(7), t.refShoes);
    r.table(eq(8), cap(8), t.refBook);
    r.table(eq(9), cap(9), t.ref9Necklace);
    r.table(eq(10), cap(10), t.refSkin);
    r.table(eq(11), cap(11), t.ref11Artipact);
    r.table(eq(12), cap(12), t.refTB);
    r.table(eq(13), cap(13), t.refSwordsoul);
    r.table(eq(14), cap(14), t.ref14Pet);
    r.table(eq(15), cap(15), t.ref15Wing);
    r.table(eq(16), cap(16), t.ref16Advanturer);
    r.table(eq(17), cap(17), t.ref17SwordSoul);
    r.table(eq(18), cap(18), t.ref18Rune);

    r.fits<Bools>(eq(1), cap(1), {{"Bool_Sword", &d.Bool_Sword}, {"Locked_Sword", &d.Locked_Sword}});
    r.fits<Ints>(eq(1), cap(1), {{"Have_Sword", &d.Have_Sword}, {"Upgrade_Sword", &d.Upgrade_Sword},
                                 {"Elemental_1_Sword", &d.Elemental_1_Sword}, {"Elemental_2_Sword", &d.Elemental_2_Sword},
                                 {"Elemental_1_Sword_Rare", &d.Elemental_1_Sword_Rare},
                                 {"Elemental_2_Sword_Rare", &d.Elemental_2_Sword_Rare}});
#define EH_FITS_ARMOUR(kind, X)                                                                        \
    r.fits<Bools>(eq(kind), cap(kind), {{"Bool_" #X, &d.Bool_##X}, {"Locked_" #X, &d.Locked_##X}});    \
    r.fits<Ints>(eq(kind), cap(kind), {{"Have_" #X, &d.Have_##X}, {"Upgrade_" #X, &d.Upgrade_##X},      \
                                       {"Ele_1_" #X, &d.Ele_1_##X}, {"Ele_2_" #X, &d.Ele_2_##X},          \
                                       {"Ele_1_" #X "_Rare", &d.Ele_1_##X##_Rare},                         \
                                       {"Ele_2_" #X "_Rare", &d.Ele_2_##X##_Rare}});
    EH_FITS_ARMOUR(2, Sd)
    EH_FITS_ARMOUR(3, Helmet)
    EH_FITS_ARMOUR(4, Armor)
    EH_FITS_ARMOUR(5, Ring)
    EH_FITS_ARMOUR(6, Belt)
    EH_FITS_ARMOUR(7, Shoes)
    EH_FITS_ARMOUR(9, Necklace)
#undef EH_FITS_ARMOUR
    r.fits<Bools>(eq(8), cap(8), {{"Bool_Charm", &d.Bool_Charm}, {"Equiped_Charm", &d.Equiped_Charm}});
    r.fits<Bools>(eq(10), cap(10), {{"Bool_Skin", &d.Bool_Skin}});
    r.fits<Ints>(eq(10), cap(10), {{"Materials_Skin", &d.Materials_Skin}});
    r.fits<Bools>(eq(11), cap(11), {{"Eq_11_Artipact_Bool", &d.Eq_11_Artipact_Bool}});
    r.fits<Ints>(eq(11), cap(11), {{"Eq_11_Artipact_Plus", &d.Eq_11_Artipact_Plus}, {"Eq_11_Artipact_Have", &d.Eq_11_Artipact_Have}});
    r.fits<Bools>(eq(12), cap(12), {{"Eq_12_Tb_Bool", &d.Eq_12_Tb_Bool}});
    r.fits<Ints>(eq(12), cap(12), {{"Eq_12_Tb_Plus", &d.Eq_12_Tb_Plus}, {"Eq_12_Tb_Lv", &d.Eq_12_Tb_Lv},
                                   {"Eq_12_Tb_Have", &d.Eq_12_Tb_Have}});
    r.fits<Bools>(eq(13), cap(13), {{"Eq_13_Soul_Bool", &d.Eq_13_Soul_Bool}});
    r.fits<Bools>(eq(14), cap(14), {{"Eq_14_Pet_Bool", &d.Eq_14_Pet_Bool}});
    r.fits<Ints>(eq(14), cap(14), {{"Eq_14_Pet_Have", &d.Eq_14_Pet_Have}});
    r.fits<Bools>(eq(15), cap(15), {{"Bool_15_Wing", &d.Bool_15_Wing}});
    r.fits<Bools>(eq(16), cap(16), {{"Bool_Advanturer", &d.Bool_Advanturer}});
    r.fits<Bools>(eq(17), cap(17), {{"Bool_17_SwordSoul", &d.Bool_17_SwordSoul}});
    r.fits<Ints>(eq(17), cap(17), {{"Eq_17_SwordSoul_Lv", &d.Eq_17_SwordSoul_Lv}});
    r.fits<Bools>(eq(18), cap(18), {{"Eq_18_Bool", &d.Eq_18_Bool}});
    r.fits<Ints>(eq(18), cap(18), {{"Eq_18_Lv", &d.Eq_18_Lv}});

    r.table("MAX_INDEX_WEAPON_SP", MAX_INDEX_WEAPON_SP, t.refWeapon_sp);
    r.table("MAX_INDEX_EQUIPMENT_SP", MAX_INDEX_EQUIPMENT_SP, t.refEq_sp);
    r.table("MAX_MONCL_INDEX", MAX_MONCL_INDEX, t.refMonCollect);
    r.fits<Bools>("MAX_MONCL_INDEX", MAX_MONCL_INDEX, {{"MONSTER_COLLECTION", &d.MONSTER_COLLECTION}});
    r.fits<Ints>("MAX_MONCL_INDEX", MAX_MONCL_INDEX, {{"MONSTER_COLLECTION_LV", &d.MONSTER_COLLECTION_LV}});
    r.table("MAX_EQCL_INDEX", MAX_EQCL_INDEX, t.refEqCollect);
    r.fits<Bools>("MAX_EQCL_INDEX", MAX_EQCL_INDEX, {{"EQ_COLLECTION", &d.EQ_COLLECTION}});
    r.table("MAX_EQCL2_INDEX", MAX_EQCL2_INDEX, t.refEq2Collect);
    r.fits<Bools>("MAX_EQCL2_INDEX", MAX_EQCL2_INDEX, {{"EQ2_COLLECTION", &d.EQ2_COLLECTION}});
    r.table("MAX_MATCL_INDEX", MAX_MATCL_INDEX, t.refMatCollect);
    r.fits<Bools>("MAX_MATCL_INDEX", MAX_MATCL_INDEX, {{"MATERIAL_COLLECTION", &d.MATERIAL_COLLECTION}});
    r.fits<Ints>("MAX_MATCL_INDEX", MAX_MATCL_INDEX, {{"MATERIAL_COLLECTION_LV", &d.MATERIAL_COLLECTION_LV}});

    // Entry 0 is the last chapter of the hunting ground; the dungeon modes have a table each
    // but mode 5, whose single stage has none.
    r.table("MAX_DUNGEON_STAGE[0]", MAX_DUNGEON_STAGE[0], t.refStage);
    r.fits<Ints>("MAX_DUNGEON_STAGE[0]", MAX_DUNGEON_STAGE[0],
                 {{"Max_Stage_in_Chapter_Clear_New", &d.Max_Stage_in_Chapter_Clear_New}});
    for (int mode = 1; mode < static_cast<int>(MAX_DUNGEON_STAGE.size()); ++mode) {
        const std::string name = "MAX_DUNGEON_STAGE[" + std::to_string(mode) + "]";
        const int stages = MAX_DUNGEON_STAGE[static_cast<size_t>(mode)];
        if (const auto* stage_table = t.Get_Stage_Mode_Table(mode)) r.table(name, stages, *stage_table);
        else if (stages < 0) r.fail(name + " = " + std::to_string(stages) + " is negative");
    }
    r.fits<Bools>("MAX_HERO_LV", MAX_HERO_LV, {{"Bool_Level", &d.Bool_Level}});
    return r.ok();
}

int DataBaseScript::Check_Worn_Keys(GameData& d) const {
    int changed = 0;
    auto check = [&](const char* name, int kind, int32_t& key, bool none_allowed) {
        const int cap = Get_Max_Eq_Index_By_Type(kind);
        const int lowest = none_allowed ? 0 : 1;
        if (key >= lowest && key <= cap) return;
        const int fallback = none_allowed ? 0 : 1;
        eh::log::warn(std::string(name) + " = " + std::to_string(key) + " lies outside " + std::to_string(lowest) + ".." + std::to_string(cap) +
                      "; it becomes " + std::to_string(fallback));
        key = fallback;
        ++changed;
    };
    check("Equiped_Sword", 1, d.Equiped_Sword, false);
    check("Equiped_Sd", 2, d.Equiped_Sd, false);
    check("Equiped_Helmet", 3, d.Equiped_Helmet, false);
    check("Equiped_Armor", 4, d.Equiped_Armor, false);
    check("Equiped_Ring", 5, d.Equiped_Ring, false);
    check("Equiped_Belt", 6, d.Equiped_Belt, false);
    check("Equiped_Shoes", 7, d.Equiped_Shoes, false);
    check("Equiped_Necklace", 9, d.Equiped_Necklace, false);
    check("Equiped_Skin", 10, d.Equiped_Skin, false);
    check("Equiped_12_Tb", 12, d.Equiped_12_Tb, true);
    check("Equiped_13_Soul", 13, d.Equiped_13_Soul, true);
    check("Equiped_14_Pet", 14, d.Equiped_14_Pet, true);
    check("Equiped_15_Wing", 15, d.Equiped_15_Wing, true);
    check("Now_Advanturer", 16, d.Now_Advanturer, true);
    check("Equiped_17_SwordSoul", 17, d.Equiped_17_SwordSoul, true);
    return changed;
}
