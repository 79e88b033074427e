// The battle scene's item feed: a stage run's pickups show their lines over the fight, and a
// gain booked without the feed flag shows none.
#include <gtest/gtest.h>

#include <string>

#include "battle/run/dungeon_modes.h"
#include "data/game_types.h"
#include "dungeon_run.h"
#include "frontend/item_feed/UI_Manager_Get_Item.h"
#include "platform/engine/object.h"
#include "platform/random/random.h"
#include "platform/ui/label.h"

namespace {

using battle_test::DungeonRun;

std::string Line_Text(const UI_Manager_Get_Item& feed, size_t slot) {
    const eh::Label* label = feed.Label_Get_Item[slot].get();
    return label ? label->text() : "";
}

bool Line_Shown(const UI_Manager_Get_Item& feed, size_t slot) {
    const eh::GameObject* line = feed.OB_GET_ITEMS_UI[slot].get();
    return line && line->active_self();
}

TEST(RunItemFeed, APickupOfARunShowsItsLineAndAGainWithoutTheFeedFlagShowsNone) {
    eh::Random::seed(5);
    DungeonRun w;
    // A hero that clears the first stage quickly: the best sword, worn and owned.
    w.record().Equiped_Sword = 36;
    w.record().Bool_Sword[36] = true;
    w.record().playerLevel = 30;
    w.owner().SaveData();
    w.enter(game_mode::Cinder_Depths, 1);
    w.frames(1);
    UI_Manager_Get_Item* feed = UI_Manager_Get_Item::instance.get();
    ASSERT_NE(feed, nullptr) << "the battle scene has its feed";
    for (size_t s = 0; s < 3; ++s) EXPECT_FALSE(Line_Shown(*feed, s)) << s;

    // The first thing the hero collects (a soul or a material) is booked in the run's tally
    // and shows "+1" on the top line.
    ASSERT_TRUE(w.play_until([&] { return feed->Bool_Streaming; }, 60));
    const int kind = feed->Type_Get_Item[0], index = feed->Index_Get_Item[0];
    ASSERT_TRUE(kind == buy_type::Material || kind == buy_type::Soul) << kind;
    const auto i = static_cast<size_t>(index);
    EXPECT_GE(kind == buy_type::Material ? w.battle().GET_MATERIAL[i] : w.battle().P_KillMonster[i], 1);
    EXPECT_TRUE(Line_Shown(*feed, 0));
    EXPECT_EQ(Line_Text(*feed, 0), "+1");

    // Booked without the flag: the tally grows, the feed stays as it was; the run's own
    // two-argument gain always feeds.
    const int32_t before = w.battle().GET_MATERIAL[7];
    const int top = feed->Index_Get_Item[0], top_count = feed->Num_Get_Item[0];
    w.battle().Get_Materials(7, 4, 0);
    EXPECT_EQ(w.battle().GET_MATERIAL[7], before + 4);
    EXPECT_EQ(feed->Index_Get_Item[0], top);
    EXPECT_EQ(feed->Num_Get_Item[0], top_count);
    w.battle().Get_Materials(7, 4);
    EXPECT_EQ(feed->Index_Get_Item[0], 7);
    EXPECT_EQ(Line_Text(*feed, 0), "+4");
    EXPECT_EQ(feed->Index_Get_Item[1], top) << "the older line moves down";
}

}  // namespace
