// Reading rows into their records, and keeping them where a lookup by key is cheap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/DataTableManager.h"
#include "data/tables/record_parse.h"
#include "platform/core/log.h"

namespace {

// Loads `text` through the given row parser of a fresh manager.
struct Loaded {
    // Rows stay in the manager from one load to the next, while the result is replaced each time.
    // A test that loads twice into one object must use keys not loaded before.
    DataTableManager tables;
    CsvLoadResult result;
};

// Takes a pointer to one of the manager's row parsers and calls it for each row, so a single table
// can be tested without files, settings or the load order. The parser's refusal and reason pass
// straight through to the result.
template <class Parse>
void load(Loaded& l, std::string_view text, Parse parse) {
    l.result = MADUtils::CSVLoad_Text(text, [&](CsvFields f, std::string& why) { return (l.tables.*parse)(f, why); });
}

TEST(TableRecords, CrlfTextKeepsTheCarriageReturnInTextAndReadsIntsThroughIt) {
    Loaded l;
    // Text last column: the carriage return stays in the field.
    load(l, "K,A,B,C,D,E,F\r\n5,x,1,2,3,4,5,x\r\n7,y,1,2,3,4,5,y", &DataTableManager::AddDictionaryRefShield);
    ASSERT_TRUE(l.result.ok) << l.result.reason;
    // The header names fewer columns than the rows hold and is still accepted: columns are matched
    // by position, not by name.
    EXPECT_EQ(l.tables.refShield.keys(), (std::vector<int32_t>{5, 7}));
    EXPECT_EQ(l.tables.refShield[5].EQ_ETC, "x\r");
    EXPECT_EQ(l.tables.refShield[7].EQ_ETC, "y");

    // Int last column: the carriage return is white space around the number.
    load(l, "K\r\n1,c,10,2,3,4,5,6,77\r\n2,d,20,2,3,4,5,6,88\r\n", &DataTableManager::AddDictionaryRefBook);
    ASSERT_TRUE(l.result.ok) << l.result.reason;
    EXPECT_EQ(l.tables.refBook[1].E_SP2_VALUE, 77);
    EXPECT_EQ(l.tables.refBook[2].E_SP2_VALUE, 88);
    EXPECT_EQ(l.tables.refBook[2].E_NAME_STRING, "d");
}

TEST(TableRecords, EveryColumnTypeLandsInItsField) {
    Loaded l;
    // The spaces around the 1 are allowed in an integer column; in a text column they would be
    // kept.
    load(l, "K\n3,Dmg, 1 ,4,2,12.5,0.25,9\n", &DataTableManager::AddDictionaryRefEq_sp);
    ASSERT_TRUE(l.result.ok) << l.result.reason;
    const RefEq_sp& row = l.tables.refEq_sp[3];
    EXPECT_EQ(row.S_NAME_STRING, "Dmg");
    EXPECT_EQ(row.S_TEXT_NAME, 1);
    EXPECT_EQ(row.S_RARE, 4);
    EXPECT_EQ(row.S_TYPE, 2);
    EXPECT_EQ(row.S_VALUE, 12.5f);
    EXPECT_EQ(row.S_VALUE_LVUP, 0.25f);
    EXPECT_EQ(row.S_MAX, 9);
    // The dump lists the columns in record order with text in quotes and floats to six decimals.
    // The key is not part of it, because the record does not hold it.
    EXPECT_EQ(tables::dump_record(row),
              "S_NAME_STRING=\"Dmg\" S_TEXT_NAME=1 S_RARE=4 S_TYPE=2 S_VALUE=12.500000 S_VALUE_LVUP=0.250000 S_MAX=9");
}

// A weapon row needs 11 fields: the key, a name, eight integers and a text. Of the 13 in the first
// row the last two are ignored, while a row of 10 is refused and leaves nothing in the table.
TEST(TableRecords, ExtraFieldsAreDroppedAndTooFewFail) {
    Loaded l;
    load(l, "K\n1,a,2,3,4,5,6,7,8,9,w,extra,more\n", &DataTableManager::AddDictionaryRefWeapon);
    ASSERT_TRUE(l.result.ok) << l.result.reason;
    EXPECT_EQ(l.tables.refWeapon[1].WP_ETC, "w");
    EXPECT_EQ(l.tables.refWeapon[1].WP_DAMAGE_by_Lv, 9);

    load(l, "K\n2,a,2,3,4,5,6,7,8,9\n", &DataTableManager::AddDictionaryRefWeapon);
    EXPECT_FALSE(l.result.ok);
    EXPECT_EQ(l.result.line, 2);
    EXPECT_EQ(l.result.reason, "has 10 fields, needs 11");
    EXPECT_FALSE(l.tables.refWeapon.contains(2));
}

// Each reason names the first thing that stops the row: the key, the field count, or the column
// with the text found there. In the second row of integers, 1 passes as ITEM_BUY_TYPE and 2.5 then
// fails as ITEM_PRICE.
TEST(TableRecords, BadRowsSayWhy) {
    struct Case {
        const char* row;
        const char* reason;
    };
    // RefMagicshop: name, then seven ints, then a note.
    const Case cases[] = {
        {"x,a,1,2,3,4,5,6,7,n", "key \"x\" is not an integer"},
        {",a,1,2,3,4,5,6,7,n", "key \"\" is not an integer"},
        {"1,a,1,2.5,3,4,5,6,7,n", "column ITEM_PRICE: \"2.5\" is not an integer"},
        // A comma inside a name splits it and shifts every later column.
        {"1,Big, Potion,1,2,3,4,5,6,7,n", "column ITEM_BUY_TYPE: \" Potion\" is not an integer"},
        {"1,a,1,2,3,4,5,6,7\r", "has 9 fields, needs 10"},
    };
    // Each case gets its own manager, so no case depends on what an earlier one left behind.
    for (const Case& c : cases) {
        Loaded l;
        load(l, std::string("K\n") + c.row, &DataTableManager::AddDictionaryRefMagicshop);
        EXPECT_FALSE(l.result.ok) << c.row;
        EXPECT_EQ(l.result.reason, c.reason) << c.row;
    }
}

TEST(TableRecords, CommaInATextFieldShiftsLaterColumns) {
    // A note column at the end soaks up the shift without an error; the row is then wrong.
    Loaded l;
    // The comma makes 12 fields where 11 are needed, and the twelfth is dropped like any extra
    // field.
    load(l, "K\n1,a,1,2,3,4,5,6,7,8,note, with comma\n", &DataTableManager::AddDictionaryRefWeapon);
    ASSERT_TRUE(l.result.ok);
    EXPECT_EQ(l.tables.refWeapon[1].WP_ETC, "note");
}

TEST(TableRecords, DuplicateKeyFailsAndKeepsTheFirstRow) {
    Loaded l;
    load(l, "K\n4,first,1,2,3,4,5,6,7,8,e\n4,second,1,2,3,4,5,6,7,8,e\n", &DataTableManager::AddDictionaryRefWeapon);
    EXPECT_FALSE(l.result.ok);
    EXPECT_EQ(l.result.line, 3);
    EXPECT_EQ(l.result.reason, "key 4 appears twice");
    EXPECT_EQ(l.tables.refWeapon[4].WP_NAME, "first");
}

// Keys up to 65535 lie in the indexed range and the others outside it, but callers must see no
// difference. Keys and rows also have to come back in the order they were added, not sorted.
TEST(TableStorage, DenseAndSparseKeysAllResolve) {
    tables::Table<RefTB> t("TB");
    // Small keys, the edges of the indexed range, keys beyond it and negative ones.
    std::vector<int32_t> keys = {3, 1, 2, 65535, 65536, -4, 0, 2000000000, INT32_MIN, 40000};
    for (int32_t k = 100; k < 1600; ++k) keys.push_back(k);
    for (int32_t k : keys) {
        // Each row carries its own key as a value, so a lookup that lands on another row is
        // noticed.
        const RefTB row{.ITEM_RARE = k};
        ASSERT_TRUE(t.add(k, row)) << k;
    }
    EXPECT_EQ(t.size(), keys.size());
    EXPECT_EQ(t.keys(), keys);
    for (size_t i = 0; i < keys.size(); ++i) {
        ASSERT_TRUE(t.contains(keys[i])) << keys[i];
        EXPECT_EQ(t[keys[i]].ITEM_RARE, keys[i]);
        EXPECT_EQ(t.rows()[i].ITEM_RARE, keys[i]);
    }
    // Neighbours of stored keys on both sides of the index edge and of the long run: 99 and 1600
    // flank 100 to 1599, and 65534 and 65537 flank the edge pair.
    for (int32_t k : {4, 99, 1600, 39999, 65534, 65537, -1, INT32_MAX}) EXPECT_FALSE(t.contains(k)) << k;
    // A duplicate is refused on either side of the edge: 65536 lies beyond the indexed range and 2
    // within it.
    EXPECT_FALSE(t.add(65536, RefTB{}));
    EXPECT_FALSE(t.add(2, RefTB{}));
}

// A miss returns a row of zeros and empty text instead of failing. Three lookups miss here, twice
// on key 9 and once on -3, so the counter reads 3 while the log holds two warnings.
TEST(TableStorage, MissYieldsDefaultRowAndIsLoggedOncePerKey) {
    tables::Table<RefStage> t("Stage");
    t.add(1, RefStage{});
    std::vector<std::string> warnings;
    auto old = eh::log::set_sink([&](eh::log::Level level, std::string_view text) {
        if (level == eh::log::Level::Warning) warnings.emplace_back(text);
    });
    tables::ExpectTableMiss expect;
    const RefStage& row = t[9];
    EXPECT_EQ(row.KILL_ENEMY, 0);
    EXPECT_EQ(row.STRING_NAME, "");
    EXPECT_EQ(t[9].MATERIAL_PERSENT, 0.0f);
    EXPECT_EQ(t[-3].BOSS_LV, 0);
    // The sink writes into a local vector, so it has to be replaced before that vector goes out of
    // scope.
    eh::log::set_sink(old);
    EXPECT_EQ(expect.count(), 3);
    EXPECT_EQ(warnings, (std::vector<std::string>{"table Stage has no row 9", "table Stage has no row -3"}));
}

}  // namespace
