// The saved table of pre-rolled numbers.
#include <gtest/gtest.h>

#include "support/data_world.h"
#include "platform/random/random.h"

namespace {

using test_support::DataCoreWorld;

// The first roll finds no table, so it fills and saves one, then hands out entry 0 and moves the
// index to 1.
TEST(PreRolled, ANeverFilledTableIsFilledBeforeTheFirstRoll) {
    DataCoreWorld h;
    h.with_countdowns = false;
    h.start();
    // Drops the saves made while starting, so the count at the end belongs to the roll alone.
    h.recording->saves.clear();
    const float first = Random_Manager::Get_Random_Number();
    EXPECT_GE(first, 0.01f);
    EXPECT_EQ(first, h.record().Random_Numb[0]);
    EXPECT_EQ(h.record().Random_Numb_Num, 1);
    EXPECT_EQ(h.recording->saves.size(), 1u);
}

TEST(PreRolled, TheHundredthRollRefillsAndSaves) {
    DataCoreWorld h;
    h.with_countdowns = false;
    h.start();
    eh::Random::seed(99);
    Random_Manager::Check_Reset();
    // A copy, not a reference: the refill overwrites the record's table, and the old numbers are
    // still needed for comparison.
    const std::vector<float> table = h.record().Random_Numb;
    h.recording->saves.clear();
    // Rolls 1 to 99 hand out entries 0 to 98 and save nothing. The hundredth still returns old
    // entry 99, and the refill follows it.
    for (int i = 0; i < 99; ++i) EXPECT_EQ(Random_Manager::Get_Random_Number(), table[static_cast<size_t>(i)]);
    EXPECT_TRUE(h.recording->saves.empty());
    EXPECT_EQ(Random_Manager::Get_Random_Number(), table[99]);
    EXPECT_EQ(h.recording->saves.size(), 1u);
    EXPECT_EQ(h.record().Random_Numb_Num, 0);
    EXPECT_NE(h.record().Random_Numb, table);
    // The save must already carry the new table, or a restart would bring back the used one.
    EXPECT_EQ(h.recording->saves[0].Random_Numb, h.record().Random_Numb);
    EXPECT_GE(Random_Manager::Get_Random_Number(), 0.01f);
}

// A stored table shorter than 100 would be made up with zeros, and a zero passes every
// upgrade try: such a table is rolled anew when the record loads, and stored at once.
TEST(PreRolled, AShortStoredTableIsRefilledAtLoad) {
    for (const char* table : {"[42.5,7]", "null", "[]"}) {
        DataCoreWorld h;
        h.with_countdowns = false;
        h.store_json(std::string("{\"Data_Update_20220323\":true,\"Random_Numb_Num\":1,\"Random_Numb\":") + table + "}");
        h.script_random();
        // Entries run 10.0, 10.5 and so on up to 10 + 99 * 0.5 = 59.5. The extra 77 then replaces
        // the 10.0 in entry 0, so 10.0 is never seen.
        for (int i = 0; i < 100; ++i) h.random.floats.push_back(10.0f + static_cast<float>(i) * 0.5f);
        h.random.floats.push_back(77.0f);  // entry 0 again, at least 0.01
        h.start();
        EXPECT_STREQ(DataManager::LastLoadOutcome(), "loaded") << table;
        const GameData& d = h.record();
        ASSERT_EQ(d.Random_Numb.size(), 100u) << table;
        EXPECT_EQ(d.Random_Numb[0], 77.0f) << table;
        EXPECT_EQ(d.Random_Numb[1], 10.5f) << table;
        EXPECT_EQ(d.Random_Numb[99], 59.5f) << table;
        // The stored index was 1; a new table has to start again from 0.
        EXPECT_EQ(d.Random_Numb_Num, 0) << table;
        EXPECT_EQ(h.stored_record().Random_Numb, d.Random_Numb) << table;
        // The rolls are the new numbers, not the zeros.
        EXPECT_EQ(Random_Manager::Get_Random_Number(), 77.0f) << table;
        EXPECT_EQ(Random_Manager::Get_Random_Number(), 10.5f) << table;
    }
}

// A roll moves the index in memory without storing it. Reopening therefore goes back to index 0
// and repeats the number; once SaveData has stored index 1, reopening goes on with entry 1.
TEST(PreRolled, AReopenWithoutASaveRepeatsTheRoll) {
    DataCoreWorld h;
    h.with_countdowns = false;
    h.start();
    Random_Manager::Check_Reset();
    const float roll = Random_Manager::Get_Random_Number();
    h.restart();
    EXPECT_EQ(Random_Manager::Get_Random_Number(), roll);
    h.owner().SaveData();
    const float next = h.record().Random_Numb[1];
    h.restart();
    EXPECT_EQ(Random_Manager::Get_Random_Number(), next);
}

}  // namespace
