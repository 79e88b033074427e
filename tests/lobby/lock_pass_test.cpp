// The lock pass's single locks on the panels' own screens: the options panel's automatic boss
// switch (shown from level 10, locked until 15) and the shop's Tb machine (locked until the
// artifact panel's Tb tab opens, at 18), by the shipped unlock levels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/lobby_world.h"
#include "platform/engine/object.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

bool On(const eh::Ref<eh::GameObject>& o) { return o && o->active_self(); }

TEST(LockPass, TheAutomaticBossSwitchShowsFromItsLockLevelAndOpensAtItsOwn) {
    struct Case {
        int level;
        bool row, locked_look, open_look;
    };
    for (const Case c : {Case{9, false, false, false}, Case{10, true, true, false}, Case{14, true, true, false},
                         Case{15, true, false, true}, Case{40, true, false, true}}) {
        LobbyWorld w;
        w.enter([&](GameData& r) { r.playerLevel = c.level; });
        const Lobby_Unlock_Redon_Script& locks = *Lobby_Unlock_Redon_Script::instance;
        EXPECT_EQ(On(locks.BTN_AUTOBOSS_ON), c.row) << c.level;
        EXPECT_EQ(On(locks.BTN_AUTOBOSS_LOCK_UNLOCK[1]), c.locked_look) << c.level;
        EXPECT_EQ(On(locks.BTN_AUTOBOSS_LOCK_UNLOCK[0]), c.open_look) << c.level;
        ASSERT_TRUE(locks.Label_Locklv_Autoboss);
        EXPECT_EQ(locks.Label_Locklv_Autoboss->text(), "LV.15");
    }
}

TEST(LockPass, TheShopsTbMachineIsCoveredByItsLockUntilTheTbTabOpens) {
    for (const int level : {17, 18}) {
        LobbyWorld w;
        w.enter([&](GameData& r) { r.playerLevel = level; });
        const Lobby_Unlock_Redon_Script& locks = *Lobby_Unlock_Redon_Script::instance;
        EXPECT_EQ(On(locks.Side_Tap_Shop_Tb.lock), level < 18) << level;
        ASSERT_TRUE(locks.Side_Tap_Shop_Tb.label);
        EXPECT_EQ(locks.Side_Tap_Shop_Tb.label->text(), "Lv.18");
    }
}

// With EH_SCREENSHOT_DIR set, a hero of level 12 is drawn offscreen with the upgrade panel
// (its locked tabs), the options' game tab (the automatic boss switch locked) and the shop's
// draw tab (the Tb machine locked).
TEST(LockPass, TheLocksOfALowLevelDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& r) { r.playerLevel = 1; });
    auto shoot = [&](const char* name) {
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    w.lobby().SelectBot(1);
    shoot("locks_upgrade.png");
    w.lobby().SelectBot(0);
    LobbyWorld w2;
    w2.enter([](GameData& r) { r.playerLevel = 12; });
    auto shoot2 = [&](const char* name) {
        w2.frames(2);
        presenter.draw(*w2.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    w2.lobby().SelectBot(14);
    w2.frames(1);
    w2.click(std::string(lobby_test::kPanels) + "/Inven_14/Option_Tab_2");
    shoot2("locks_options_game.png");
    w2.lobby().SelectBot(5);
    w2.frames(1);
    w2.click(std::string(lobby_test::kPanels) + "/Inven_5/Lobby_Panel_Shop/Shop_Panel/Tab_Shop_2");
    shoot2("locks_shop_draw.png");
}

}  // namespace
