// The shipped tables keep every source of the hero's defence non-negative, so the defence
// multiplier never meets a defence at or below -35 in play.
#include <gtest/gtest.h>

#include <string>

#include "data/tables/DataTableManager.h"
#include "support/rules_world.h"

namespace {

// Walks the shipped tables and requires that no row can lower the hero's defence. Shields and `Tb`
// rows have defence columns of their own, so those are checked directly. The remaining sources
// name a bonus index beside the value, so a value is checked only where that index is 3 or 4.
// Failures are expectations and name the row, so one run lists the bad rows of a test together.
class ShippedDefence : public ::testing::Test {
protected:
    static bool Defence_Index(int sp_index) { return sp_index == 3 || sp_index == 4; }

    test_support::World world_;
    // Members are initialised in declaration order, so `world_` exists before the shipped tables
    // are fetched. The pointer does not own them.
    const DataTableManager* tables_ = &test_support::shipped_tables();
};

TEST_F(ShippedDefence, ShieldsAndTbGiveNoNegativeDefence) {
    for (int k : tables_->refShield.keys()) {
        const Ref2Shield& r = tables_->refShield[k];
        EXPECT_GE(r.E_DEF, 0) << "shield " << k;
        // The growth per level is checked too: a negative one would pass at level 0 and pull the
        // defence down later.
        EXPECT_GE(r.E_DEF_by_Lv, 0) << "shield " << k;
        EXPECT_GE(r.E_RARE, 0) << "shield " << k;
    }
    for (int k : tables_->refTB.keys()) EXPECT_GE(tables_->refTB[k].ITME_DEF, 0) << "Tb " << k;
}

TEST_F(ShippedDefence, OptionsAndCollectionsGiveNoNegativeDefence) {
    for (int k : tables_->refEq_sp.keys()) {
        // For options the key itself is the bonus index, so the filter works on the key.
        if (!Defence_Index(k)) continue;
        EXPECT_GE(tables_->refEq_sp[k].S_VALUE, 0.0f) << "option " << k;
        // Stars multiply this part, so it must not be negative even when the starting value is.
        EXPECT_GE(tables_->refEq_sp[k].S_VALUE_LVUP, 0.0f) << "option " << k;
    }
    auto check = [](const char* what, int key, int index, int value) {
        // Negative values at other bonus indexes are allowed and pass unnoticed.
        if (Defence_Index(index)) {
            EXPECT_GE(value, 0) << what << " " << key;
        }
    };
    for (int k : tables_->refBook.keys()) {
        const auto& r = tables_->refBook[k];
        // The two options of a row can name different bonuses, so each value is judged by its own
        // index.
        check("charm", k, r.E_SP1_INDEX, r.E_SP1_VALUE);
        check("charm", k, r.E_SP2_INDEX, r.E_SP2_VALUE);
    }
    for (int k : tables_->ref11Artipact.keys()) {
        const auto& r = tables_->ref11Artipact[k];
        check("artifact", k, r.ITME_SP_1_INDEX, r.ITME_SP_1_VAL);
        check("artifact", k, r.ITME_SP_2_INDEX, r.ITME_SP_2_VAL);
    }
    for (int k : tables_->refSwordsoul.keys()) {
        const auto& r = tables_->refSwordsoul[k];
        check("soul", k, r.ITME_SP_1_INDEX, r.ITME_SP_1_VAL);
        check("soul", k, r.ITME_SP_2_INDEX, r.ITME_SP_2_VAL);
    }
    for (int k : tables_->ref15Wing.keys()) {
        const auto& r = tables_->ref15Wing[k];
        check("wing", k, r.E_SP1_INDEX, r.E_SP1_VALUE);
        check("wing", k, r.E_SP2_INDEX, r.E_SP2_VALUE);
    }
    for (int k : tables_->ref18Rune.keys()) {
        const auto& r = tables_->ref18Rune[k];
        // The rune level multiplies the value by 1 + level, which cannot turn a non-negative value
        // negative, so checking the table value is enough.
        check("rune", k, r.S_SP_1_INDEX, r.S_SP_1_VALUE);
    }
    for (int k : tables_->refMonCollect.keys())
        check("monster collection", k, tables_->refMonCollect[k].S_SCO_SP_INDEX, tables_->refMonCollect[k].S_SCO_SP_VALUE);
    for (int k : tables_->refEqCollect.keys())
        check("equipment collection", k, tables_->refEqCollect[k].S_SCO_SP_INDEX, tables_->refEqCollect[k].S_SCO_SP_VALUE);
    for (int k : tables_->refEq2Collect.keys())
        check("equipment collection 2", k, tables_->refEq2Collect[k].S_SCO_SP_INDEX,
              tables_->refEq2Collect[k].S_SCO_SP_VALUE);
    // Material and monster collections also scale by 1 + level, so their base value decides the
    // sign.
    for (int k : tables_->refMatCollect.keys())
        check("material collection", k, tables_->refMatCollect[k].S_SCO_SP_INDEX, tables_->refMatCollect[k].S_SCO_SP_VALUE);
}

}  // namespace
