// Combat power step by step, and the defence multiplier.
#include <gtest/gtest.h>

#include "support/rules_world.h"

namespace stats_test {

using StatsTest = test_support::RulesOnTablesInCode;
namespace {

using Inputs = DataBaseScript::Power_Inputs;

TEST(StatsPower, PlainHeroWithNoBonuses) {
    Inputs in;
    in.D = 100;
    in.H = 1000;
    const auto s = DataBaseScript::Power_From(in);
    EXPECT_EQ(s.A, 100);
    EXPECT_EQ(s.q, 1.0f);  // 100 / 35 capped
    EXPECT_EQ(s.den, 200.0f);
    EXPECT_EQ(s.U, 1000);
    EXPECT_EQ(s.B, 25);
    EXPECT_EQ(s.C, 2);
    EXPECT_EQ(s.E, 2);
    EXPECT_EQ(s.Power, 129.0);
}

// The single-precision factors leave C and E one short of 45 and 405.
TEST(StatsPower, GearedHeroLosesALastPlaceToSinglePrecision) {
    Inputs in;
    in.D = 1000;
    in.P = 50;
    in.S = 20;
    in.Def = 100;
    in.DefP = 10;
    in.H = 5000;
    in.HP = 20;
    in.Cri_Per_Plus = 10;
    in.Cri_Dam_Plus = 100;
    in.L = 12;
    const auto s = DataBaseScript::Power_From(in);
    EXPECT_EQ(s.m, 1500.0f);
    EXPECT_EQ(s.A, 1800);
    EXPECT_EQ(s.T, 110);
    EXPECT_EQ(s.U, 6000);
    EXPECT_EQ(s.B, 3915);
    EXPECT_EQ(s.C, 44);
    EXPECT_EQ(s.E, 404);
    EXPECT_EQ(s.Power, 6175.0);
}

TEST(StatsPower, SmallAttackTermsFallJustBelowOne) {
    Inputs in;
    in.D = 40;
    const auto s = DataBaseScript::Power_From(in);
    EXPECT_EQ(s.A, 40);
    EXPECT_EQ(s.C, 0);
    EXPECT_EQ(s.E, 0);
}

// The denominator never drops below 10; a defence whose divisor is 0 takes no reduction;
// below that the multiplier turns negative and the term falls back to 20.
TEST(StatsPower, DenominatorFloorAndDefenceEdges) {
    struct Case {
        int def, reduction;
        float den;
    } cases[] = {{0, 0, 200.0f}, {0, 195, 10.0f}, {0, 500, 10.0f}, {-35, 0, 200.0f}, {-36, 0, 20.0f}, {-36, 5, 15.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "defence " << c.def << " reduction " << c.reduction);
        Inputs in;
        in.D = 100;
        in.H = 1000;
        in.Def = c.def;
        in.R = c.reduction;
        EXPECT_EQ(DataBaseScript::Power_From(in).den, c.den);
    }
}

TEST(StatsPower, WideProductsSaturateInsteadOfWrapping) {
    Inputs in;
    in.D = 2000000000;
    in.P = 2000000000;
    in.H = 2000000000;
    in.HP = 2000000000;
    const auto s = DataBaseScript::Power_From(in);
    EXPECT_EQ(s.U, 2147483647);
    EXPECT_GT(s.A, 0);
    EXPECT_GT(s.Power, 0.0);
}

class StatsDefence : public StatsTest {};

TEST_F(StatsDefence, MultiplierTable) {
    struct Case {
        int defence;
        float multiplier;
    } cases[] = {{0, 1.0f},     {15, 1.0f},    {65, 1.0f},  {165, 0.5f}, {100, 100.0f / 135.0f},
                 {-35, 1.0f},   {-36, 0.1f},   {-1000, 0.1f}, {2147483647, 100.0f / 2147483682.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defence);
        EXPECT_EQ(db.Get_Damage_Reduction_by_def(c.defence), c.multiplier);
    }
}

// The stat screen's percent, from the record's defence (ability row 14 adds one a level).
TEST_F(StatsDefence, StatScreenPercent) {
    struct Case {
        int defence, percent;
    } cases[] = {{0, 0}, {65, 0}, {165, 50}, {-35, 0}, {-40, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defence);
        rec().LV_Ability[14] = c.defence;
        EXPECT_EQ(db.Get_Total_Defense(), c.defence);
        EXPECT_EQ(db.Get_Total_Damage_Reduction(), c.percent);
    }
}

}  // namespace
}  // namespace stats_test
