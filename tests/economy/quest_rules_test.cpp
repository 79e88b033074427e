// The quests' rules over a record: targets, progress and rewards of the daily, normal and
// summon quests, the level rewards and their slots, the gifts and the panel's badges. Every
// expected value is worked from the quest tables by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "data/record/game_data.h"
#include "economy/quests/quest_rules.h"

namespace {

using quest_rules::Quest_Data;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(QuestRules, DailyQuestsCompareTodaysCountersWithTheirTargets) {
    GameData r;
    r.Quest_Daily_Value[1] = 600;  // past the target of 500
    r.Quest_Daily_Value[5] = 1;
    struct Case {
        int q;
        Quest_Data data;
        bool complete;
    } cases[] = {
        {1, {500, 600, 11, 0, 492}, true},
        {2, {20, 0, 11, 1, 492}, false},
        {5, {2, 1, 11, 1, 77}, false},
        {7, {10, 0, 11, 1, 806}, false},
        {8, {1, 1, 100, 0, 470}, true},  // the day's gifts are always complete
        {9, {1, 1, 100, 0, 479}, true},
        {10, {7, 0, 1, 1, 682}, false},
        // No quest there: no data, and never complete.
        {0, {0, 0, 0, 0, 15}, false},
        {11, {0, 0, 0, 0, 15}, false},
        {-3, {0, 0, 0, 0, 15}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quest_rules::Daily(r, c.q), c.data) << "quest " << c.q;
        EXPECT_EQ(quest_rules::Daily_Complete(r, c.q), c.complete) << "quest " << c.q;
    }
}

TEST(QuestRules, DailyQuestTenCountsTheDaysClaimsNotItsCompletions) {
    GameData r;
    for (int q = 1; q <= 6; ++q) r.Quest_Daily_Value[q] = 1000;  // quests 1-6 all complete
    for (int q = 1; q <= 5; ++q) r.Quest_Daily_End[q] = true;    // five of them claimed
    r.Quest_Daily_End[0] = true;                                  // entry 0 is no quest
    EXPECT_EQ(quest_rules::Daily_Clear_Count(r), 5);
    EXPECT_EQ(quest_rules::Daily(r, 10)[1], 5);
    EXPECT_FALSE(quest_rules::Daily_Complete(r, 10));
    r.Quest_Daily_End[6] = r.Quest_Daily_End[8] = true;
    EXPECT_TRUE(quest_rules::Daily_Complete(r, 10));
}

TEST(QuestRules, NormalQuestsClimbALadderOverLifetimeFigures) {
    GameData r;
    r.Infor_PlayTime = 299.9;  // whole seconds: 299
    r.Infor_Kill_Monster = 1100;
    r.Max_Dungeon_Clear[1] = 4;
    struct Case {
        int q, level;
        Quest_Data data;
    } cases[] = {
        {1, 0, {300, 299, 50, 1, 60}},  {1, 1, {1500, 299, 50, 1, 60}}, {2, 1, {1100, 1100, 50, 0, 492}},
        {3, 2, {110, 0, 50, 1, 347}},   {5, 3, {80, 0, 50, 1, 949}},    {6, 0, {10, 0, 50, 1, 806}},
        {8, 3, {4, 4, 100, 0, 77}},     {9, 0, {1, 0, 100, 1, 77}},     {10, 0, {0, 0, 0, 0, 15}},
    };
    for (const Case& c : cases) EXPECT_EQ(quest_rules::Normal(r, c.q, c.level), c.data) << "quest " << c.q;
    EXPECT_FALSE(quest_rules::Normal_Complete(r, 1));
    r.Infor_PlayTime = 300;
    EXPECT_TRUE(quest_rules::Normal_Complete(r, 1));
    r.QuestLv_Normal[1] = 1;
    EXPECT_FALSE(quest_rules::Normal_Complete(r, 1)) << "level 1 needs 1500 s";
    // A quest without data is never complete (its target of 0 would be met by anything).
    EXPECT_FALSE(quest_rules::Normal_Complete(r, 10));
    EXPECT_EQ(quest_rules::Normal_Max_Level(10), 10);
}

TEST(QuestRules, NormalQuestsStopAtTheirHighestLevelAndEditedLevelsStayInRange) {
    GameData r;
    r.Infor_Upgrade_Ability = 1e9;
    r.QuestLv_Normal[3] = 4999;
    EXPECT_TRUE(quest_rules::Normal_Complete(r, 3));
    r.QuestLv_Normal[3] = 5000;
    EXPECT_FALSE(quest_rules::Normal_Complete(r, 3));
    EXPECT_EQ(quest_rules::Normal_Max_Level(1), 10000);
    EXPECT_EQ(quest_rules::Normal_Max_Level(7), 100);
    // An edited level far past the ladder: the target saturates instead of wrapping round.
    r.QuestLv_Normal[1] = 2'000'000'000;
    EXPECT_EQ(quest_rules::Normal(r, 1)[0], kMax);
    // A negative level reads as the first step.
    r.QuestLv_Normal[2] = -40;
    EXPECT_EQ(quest_rules::Normal(r, 2)[0], 100);
}

TEST(QuestRules, OneSaturatingConversionTurnsTheDoubleCountersIntoWholeNumbers) {
    struct Case {
        double v;
        int32_t whole;
    } cases[] = {{0, 0},     {299.99, 299},       {-5.7, -5}, {2.9e9, kMax}, {1e300, kMax},
                 {-1e300, std::numeric_limits<int32_t>::min()}, {std::nan(""), 0},
                 {std::numeric_limits<double>::infinity(), kMax}};
    for (const Case& c : cases) EXPECT_EQ(quest_rules::Saturate(c.v), c.whole) << c.v;
    GameData r;
    r.Infor_Draw = 1e300;
    EXPECT_EQ(quest_rules::Normal(r, 5)[1], kMax);
    EXPECT_TRUE(quest_rules::Normal_Complete(r, 5));
}

TEST(QuestRules, SummonQuestsReadTheirMachinesLevelAndPayOneItem) {
    GameData r;
    r.Draw_Eq_Lv[0] = 3;
    r.Draw_Eq_Lv[1] = 1;
    r.Draw_Eq_Lv[2] = 7;
    r.QuestLv_Sumon[1] = 2;
    r.QuestLv_Sumon[8] = 5;
    using S = quest_rules::Summon_Data;
    EXPECT_EQ(quest_rules::Summon(r, 1), (S{3, 3, 1, 11}));  // sword 2 L + 7
    EXPECT_EQ(quest_rules::Summon(r, 4), (S{1, 1, 4, 7}));   // the armour machine pays armor
    EXPECT_EQ(quest_rules::Summon(r, 5), (S{1, 7, 5, 7}));   // the accessory machine pays rings
    EXPECT_EQ(quest_rules::Summon(r, 8), (S{6, 7, 9, 17}));  // and necklaces
    EXPECT_EQ(quest_rules::Summon(r, 9), (S{10, 1, 1, 1}));
    EXPECT_TRUE(quest_rules::Summon_Complete(r, 1));
    EXPECT_FALSE(quest_rules::Summon_Complete(r, 9));
    // Claimed ten times at a machine of level 10: target 11, never claimable again.
    r.Draw_Eq_Lv[0] = 10;
    r.QuestLv_Sumon[1] = 10;
    EXPECT_EQ(quest_rules::Summon(r, 1)[0], 11);
    EXPECT_FALSE(quest_rules::Summon_Complete(r, 1));
}

TEST(QuestRules, LevelRewardsAndTheirSlots) {
    struct Reward {
        int level, material;
    } rewards[] = {{5, 91}, {10, 92}, {15, 91}, {20, 93}, {30, 93}, {40, 94}, {45, 91},
                   {50, 95}, {55, 91}, {60, 95}, {100, 95}, {105, 95}, {250, 95}};
    for (const Reward& c : rewards)
        EXPECT_EQ(quest_rules::Level_Reward(c.level), (quest_rules::Level_Item{1, c.material, 1})) << c.level;
    GameData r;  // 101 slots
    struct Slot {
        int level, slot;
    } slots[] = {{5, 5}, {100, 100}, {101, 0}, {105, 4}, {200, 99}, {201, -1}, {-5, -1}};
    for (const Slot& c : slots) EXPECT_EQ(quest_rules::Level_Slot(r, c.level), c.slot) << c.level;

    r.playerLevel = 7;
    EXPECT_TRUE(quest_rules::Level_Claimable(r, 5));
    EXPECT_FALSE(quest_rules::Level_Claimable(r, 10)) << "not reached";
    EXPECT_FALSE(quest_rules::Level_Claimable(r, 6)) << "only every fifth level";
    r.Quest_LV_Quest_End_Level[5] = true;
    EXPECT_FALSE(quest_rules::Level_Claimable(r, 5)) << "claimed";
    // Level 105 marks slot 4, which no level up to 100 rewards; a level whose slot lies
    // outside the record has no reward to claim.
    r.playerLevel = 300;
    EXPECT_TRUE(quest_rules::Level_Claimable(r, 105));
    r.Quest_LV_Quest_End_Level[4] = true;
    EXPECT_FALSE(quest_rules::Level_Claimable(r, 105));
    EXPECT_FALSE(quest_rules::Level_Claimable(r, 205));
    EXPECT_EQ(quest_rules::Gift_Gems(1), 100);
    EXPECT_EQ(quest_rules::Gift_Gems(2), 100);
    EXPECT_EQ(quest_rules::Gift_Gems(3), 0);
}

TEST(QuestRules, TheBadgesFollowWhatCanBeClaimedFromTheQuestButtonsLevelOn) {
    // A record with nothing to claim: gifts and the day's gifts taken, no counters.
    auto settled = [] {
        GameData r;
        r.playerLevel = 4;
        r.Quest_Gift[1] = r.Quest_Gift[2] = true;
        r.Quest_Daily_End[8] = r.Quest_Daily_End[9] = true;
        r.Quest_LV_Quest_End_Level[5] = true;
        return r;
    };
    using B = quest_rules::Badges;
    auto same = [](const B& a, const B& b) {
        return a.main == b.main && a.daily_tab == b.daily_tab && a.quest_tab == b.quest_tab && a.gifts == b.gifts &&
               a.levels == b.levels && a.normal == b.normal && a.summon == b.summon;
    };
    struct Case {
        const char* what;
        void (*edit)(GameData&);
        B lit;
    } cases[] = {
        {"nothing to claim", [](GameData&) {}, B{}},
        {"a gift", [](GameData& r) { r.Quest_Gift[2] = false; }, B{true, false, true, true, false, false, false}},
        {"the day's gift", [](GameData& r) { r.Quest_Daily_End[9] = false; }, B{true, true}},
        {"the day's kills", [](GameData& r) { r.Quest_Daily_Value[1] = 500; }, B{true, true}},
        {"seven claims today", [](GameData& r) { for (int q = 1; q <= 5; ++q) r.Quest_Daily_End[q] = true; },
         B{true, true}},
        {"a level reached", [](GameData& r) { r.playerLevel = 10; }, B{true, false, true, false, true}},
        {"a normal step", [](GameData& r) { r.Max_Dungeon_Clear[0] = 1; },
         B{true, false, true, false, false, true, false}},
        {"a summon step", [](GameData& r) { r.Draw_Eq_Lv[1] = 1; }, B{true, false, true, false, false, false, true}},
    };
    for (const Case& c : cases) {
        GameData r = settled();
        c.edit(r);
        EXPECT_TRUE(same(quest_rules::Compute_Badges(r, 2), c.lit)) << c.what;
    }
    // Below the quest button's level nothing lights, whatever waits.
    GameData r;
    r.playerLevel = 1;
    EXPECT_TRUE(same(quest_rules::Compute_Badges(r, 2), B{}));
}

}  // namespace
