// The quest progress counters: what each report adds to the daily, quick-quest and lifetime
// counters of the record, and what it leaves alone.
#include <gtest/gtest.h>

#include "economy/quests/TrackingManager.h"
#include "support/data_world.h"

namespace {

struct Counters : test_support::DataCoreWorld {
    TrackingManager* t = nullptr;
    Counters() {
        extra = [this](eh::Engine& e) { t = e.create("TrackingManager").add_component<TrackingManager>(); };
        start();
        frames(1);
    }
    int daily(int i) { return record().Quest_Daily_Value[static_cast<size_t>(i)]; }
    int quick(int i) { return record().Fast_Quest_Now_Value[static_cast<size_t>(i)]; }
};

TEST(QuestCounters, TheInstanceIsStoredWhenItsSceneStarts) {
    test_support::DataCoreWorld w;
    TrackingManager* made = nullptr;
    w.extra = [&](eh::Engine& e) {
        made = e.create("TrackingManager").add_component<TrackingManager>();
        EXPECT_FALSE(TrackingManager::instance);  // woken, not started
    };
    w.start();
    w.frames(1);
    EXPECT_EQ(TrackingManager::instance.get(), made);
}

TEST(QuestCounters, KillsBossesAndDrawsFeedTheDailyQuickAndLifetimeCounters) {
    Counters c;
    const double kills_before = c.record().Infor_Kill_Monster;
    for (int i = 0; i < 30; ++i) c.t->TRK_KILL_ENEMY(1);
    c.record().Fast_Quest_Now_Value.assign(100, 0);  // a quick quest claimed
    for (int i = 0; i < 5; ++i) c.t->TRK_KILL_ENEMY(1);
    EXPECT_EQ(c.daily(1), 35);
    EXPECT_EQ(c.quick(1), 5);
    // A boss counts as a boss only; the lifetime count takes one per call whatever n.
    c.t->TRK_KILL_ENEMY_BOSS(1);
    c.t->TRK_KILL_ENEMY(3);
    EXPECT_EQ(c.daily(2), 1);
    EXPECT_EQ(c.quick(2), 1);
    EXPECT_EQ(c.daily(1), 38);
    EXPECT_DOUBLE_EQ(c.record().Infor_Kill_Monster, kills_before + 37);
    // One draw of 66 items in one call.
    c.t->TRK_DRAW_EQUIPMENT(66);
    EXPECT_EQ(c.daily(3), 66);
    EXPECT_EQ(c.quick(3), 66);
    EXPECT_DOUBLE_EQ(c.record().Infor_Draw, 66);
    // Counters pass their quests' targets.
    for (int i = 0; i < 600; ++i) c.t->TRK_KILL_ENEMY(1);
    EXPECT_EQ(c.daily(1), 638);
}

TEST(QuestCounters, EachOtherReportAddsToItsOwnCountersOnly) {
    Counters c;
    const GameData before = c.record();
    c.t->TRK_GET_EQUIPMENT_ALL(11);  // a reward of 11 items, no draw
    c.t->TRK_GET_TB_ALL(1);
    c.t->TRK_CRAFT_EQUIPMENT(11);
    c.t->TRK_CRAFT_SKIN(1);
    c.t->TRK_CRAFT_MATERIAL(11);
    c.t->TRK_Clear_Hunting_Ground();
    c.t->TRK_Clear_Dungeon();
    c.t->TRK_Clear_Dungeon();
    c.t->TRK_MERGE_EQUIPMENT(4);
    c.t->TRK_ADS_VIEW();
    c.t->TRK_UPGRADE_Ability();
    c.t->TRK_UPGRADE_Equipment();
    const GameData& r = c.record();
    EXPECT_DOUBLE_EQ(r.Infor_Get_Eq_all, before.Infor_Get_Eq_all + 11);
    EXPECT_DOUBLE_EQ(r.Infor_Get_Tb_all, before.Infor_Get_Tb_all + 1);
    EXPECT_DOUBLE_EQ(r.Infor_Craft_Eq, 11);
    EXPECT_DOUBLE_EQ(r.Infor_Craft_Skin, 1);
    EXPECT_DOUBLE_EQ(r.Infor_Craft_Material, 11);
    EXPECT_DOUBLE_EQ(r.Infor_Merge_Equipment, 4);
    EXPECT_DOUBLE_EQ(r.Infor_Upgrade_Ability, 1);
    EXPECT_DOUBLE_EQ(r.Infor_Upgrade_Equipment, 1);
    EXPECT_DOUBLE_EQ(r.Infor_Draw, 0);
    const std::vector<int32_t> daily = {0, 0, 0, 0, 1, 2, 4, 1, 0};
    for (size_t i = 0; i < daily.size(); ++i) EXPECT_EQ(c.daily(static_cast<int>(i)), daily[i]) << i;
    EXPECT_EQ(c.quick(4), 1);
    EXPECT_EQ(c.quick(1) + c.quick(2) + c.quick(3), 0);
    EXPECT_TRUE(std::all_of(r.Quest_Daily_Value.begin() + 9, r.Quest_Daily_Value.end(), [](int v) { return v == 0; }));
}

}  // namespace
