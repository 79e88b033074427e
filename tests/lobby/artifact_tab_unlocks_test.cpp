// The artifact panel's sword-soul and rune tabs on the shipped lobby: each locks until its
// level (the sword souls with the craft panel that makes them at 15, the runes at 30) and
// lights its badge only while open: a sword soul owned with none worn, a rune the wallet can
// craft or level, gone once the rune is crafted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/lobby_world.h"
#include "platform/runner/presenter.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

const std::string kArtifactPanel = std::string(lobby_test::kPanels) + "/Inven_9/Lobby_Panel_Artifact/Artifact_Panel";
std::string tab(int k) { return kArtifactPanel + "/Tab_" + std::to_string(k); }
std::string lock(int k) { return tab(k) + "/Lock_Tap_9_" + std::to_string(k); }
std::string badge(int k) { return tab(k) + "/RedIcon_Tap_9_" + std::to_string(k); }

// A hero who owns no sword soul and no rune.
void bare(GameData& d, int level) {
    d.playerLevel = level;
    for (size_t k = 0; k < d.Bool_17_SwordSoul.size(); ++k) d.Bool_17_SwordSoul[k] = false;
    d.Equiped_17_SwordSoul = 0;
    for (size_t k = 0; k < d.Eq_18_Bool.size(); ++k) {
        d.Eq_18_Bool[k] = false;
        d.Eq_18_Lv[k] = 0;
    }
}

// The wallet holding exactly `gold` and these counts of materials 71 and 77, nothing else
// of the rune recipes' materials.
void hold(double gold, int32_t m71, int32_t m77) {
    Purse& p = Purse::Get();
    p.Pay_Gold(p.Gold());
    p.Grant_Gold(gold);
    for (int m : {71, 72, 73, 74, 75, 76, 77, 78, 79, 80}) p.Pay(BuyType::Material, p.Balance(BuyType::Material, m), m);
    p.Grant(BuyType::Material, m71, 71);
    p.Grant(BuyType::Material, m77, 77);
}

TEST(ArtifactTabUnlocks, TheSwordSoulAndRuneTabsLockByLevelAndLightOnlyWhenOpenAndSomethingWaits) {
    // Rune 1 (rarity 1) crafts from 5 of material 77, 1 of 71 and 2,000 gold; at level 0 it
    // goes up for 10 of material 71.
    struct Case {
        const char* what;
        int level;
        std::function<void(GameData&)> edit;
        double gold;
        int32_t m71, m77;
        bool soul_locked, soul_lit, rune_locked, rune_lit;
    };
    const Case cases[] = {
        {"below both, a soul unworn and a recipe met", 14, [](GameData& d) { d.Bool_17_SwordSoul[1] = true; },
         2000, 1, 5, true, false, true, false},
        {"souls open, a soul unworn", 15, [](GameData& d) { d.Bool_17_SwordSoul[1] = true; }, 2000, 1, 5,
         false, true, true, false},
        {"the owned soul worn", 15,
         [](GameData& d) { d.Bool_17_SwordSoul[1] = d.Bool_17_SwordSoul[2] = true; d.Equiped_17_SwordSoul = 2; },
         0, 0, 0, false, false, true, false},
        {"the worn index names a soul not owned", 15,
         [](GameData& d) { d.Bool_17_SwordSoul[1] = true; d.Equiped_17_SwordSoul = 2; }, 0, 0, 0,
         false, true, true, false},
        {"runes open, the recipe met exactly", 30, [](GameData&) {}, 2000, 1, 5, false, false, false, true},
        {"one gold short of the recipe", 30, [](GameData&) {}, 1999, 1, 5, false, false, false, false},
        {"an owned rune's next level paid exactly", 30, [](GameData& d) { d.Eq_18_Bool[1] = true; }, 0, 10, 0,
         false, false, false, true},
        {"one short of the next level", 30, [](GameData& d) { d.Eq_18_Bool[1] = true; }, 0, 9, 0,
         false, false, false, false},
        {"an owned rune at its cap", 30, [](GameData& d) { d.Eq_18_Bool[1] = true; d.Eq_18_Lv[1] = 5; }, 0, 999, 0,
         false, false, false, false},
    };
    LobbyWorld w;
    w.enter([](GameData& d) { bare(d, 14); });
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_9");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bare(w.record(), c.level);
        c.edit(w.record());
        hold(c.gold, c.m71, c.m77);
        Lobby_Unlock_Redon_Script::instance->Check_ALL_Unlock();
        EXPECT_EQ(w.shown(lock(5)), c.soul_locked);
        EXPECT_EQ(w.shown(lock(6)), c.rune_locked);
        EXPECT_EQ(w.find(tab(5))->get_component<eh::Button>()->interactable(), !c.soul_locked);
        if (c.soul_locked) EXPECT_EQ(w.find(lock(5) + "/Label_Lock_Tap_9_5")->get_component<eh::Label>()->text(), "Lv.15");
        if (c.rune_locked) EXPECT_EQ(w.find(lock(6) + "/Label_Lock_Tap_9_6")->get_component<eh::Label>()->text(), "Lv.30");
        EXPECT_EQ(w.shown(badge(5)), c.soul_lit);
        EXPECT_EQ(w.shown(badge(6)), c.rune_lit);
    }
}

TEST(ArtifactTabUnlocks, TheRuneBadgeGoesOutOnceTheRuneIsCraftedOnItsTab) {
    LobbyWorld w;
    w.enter([](GameData& d) {
        bare(d, 30);
        d.gold = 2000;  // rune 1's recipe, exactly
        d.Material_Have[77] = 5;
        d.Material_Have[71] = 1;
    });
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_9");
    ASSERT_TRUE(w.shown(badge(6)));
    w.click(tab(6));
    w.frames(1);
    w.click(kArtifactPanel + "/UI_INVEN_9_Artifact_6/Page/Detail/Buttons/BTN_CRAFT/Sprite_Craft");
    EXPECT_TRUE(w.record().Eq_18_Bool[1]);
    EXPECT_FALSE(w.shown(badge(6))) << "nothing left to craft or level";
    EXPECT_FALSE(w.shown(badge(5)));
}

}  // namespace

namespace {

// With EH_SCREENSHOT_DIR set: the panel at level 15, the sword-soul tab open with its badge
// (a soul owned, none worn) and the rune tab locked.
TEST(ArtifactTabUnlocks, TheTabsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& d) {
        bare(d, 15);
        d.Bool_17_SwordSoul[1] = true;
    });
    w.click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_9");
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/artifact_tabs_15.png"));
}

}  // namespace
