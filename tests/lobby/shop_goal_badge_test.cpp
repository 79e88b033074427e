// The shop's level-goal badge in the lobby's badge pass: lit while a goal the hero has reached
// waits unclaimed, and out once it is claimed through the shop's own button.
#include <gtest/gtest.h>

#include <string>

#include "data/game_types.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/lobby_world.h"

namespace {

using lobby_test::LobbyWorld;

const std::string kShop = std::string(lobby_test::kPanels) + "/Inven_5/Lobby_Panel_Shop/Shop_Panel";

bool Goal_Badge() {
    const Lobby_Badges& b = Lobby_Unlock_Redon_Script::instance->Badges;
    return b.Shop_1_Side_Tap[3];
}

TEST(ShopGoalBadge, LitWhileAReachedGoalWaitsUnclaimed) {
    // The goals stand at levels 10, 20, 30, 50 and 70.
    struct Case {
        int level;
        int claimed;  // goals 0 .. claimed-1 already taken
        bool lit;
    };
    const Case cases[] = {
        {9, 0, false},   // below the first goal
        {10, 0, true},   // exactly at it
        {19, 1, false},  // the first taken, the second not reached
        {20, 1, true},   // the second reached
        {99, 5, false},  // every goal taken
    };
    for (const Case& c : cases) {
        LobbyWorld w;
        w.enter([&](GameData& r) {
            r.playerLevel = c.level;
            for (int i = 0; i < c.claimed; ++i) r.GOALPACK_END[i] = true;
        });
        EXPECT_EQ(Goal_Badge(), c.lit) << "level " << c.level << ", " << c.claimed << " claimed";
    }
}

TEST(ShopGoalBadge, ClaimingTheLastWaitingGoalPutsTheBadgeOut) {
    LobbyWorld w;
    w.enter([](GameData& r) {
        r.playerLevel = 25;
        r.gem = 0;
        r.GOALPACK_END[0] = true;
    });
    ASSERT_TRUE(Goal_Badge());
    w.lobby().SelectBot(state_ui::Shop);
    w.frames(1);
    w.click(kShop + "/Tab_Shop_1");
    w.click(kShop + "/Page_Gold/Tab_Shop_1_0");
    w.click(kShop + "/Page_Gold/Sub_Goal/Goal_1/BTN_GOALPACK_GET_1");
    w.frames(1);
    EXPECT_EQ(w.stored_record().gem, 600);
    EXPECT_TRUE(w.stored_record().GOALPACK_END[1]);
    EXPECT_FALSE(Goal_Badge());
}

}  // namespace
