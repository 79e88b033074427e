// The lobby controller on the shipped lobby screen: panels, tab groups, the back key and
// its overlays, sleep mode and the hero-level header.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/field/Lobby_Enemey_Manager.h"
#include "data/state_main.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "support/fake_lobby_services.h"

namespace {

using lobby_test::kBottomBar;
using lobby_test::kNormal;
using lobby_test::kOverlays;
using lobby_test::kPanels;
using lobby_test::LobbyWorld;

std::string panel(int k) { return std::string(kPanels) + "/Inven_" + std::to_string(k); }
std::string bottom_button(int k) { return std::string(kBottomBar) + "/Btn_Bot_" + std::to_string(k); }
std::string overlay(int k) { return std::string(kOverlays) + "/Overlay_" + std::to_string(k); }

// Which panels show.
std::vector<int> panels_shown(const LobbyWorld& w) {
    std::vector<int> on;
    for (int k = 0; k < 16; ++k)
        if (w.shown(panel(k))) on.push_back(k);
    return on;
}
std::vector<int> overlays_shown(const LobbyWorld& w) {
    std::vector<int> on;
    for (int k = 0; k < 6; ++k)
        if (w.shown(overlay(k))) on.push_back(k);
    return on;
}

TEST(LobbyPanels, ABottomButtonOpensItsPanelAloneAndTheCloseButtonShutsIt) {
    LobbyWorld w;
    w.enter([](GameData& d) { d.playerLevel = 30; });  // every bottom button open
    EXPECT_EQ(panels_shown(w), std::vector<int>{0});
    EXPECT_FALSE(w.shown(std::string(kNormal) + "/UI_OPENED"));
    for (int k : {1, 5, 15}) {
        w.click(bottom_button(k));
        w.frames(1);  // the title writes its text when it first shows
        EXPECT_EQ(w.lobby().State_UI, k);
        EXPECT_EQ(panels_shown(w), std::vector<int>{k});
        EXPECT_TRUE(w.shown(std::string(kNormal) + "/UI_OPENED"));
        EXPECT_EQ(w.find(panel(k) + "/Title")->get_component<eh::Label>()->text().empty(), false);
    }
    // The shop opens on its first tab and sub-tab.
    w.click(bottom_button(5));
    EXPECT_EQ(*w.lobby().Tab("State_Inven_5_Shop"), 1);
    EXPECT_EQ(*w.lobby().Tab("State_Inven_5_1_Shop"), 1);
    w.click(panel(5) + "/Btn_Close");
    EXPECT_EQ(w.lobby().State_UI, 0);
    EXPECT_EQ(panels_shown(w), std::vector<int>{0});
    EXPECT_FALSE(w.shown(std::string(kNormal) + "/UI_OPENED"));

    // A panel number outside the list hides every panel, the backdrop shows.
    w.lobby().State_UI = 40;
    w.lobby().SetUI();
    EXPECT_EQ(panels_shown(w), std::vector<int>{});
    EXPECT_TRUE(w.shown(std::string(kNormal) + "/UI_OPENED"));
}

TEST(LobbyPanels, TheRedrawShowsTheSelectedTabOfEveryGroupAndColoursItsHeader) {
    LobbyWorld w;
    w.enter();
    GameScript_UI_Lobby& lobby = w.lobby();
    *lobby.Tab("State_Inven_9_Artifact") = 2;
    lobby.SelectBot(9);
    const std::string artifacts = panel(9) + "/Lobby_Panel_Artifact/Artifact_Panel";
    const std::string tabs = artifacts + "/Tab_";
    for (int t = 0; t < 5; ++t) {
        const std::string tab = tabs + std::to_string(t);
        EXPECT_EQ(w.shown(tab + "/TAP_OB_9_Artifact_" + std::to_string(t)), t == 2) << t;
        EXPECT_EQ(w.shown(artifacts + "/UI_INVEN_9_Artifact_" + std::to_string(t)), t == 2) << t;
        const eh::Color want = t == 2 ? eh::Color{1, 0.922f, 0.016f, 1} : eh::Color{0.5f, 0.5f, 0.5f, 1};
        EXPECT_EQ(w.find(tab + "/Label_Tap_9_Artifact_Color_" + std::to_string(t))->get_component<eh::Label>()->color(), want);
        EXPECT_EQ(w.find(tab + "/Sprite_Tap_9_Artifact_" + std::to_string(t))->get_component<eh::Sprite>()->color(), want);
        EXPECT_EQ(w.find(tab + "/Sprite_Tap_Icon_9_Artifact_" + std::to_string(t))->get_component<eh::Sprite>()->color(), want);
    }
    // A closed panel keeps its tab: the equipment panel opens on the sword, as it starts.
    lobby.SelectBot(2);
    EXPECT_TRUE(w.shown(panel(2) + "/Tab_1/TAP_OB_2_Equipmentr_1"));
    EXPECT_FALSE(w.shown(panel(2) + "/Tab_2/TAP_OB_2_Equipmentr_2"));
    EXPECT_TRUE(w.shown(panel(2) + "/UI_INVEN_2_Equipment_1"));

    // A tab outside its group (or a kind without a tab) shows no page and lights no header.
    for (int bad : {10, -1, 8}) {
        lobby.State_Inven_2_Equipment = bad;
        lobby.SetUI();
        for (int k : {1, 2, 3, 4, 5, 6, 7, 9}) {
            EXPECT_FALSE(w.shown(panel(2) + "/UI_INVEN_2_Equipment_" + std::to_string(k))) << bad;
            EXPECT_FALSE(w.shown(panel(2) + "/Tab_" + std::to_string(k) + "/TAP_OB_2_Equipmentr_" + std::to_string(k)));
        }
    }
}

TEST(LobbyPanels, TheSkillDetailGroupNeverTouchesItsFirstPage) {
    eh::Engine engine;
    std::vector<eh::GameObject*> pages;
    Lobby_Tab_Group g;
    int32_t state = 1;
    g.state = &state;
    g.keep_first = true;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(&engine.create("Page_" + std::to_string(i)));
        g.pages.emplace_back(pages.back());
    }
    pages[0]->set_active(false);
    g.Apply();
    EXPECT_FALSE(pages[0]->active_self());
    EXPECT_TRUE(pages[1]->active_self());
    EXPECT_FALSE(pages[2]->active_self());
    pages[0]->set_active(true);
    state = 2;
    g.Apply();
    EXPECT_TRUE(pages[0]->active_self());
    EXPECT_FALSE(pages[1]->active_self());
    EXPECT_TRUE(pages[2]->active_self());
}

TEST(LobbyBackKey, EscapeOpensAndClosesTheExitPromptAndClosesTheReviewPromptOnly) {
    LobbyWorld w;
    w.enter();
    EXPECT_EQ(overlays_shown(w), std::vector<int>{0});
    w.press_back();
    EXPECT_EQ(w.lobby().State_UI_LOBBY, 4);
    EXPECT_EQ(overlays_shown(w), std::vector<int>{4});
    w.press_back();
    EXPECT_EQ(overlays_shown(w), std::vector<int>{0});
    w.press_back();
    w.click(overlay(4) + "/Panel/Btn_Stay");
    EXPECT_EQ(overlays_shown(w), std::vector<int>{0});

    w.lobby().State_UI_LOBBY = 5;
    w.lobby().SetUI();
    w.press_back();
    EXPECT_EQ(w.lobby().State_UI_LOBBY, 0);
    for (int busy : {1, 2, 3}) {
        w.lobby().State_UI_LOBBY = busy;
        w.lobby().SetUI();
        w.press_back();
        EXPECT_EQ(w.lobby().State_UI_LOBBY, busy);
        EXPECT_EQ(overlays_shown(w), std::vector<int>{busy});
    }
    // With the input gate closed the key does nothing.
    w.lobby().toclse_lobby();
    State_Main::Gate_Hold popup = State_Main::Gate_Hold::Take();  // a popup stands
    w.press_back();
    EXPECT_EQ(w.lobby().State_UI_LOBBY, 0);
}

// Escape closes an open panel first; only from the bare lobby does it ask to leave.
TEST(LobbyBackKey, EscapeClosesAnOpenPanelBeforeAskingToLeave) {
    LobbyWorld w;
    w.enter();
    w.lobby().SelectBot(2);
    w.frames(1);
    ASSERT_EQ(panels_shown(w), std::vector<int>{2});
    w.press_back();
    EXPECT_EQ(w.lobby().State_UI, 0);
    EXPECT_EQ(panels_shown(w), std::vector<int>{0});
    EXPECT_EQ(overlays_shown(w), std::vector<int>{0});
    w.press_back();
    EXPECT_EQ(overlays_shown(w), std::vector<int>{4});
}

// The welcome is read once: a hero still at level 0 after a death's reload, or after a
// restart, is not greeted again.
TEST(LobbyTutorials, TheWelcomeShowsOnlyOnce) {
    LobbyWorld w;
    w.keep_welcome = true;
    w.enter();
    UI_Tutorial* welcome = w.engine->find_object_of_type<UI_Tutorial>();
    ASSERT_NE(welcome, nullptr);
    welcome->DesThis();
    w.frames(1);
    ASSERT_EQ(w.record().playerLevel, 0);
    w.engine->load_scene_now("GAME_Lobby");
    w.frames(2);
    EXPECT_EQ(w.engine->find_object_of_type<UI_Tutorial>(), nullptr);
}

TEST(LobbyBackKey, TheExitPromptsLeaveButtonSavesAndQuits) {
    LobbyWorld w;
    w.enter();
    Purse::Get().Grant(BuyType::Gem, 25);
    w.press_back();
    const size_t saves = w.recording->saves.size();
    w.click(overlay(4) + "/Panel/Btn_Leave");
    EXPECT_TRUE(w.device.quit_flag);
    ASSERT_GT(w.recording->saves.size(), saves);
    EXPECT_EQ(w.recording->saves.back().gem, w.record().gem);
    EXPECT_EQ(w.stored_record().gem, 25);
}

TEST(LobbyHeader, TheHeaderShowsTheHeroLevelAndExperienceAndSleepModeSwapsTheLayouts) {
    LobbyWorld w;
    w.enter([](GameData& r) {
        r.playerLevel = 30;  // sleep mode opens at 30
        r.playerExp = 45050;  // level 30 needs 30 * 30 * 200 + 200 = 180200: a quarter
    });
    const std::string header = std::string(kNormal) + "/Header";
    EXPECT_EQ(w.find(header + "/Lv_Badge/UI_Label_Player_Lv")->get_component<eh::Label>()->text(), "30");
    EXPECT_EQ(w.find(header + "/Exp_Back/UI_Label_Player_Exp")->get_component<eh::Label>()->text(), "25%");
    EXPECT_FLOAT_EQ(w.find(header + "/Exp_Back/UI_Sprite_Bar_Player_Exp")->get_component<eh::Sprite>()->fill_amount(),
                    0.25f);
    EXPECT_EQ(eh::Time::target_frame_rate(), 60);

    w.click(std::string(kNormal) + "/Top_Right_0/Btn_Sleep");
    EXPECT_TRUE(SleepMode_Manager::ON_SleepMode);
    EXPECT_FALSE(w.shown(kNormal));
    ASSERT_TRUE(w.shown("UI Root/Canvas/UI_SLEEP_MODE"));
    EXPECT_EQ(eh::Time::target_frame_rate(), 15);
    // The field holds still for the hour, so the hero's level and the scene stay as they are.
    State_Main::instance->game_state = 1;
    w.frames(3725, 1.0f);
    State_Main::instance->game_state = 0;
    EXPECT_EQ(w.find("UI Root/Canvas/UI_SLEEP_MODE/UI_Label_Time_Sleepmode")->get_component<eh::Label>()->text(),
              "01:02:05");
    EXPECT_EQ(w.find("UI Root/Canvas/UI_SLEEP_MODE/Sleep_Level/UI_Label_Player_Lv_Sleepmode")
                  ->get_component<eh::Label>()->text(), "30");
    // Waking redraws everything with the states it had.
    w.lobby().State_UI = 3;
    w.click("UI Root/Canvas/UI_SLEEP_MODE/Btn_Wake");
    EXPECT_FALSE(SleepMode_Manager::ON_SleepMode);
    EXPECT_EQ(SleepMode_Manager::Sleep_Time_Stream, 0);
    EXPECT_EQ(panels_shown(w), std::vector<int>{3});
    EXPECT_EQ(eh::Time::target_frame_rate(), 60);
}

// Below its level the sleep button is locked: its mark tells the level and a tap does nothing.
TEST(LobbyHeader, SleepModeStaysLockedBelowItsLevel) {
    LobbyWorld w;
    w.enter([](GameData& r) { r.playerLevel = 29; });
    const std::string sleep = std::string(kNormal) + "/Top_Right_0/Btn_Sleep";
    ASSERT_TRUE(w.shown(sleep + "/LOCK_Btn_SleepMode"));
    EXPECT_EQ(w.find(sleep + "/LOCK_Btn_SleepMode/Label_Lock_SleepMode")->get_component<eh::Label>()->text(), "Lv.30");
    w.click(sleep);
    EXPECT_FALSE(SleepMode_Manager::ON_SleepMode);
    EXPECT_TRUE(w.shown(kNormal));
}

// With EH_SCREENSHOT_DIR set, the lobby is drawn offscreen there: the field with its first
// waves, the dungeon, equipment and hero panels open over it, and a boss fight with its bars.
TEST(LobbyHeader, TheLobbyWithAPanelOpenDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    LobbyWorld w;
    w.enter([](GameData& d) {
        d.playerLevel = 12;  // the dungeon panel open, its later modes still locked
        d.Now_Use_Ticket_Daily[3] = 99;
    });
    auto shoot = [&](const char* name) {
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    w.frames(90);
    shoot("lobby_field.png");
    w.click(bottom_button(3));
    w.frames(2);
    shoot("lobby_panel.png");
    w.lobby().tox();
    w.click(bottom_button(2));
    w.frames(2);
    shoot("lobby_equipment.png");
    w.lobby().tox();
    w.click(bottom_button(13));
    w.frames(2);
    shoot("lobby_hero.png");
    w.lobby().tox();
    Lobby_Enemey_Manager& field = *Lobby_Enemey_Manager::instance;
    field.Now_Kill_Enemy = field.Max_Kill_Enemy;
    w.lobby().toboss();
    w.frames(200);
    shoot("lobby_boss.png");
}

}  // namespace
