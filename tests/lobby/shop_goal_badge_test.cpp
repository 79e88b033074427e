// The shop's badges: the level-goal badge lit while a goal the hero has reached waits
// unclaimed and out once it is claimed through the shop's own button; the shop panel's tabs
// showing where the free rewards wait.
#include <gtest/gtest.h>

#include <string>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/lobby_world.h"

namespace {

using lobby_test::LobbyWorld;

const std::string kShop = std::string(lobby_test::kPanels) + "/Inven_5/Lobby_Panel_Shop/Shop_Panel";

bool Goal_Badge() {
    const Lobby_Badges& b = Lobby_Unlock_Redon_Script::instance->Badges;
    return b.Shop_1_Side_Tap[3];
}

// The goals stand at levels 10, 20, 30, 50 and 70, the first taken: at level 20 the second
// waits and lights the badge (the levels' rule itself is the shop's, tested with it), and
// claiming it through the shop's button, the last one waiting, puts it out.
TEST(ShopGoalBadge, LitWhileAReachedGoalWaitsAndOutOnceItIsClaimed) {
    LobbyWorld w;
    w.enter([&](GameData& r) {
        r.playerLevel = 20;
        r.gem = 0;
        r.GOALPACK_END[0] = true;
    });
    ASSERT_TRUE(Goal_Badge());
    w.lobby().SelectBot(state_ui::Shop);
    w.frames(1);
    w.click(kShop + "/Tab_Shop_1");
    w.click(kShop + "/Page_Gold/Tab_Shop_1_0");
    // The goals tab and its goals page wear the red badge.
    EXPECT_TRUE(w.shown(kShop + "/Tab_Shop_1/Badge_Shop_2"));
    EXPECT_TRUE(w.shown(kShop + "/Page_Gold/Tab_Shop_1_0/Badge_Shop_6"));
    w.click(kShop + "/Page_Gold/Sub_Goal/Goal_1/BTN_GOALPACK_GET_1");
    w.frames(1);
    EXPECT_EQ(w.stored_record().gem, 600);
    EXPECT_TRUE(w.stored_record().GOALPACK_END[1]);
    EXPECT_FALSE(Goal_Badge());
    EXPECT_FALSE(w.shown(kShop + "/Tab_Shop_1/Badge_Shop_2"));
    EXPECT_FALSE(w.shown(kShop + "/Page_Gold/Tab_Shop_1_0/Badge_Shop_6"));
}

// A new day's unclaimed daily item lights the daily shop's tab and its free page red, and
// the green badge of the day's free draws gives way to it; a draw box held lights the draw tab
// green. With the daily item and the free draws taken, the free-shop slots, ready on a new
// record, still light the daily shop's tab.
TEST(ShopBadges, TheTabsShowWhereAFreeRewardWaits) {
    const std::string tab0 = kShop + "/Tab_Shop_0/", free_page = kShop + "/Page_Shop/Tab_Shop_0_0/";
    {
        LobbyWorld w;
        w.enter([&](GameData& r) {
            r.playerLevel = 5;
            r.Material_Have[material::Draw_Box_Weapon] = 1;
        });
        w.lobby().SelectBot(state_ui::Shop);
        w.frames(1);
        w.click(kShop + "/Tab_Shop_0");
        EXPECT_TRUE(w.shown(tab0 + "Badge_Shop_0"));
        EXPECT_FALSE(w.shown(tab0 + "Badge_Shop_1"));
        EXPECT_TRUE(w.shown(free_page + "Badge_Shop_4"));
        EXPECT_FALSE(w.shown(free_page + "Badge_Shop_5"));
        EXPECT_TRUE(w.shown(kShop + "/Tab_Shop_2/Badge_Shop_3"));
        EXPECT_FALSE(w.shown(kShop + "/Tab_Shop_1/Badge_Shop_2"));  // no goal reached at level 5
    }
    {
        LobbyWorld w;
        w.enter([&](GameData& r) {
            r.playerLevel = 5;
            r.Daily_Item_End.assign(r.Daily_Item_End.size(), true);
        });
        w.lobby().SelectBot(state_ui::Shop);
        w.frames(1);
        w.click(kShop + "/Tab_Shop_0");
        // Slot 15 is the red one.
        EXPECT_TRUE(w.shown(tab0 + "Badge_Shop_0"));
        EXPECT_FALSE(w.shown(kShop + "/Tab_Shop_2/Badge_Shop_3"));
    }
}

}  // namespace
