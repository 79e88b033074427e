// The start-up check of the caps against the loaded tables and the save record.
#include <initializer_list>
#include <string>
#include <string_view>

#include "data/game_types.h"
#include "data/record/eq_columns.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "data/tables/eq_tables.h"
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

    // Keys 1..cap all exist in the table (anything with name(), size() and contains(key)).
    template <class Keys>
    void table(const std::string& cap_name, int cap, const Keys& t) {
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

    // Keys 0..cap all index the record's arrays; the first that is too short is reported.
    template <class Array>
    void fits(const std::string& cap_name, int cap, std::initializer_list<std::pair<const char*, const Array*>> arrays) {
        for (const auto& [name, a] : arrays)
            if (!fits_one(cap_name, cap, name, a->size())) return;
    }
    bool fits_one(const std::string& cap_name, int cap, std::string_view name, size_t size) {
        if (static_cast<int64_t>(cap) < static_cast<int64_t>(size)) return true;
        fail(cap_name + " = " + std::to_string(cap) + " does not fit the record's " + std::string(name) + " (" +
             std::to_string(size) + " entries)");
        return false;
    }

private:
    std::string& out_;
    bool ok_ = true;
};

using Bools = std::vector<bool>;
using Ints = std::vector<int32_t>;

// A kind's table, seen through its view.
struct KindTable {
    const EqTableView& view;
    const DataTableManager& tables;
    std::string_view name() const { return view.name(tables); }
    size_t size() const { return view.size(tables); }
    bool contains(int32_t key) const { return view.contains(tables, key); }
};

}  // namespace

bool DataBaseScript::Check_Caps(const DataTableManager& t, const GameData& d, std::string& error) const {
    error.clear();
    CapReport r(error);
    auto eq = [&](int kind) { return "MAX_INDEX_EQ[" + std::to_string(kind) + "]"; };
    auto cap = [&](int kind) { return MAX_INDEX_EQ[static_cast<size_t>(kind)]; };

    // Every kind that is never without a worn item has at least item 1, which a new hero wears.
    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind)
        if (Eq_Columns(kind)->worn_never_none && cap(kind) < 1)
            r.fail(eq(kind) + " = " + std::to_string(cap(kind)) + ", but item 1 is worn by a new hero");

    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind)
        r.table(eq(kind), cap(kind), KindTable{*Eq_Table_View(kind), t});

    // Every per-key array the record holds for a kind; the first too short is reported.
    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind) {
        bool fits = true;
        Eq_Columns(kind)->for_each_array([&](const auto& column) {
            if (fits) fits = r.fits_one(eq(kind), cap(kind), column.name, column.of(d).size());
        });
    }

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
    for (int kind = eq_type::kFirst; kind <= eq_type::kLast; ++kind) {
        const EqColumns& c = *Eq_Columns(kind);
        if (!c.worn) continue;
        int32_t& key = c.worn.of(d);
        const int cap = Get_Max_Eq_Index_By_Type(kind);
        // A key that is never 0 falls back to item 1; one where 0 means none, to none.
        const int lowest = c.worn_never_none ? 1 : 0;
        if (key >= lowest && key <= cap) continue;
        eh::log::warn(std::string(c.worn.name) + " = " + std::to_string(key) + " lies outside " + std::to_string(lowest) +
                      ".." + std::to_string(cap) + "; it becomes " + std::to_string(lowest));
        key = lowest;
        ++changed;
    }
    return changed;
}
