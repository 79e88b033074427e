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
    w.click(kShop + "/Page_Gold/Sub_Goal/Goal_1/BTN_GOALPACK_GET_1");
    w.frames(1);
    EXPECT_EQ(w.stored_record().gem, 600);
    EXPECT_TRUE(w.stored_record().GOALPACK_END[1]);
    EXPECT_FALSE(Goal_Badge());
}

}  // namespace
