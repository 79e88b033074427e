// The saved table of pre-rolled numbers.
#include <gtest/gtest.h>

#include "support/data_world.h"
#include "platform/random/random.h"

namespace {

using test_support::DataCoreWorld;

TEST(PreRolled, ANeverFilledTableIsFilledBeforeTheFirstRoll) {
    DataCoreWorld h;
    h.with_countdowns = false;
    h.start();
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
    const std::vector<float> table = h.record().Random_Numb;
    h.recording->saves.clear();
    for (int i = 0; i < 99; ++i) EXPECT_EQ(Random_Manager::Get_Random_Number(), table[static_cast<size_t>(i)]);
    EXPECT_TRUE(h.recording->saves.empty());
    EXPECT_EQ(Random_Manager::Get_Random_Number(), table[99]);
    EXPECT_EQ(h.recording->saves.size(), 1u);
    EXPECT_EQ(h.record().Random_Numb_Num, 0);
    EXPECT_NE(h.record().Random_Numb, table);
    EXPECT_EQ(h.recording->saves[0].Random_Numb, h.record().Random_Numb);
    EXPECT_GE(Random_Manager::Get_Random_Number(), 0.01f);
}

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
