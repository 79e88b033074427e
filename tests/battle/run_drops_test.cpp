// The stage run's drop rolls over scripted draws: the consolation key of a missed equipment
// drop, the order of the three rolls, and a charm that is never dropped twice.
#include <gtest/gtest.h>

#include <deque>

#include "battle/run/run_drops.h"

namespace {

run_drops::Draw Draws(std::deque<float> values) {
    return [values]() mutable {
        EXPECT_FALSE(values.empty()) << "a draw more than scripted";
        if (values.empty()) return 100.0f;
        const float v = values.front();
        values.pop_front();
        return v;
    };
}

float No_Bonus(float p) { return p; }

TEST(RunDrops, AMissedDropGivesALowerKeyOfTheSameKindByItsTries) {
    struct Case {
        int n;
        float percent;
        std::deque<float> draws;
        int expected;
    } cases[] = {
        {1, 20, {}, 1},                 // below 2: key 1, no draw
        {0, 20, {}, 1},
        {5, 20, {0}, 5},                // try 0 succeeds only on a draw of exactly 0
        {5, 20, {0.5f, 20}, 4},         // try 1: 1 x 20 >= 20
        {5, 20, {50, 30, 40}, 3},       // try 2: 40 >= 40
        {5, 20, {50, 30, 70, 61}, 1},   // every try fails (60 < 61 at the last): key 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("n " + std::to_string(c.n) + " first draw " + (c.draws.empty() ? "none" : std::to_string(c.draws[0])));
        EXPECT_EQ(run_drops::Get_Drop_Lower_Item(c.n, c.percent, Draws(c.draws)), c.expected);
    }
}

TEST(RunDrops, TheThreeRollsComeFirstThenDropOnesConsolation) {
    Stage_Setup s;
    s.sp_material = {0, 11, 30};
    s.drop_1 = {EqType::Helmet, 3, 20};
    s.drop_2 = {EqType::Charm, 1, 10};
    // r1 30 (material, at its chance), r2 21 (drop 1 missed), r3 10 (drop 2), then the
    // consolation tries of key 3: 5 fails try 0, 20 >= 20 at try 1 gives key 2.
    const run_drops::Rolled r = run_drops::Roll(s, /*owned_2=*/false, No_Bonus, Draws({30, 21, 10, 5, 20}));
    EXPECT_TRUE(r.sp_material);
    EXPECT_EQ(r.drop_1.type, EqType::Helmet);
    EXPECT_EQ(r.drop_1.index, 2);
    EXPECT_EQ(r.drop_2.type, EqType::Charm);
    EXPECT_EQ(r.drop_2.index, 1);
    // A charm owned when the run began is not dropped; a failed roll drops nothing.
    EXPECT_EQ(run_drops::Roll(s, true, No_Bonus, Draws({100, 0, 0})).drop_2.index, 0);
    EXPECT_EQ(run_drops::Roll(s, false, No_Bonus, Draws({100, 0, 10.5f})).drop_2.index, 0);
    // The bonus raises every chance it is given.
    EXPECT_TRUE(run_drops::Roll(s, false, [](float p) { return p * 2; }, Draws({60, 40, 20})).sp_material);
}

}  // namespace
