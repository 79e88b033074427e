// Crafting's roll within a rarity, worked by hand from its thresholds: 6 below 1, 5 below 6,
// 4 below 16, 3 below 36, 2 below 71, else 1 (29, 35, 20, 10, 5 and 1 % for positions 1..6).
#include <gtest/gtest.h>

#include "data/rules/DataBaseScript.h"

TEST(CraftRules, TheRollPicksThePositionWithinTheRaritysSix) {
    struct Case {
        float r;
        int position;
    };
    const Case cases[] = {{0, 6},    {0.99f, 6}, {1, 5},   {5.99f, 5}, {6, 4},   {15.99f, 4},
                          {16, 3},   {35.99f, 3}, {36, 2}, {70.99f, 2}, {71, 1}, {100, 1}};
    for (const Case& c : cases) EXPECT_EQ(DataBaseScript::Craft_Position_For_Roll(c.r), c.position) << c.r;
}
