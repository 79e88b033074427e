// The draw machine's rules over the shipped tables: the grade roll at numbers on either side
// of its thresholds, the machines' level tables and prices, the Tb steps. The thresholds are
// the running sums of the grade weights from grade 30 down (worked by hand: at level 0 and
// the doubled odds, grades 30..4 add up to 53.33844 and grades 30..3 to 103.33844).
#include <cstdio>
#include <map>
#include <string>

#include "data/game_types.h"

#include "support/rules_world.h"

namespace rules_test {

using Rules = test_support::RulesOnShippedTables;
namespace {

using DrawRules = Rules;

struct RollCase {
    int level, premium;
    float r;
    int grade;
};

TEST_F(DrawRules, TheGradeRollWalksFromTheRarestGradeUntilTheSumReachesTheNumber) {
    const RollCase cases[] = {
        // Level 0, paid or free draw (each weight doubled).
        {0, 0, 0.0f, 30},       // r = 0: the first grade already reaches it
        {0, 0, 0.00001f, 30},   // 30 alone is 0.00002
        {0, 0, 0.00003f, 29},   // 30 and 29 make 0.00006
        {0, 0, 1.73f, 10},      // 30..10: 1.73844
        {0, 0, 1.74f, 9},
        {0, 0, 9.33f, 7},       // 30..7: 9.33844
        {0, 0, 9.34f, 6},
        {0, 0, 23.33f, 5},      // 30..5: 23.33844
        {0, 0, 23.34f, 4},
        {0, 0, 53.33f, 4},      // 30..4: 53.33844
        {0, 0, 53.34f, 3},
        {0, 0, 100.0f, 3},      // never 2 or 1 at level 0
        // Level 10: every weight times 22.
        {10, 0, 0.0f, 30},
        {10, 0, 36.72f, 9},     // 30..9: 3.33844 x 11 = 36.72284
        {10, 0, 36.73f, 8},
        {10, 0, 58.72f, 8},     // 30..8: 5.33844 x 11 = 58.72284
        {10, 0, 58.73f, 7},
        {10, 0, 100.0f, 7},     // 30..7 is 102.7: nothing below 7
        // The premium draw (99) at level 0: each weight halved, all thirty add up to 49.33461.
        {0, 99, 0.0f, 30},
        {0, 99, 25.83f, 3},     // 30..3: 25.83461
        {0, 99, 25.84f, 2},
        {0, 99, 45.83f, 2},     // 30..2: 45.83461
        {0, 99, 45.84f, 1},     // grade 1 reached
        {0, 99, 49.34f, 1},     // the sum never reaches r
        {0, 99, 100.0f, 1},
        // The premium draw at level 10 (weights x 5.5): 30..5 is 64.18571, 30..4 is 146.7.
        {10, 99, 64.18f, 5},
        {10, 99, 64.19f, 4},
        {10, 99, 100.0f, 4},
    };
    for (const RollCase& c : cases)
        EXPECT_EQ(db_.Grade_For_Roll(c.level, c.premium, c.r), c.grade)
            << "level " << c.level << " premium " << c.premium << " r " << c.r;
    // The roll takes its number from [0, 100].
    script();
    random_.floats = {53.34f};
    EXPECT_EQ(db_.Get_Index_Draw_Equipment_by_draw_lv(0, 0), 3);
}

TEST_F(DrawRules, WeightsAndTheOddsTheScreenShows) {
    EXPECT_FLOAT_EQ(db_.Get_Persent_Draw_Equipment(1), 7.0f);
    EXPECT_FLOAT_EQ(db_.Get_Persent_Draw_Equipment(2), 40.0f);
    EXPECT_FLOAT_EQ(db_.Get_Persent_Draw_Equipment(30), 0.00001f);
    EXPECT_EQ(db_.Get_Persent_Draw_Equipment(0), 0.0f);
    EXPECT_EQ(db_.Get_Persent_Draw_Equipment(31), 0.0f);
    float total = 0;
    for (int g = 1; g <= 30; ++g) total += db_.Get_Persent_Draw_Equipment(g);
    EXPECT_NEAR(total, 98.669f, 0.001f);
    // The odds popup's figure: the weight times the saved level + 1, without the roll's factor.
    record().Draw_Eq_Lv[1] = 4;
    EXPECT_FLOAT_EQ(db_.Get_Persent_Draw_Equipment_by_Type(3, 1), 125.0f);
    EXPECT_FLOAT_EQ(db_.Get_Persent_Draw_Equipment_by_Type(3, 0), 25.0f);
}

TEST_F(DrawRules, LevelTablesAndPrices) {
    // 25 n^3 + 20 and (n + 1)^2 x 50.
    const int equipment[] = {20, 45, 220, 695, 1620, 3145, 5420, 8595, 12820, 18245};
    const int tb[] = {50, 200, 450, 800, 1250, 1800, 2450, 3200, 4050, 5000};
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(db_.Need_Exp_Draw_Eq(n), equipment[n]) << n;
        EXPECT_EQ(db_.Need_Exp_DRAW_TB(n), tb[n]) << n;
    }
    EXPECT_EQ(db_.Max_Lv_Draw_Eq(), 10);
    EXPECT_EQ(db_.Max_Draw_Lv_Tb(), 10);
    struct Price {
        int draw_type, one, eleven;
    } prices[] = {{0, 50, 500}, {1, 100, 1000}, {2, 300, 3000}, {12, 50, 500}, {3, 500, 5000}, {-1, 500, 5000}};
    for (const Price& p : prices) {
        EXPECT_EQ(db_.Get_Price_Draw_Item_1x(p.draw_type), p.one) << p.draw_type;
        EXPECT_EQ(db_.Get_Price_Draw_Item_11x(p.draw_type), p.eleven) << p.draw_type;
    }
    EXPECT_EQ(db_.Get_String_Draw_Level_String(0, 3), "Summon(Weapons) Level 3");
}

TEST_F(DrawRules, TheTbStepsAndTheIndexAboveTheMachinesLevel) {
    const std::pair<float, int> steps[] = {{0, 9},  {2.99f, 9}, {3, 8},  {5.99f, 8},  {6, 7},  {9, 6},  {11.99f, 6},
                                           {12, 5}, {18, 4},    {27, 3}, {41.99f, 3}, {42, 2}, {68.99f, 2},
                                           {69, 1}, {100, 1}};
    for (auto [r, step] : steps) EXPECT_EQ(DataBaseScript::Tb_Step_For_Roll(r), step) << r;
    script();
    record().TB_DRAW_LV = 10;
    random_.floats = {0.0f, 100.0f};
    EXPECT_EQ(db_.Get_Draw_TB_Index(), 19);
    EXPECT_EQ(db_.Get_Draw_TB_Index(), 11);
    // The odds screen's fixed figures, and the index beside each.
    EXPECT_EQ(db_.Get_Draw_Tb_Persent(1), 40.0f);
    EXPECT_EQ(db_.Get_Draw_Tb_Persent(2), 27.0f);
    EXPECT_FLOAT_EQ(db_.Get_Draw_Tb_Persent(9), 0.001f);
    EXPECT_EQ(db_.Get_Draw_Tb_Persent(10), 40.0f);
    EXPECT_EQ(db_.Get_TB_INDEX_By_Rare(3, 4), 7);
    EXPECT_EQ(db_.Get_Tracking_TB_Max(), 0);
    record().Eq_12_Tb_Bool[7] = true;
    record().Eq_12_Tb_Bool[3] = true;
    EXPECT_EQ(db_.Get_Tracking_TB_Max(), 7);
}

TEST_F(DrawRules, AnItemOfARarityIsASwordOfThatRarityForSwordsAndOneForTheRest) {
    script();
    random_.ints = {1, 12, 31};  // rarities 1, 2, 6 in the shipped weapon table
    EXPECT_EQ(db_.Get_Index_Draw_Eq(EqType::Sword, 6), 31);
    EXPECT_EQ(db_.Get_Index_Draw_Eq(EqType::Ring, 6), 1);
}

// A seeded run of many 66-item draws at level 0 beside the odds of the rule: a sanity check
// that the roll's share of every grade lies near its share of [0, 100].
TEST_F(DrawRules, ASeededRunFollowsTheTableOdds) {
    eh::Random::install(nullptr);
    eh::Random::seed(20261227);
    std::map<int, int> seen;
    const int draws = 66 * 300;
    for (int i = 0; i < draws; ++i) ++seen[db_.Get_Index_Draw_Equipment_by_draw_lv(0, 0)];
    // The rule's odds: grade 3 46.66 %, 4 30 %, 5 8 %, 6 6 %, 7 4 %; never 1 or 2.
    EXPECT_EQ(seen[1] + seen[2], 0);
    const std::pair<int, double> odds[] = {{3, 46.66}, {4, 30.0}, {5, 8.0}, {6, 6.0}, {7, 4.0}};
    std::string histogram;
    for (auto [grade, percent] : odds) {
        const double share = 100.0 * seen[grade] / draws;
        EXPECT_NEAR(share, percent, 1.5) << grade;
        histogram += "grade " + std::to_string(grade) + ": " + std::to_string(share) + " % (table " +
                     std::to_string(percent) + " %)\n";
    }
    std::printf("%s", histogram.c_str());
}

}  // namespace
}  // namespace rules_test
