// The free-reward popup of the data panel and the dimmer of the free reward buttons, on the
// lobby as shipped: the popup holds the gate, every way out of it lets go and pays nothing,
// and the draw tab's free draw buttons dim exactly while the gate is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "lobby/lobby_world.h"
#include "online/rewards/Ads_On_InGame.h"
#include "online/rewards/UI_Video_Popup.h"
#include "platform/runner/presenter.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::LobbyWorld;

constexpr const char* kData = "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_6/Lobby_Panel_Data/Data_Panel";
const std::string kPopup = std::string("Popup Root/") + UI_Video_Popup::kTemplate + "/Panel/";

struct Lobby : LobbyWorld {
    Lobby() {
        enter([](GameData& r) { r.playerLevel = 12; });
        click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_" + std::to_string(state_ui::Option));
        frames(2);
    }
    bool gate_open() { return State_Main::instance->UI_ACTIVE; }
    void open_popup() {
        click(std::string(kData) + "/Account/Btn_Free_Rewards");
        frames(2);
    }
    void key(eh::Key k) {
        input.begin_frame();
        input.key_down(k);
        engine->step(1.0f / 60);
        input.key_up(k);
        frames(2);
    }
    // The alphas of the free draw buttons, all of them equal or -1.
    float free_button_alpha() {
        Ads_On_InGame* dimmer = Ads_On_InGame::instance.get();
        if (!dimmer || dimmer->Sprite_Alpha_Video_On.size() != 3) return -2;
        const float a = dimmer->Sprite_Alpha_Video_On[0]->alpha();
        for (auto& s : dimmer->Sprite_Alpha_Video_On)
            if (s->alpha() != a) return -1;
        return a;
    }
};

TEST(FreeRewardPopup, EveryWayOutReopensTheGateRemovesThePopupAndPaysNothing) {
    struct Way {
        const char* name;
        std::function<void(Lobby&)> close;
    };
    const Way ways[] = {
        {"OK", [](Lobby& w) { w.click(kPopup + "Btn_OK"); w.frames(2); }},
        {"close button", [](Lobby& w) { w.click(kPopup + "Btn_Close"); w.frames(2); }},
        {"back key", [](Lobby& w) { w.key(eh::Key::Escape); }},
        {"Return", [](Lobby& w) { w.key(eh::Key::Return); }},
    };
    Lobby w;
    EXPECT_EQ(w.online.Backup_Videos().Loads(), 1) << "the lobby asked the backup video to preload once";
    EXPECT_FLOAT_EQ(w.free_button_alpha(), 1.0f);
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        const GameData before = w.record();
        w.open_popup();
        ASSERT_EQ(w.standing(UI_Video_Popup::kTemplate), 1);
        EXPECT_FALSE(w.gate_open());
        EXPECT_FLOAT_EQ(w.free_button_alpha(), Ads_On_InGame::kDimmed);
        // The panel behind refuses a second popup while this one stands.
        w.open_popup();
        EXPECT_EQ(w.standing(UI_Video_Popup::kTemplate), 1);
        way.close(w);
        EXPECT_EQ(w.standing(UI_Video_Popup::kTemplate), 0);
        EXPECT_TRUE(w.gate_open());
        EXPECT_FLOAT_EQ(w.free_button_alpha(), 1.0f);
        EXPECT_DOUBLE_EQ(w.record().Infor_ViewVideo, before.Infor_ViewVideo);
        EXPECT_EQ(w.record().gem, before.gem);
        EXPECT_EQ(w.record().Daily_Video_View, before.Daily_Video_View);
        EXPECT_EQ(w.lobby().State_UI, state_ui::Option) << "the options panel stays open behind it";
    }
}

// The popup over the data panel, for a person to look at.
TEST(FreeRewardPopup, ThePopupDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    Lobby w;
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/data_panel_free_rewards.png"));
    w.open_popup();
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/free_reward_popup.png"));
}

}  // namespace
