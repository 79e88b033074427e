// The data panel's cloud save and load on the desktop services: the slot is a folder shared
// by two data folders (two devices). Presses as the player makes them, replies through the
// main loop, the record as stored.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "data/store/encrypted_prefs.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/data/Lobby_Script.h"
#include "online/social/GPC_SaveLoad.h"
#include "platform/runner/presenter.h"
#include "platform/services/game_services.h"
#include "platform/services/saved_games.h"
#include "platform/services/service_replies.h"
#include "platform/ui/label.h"
#include "support/temp_dir.h"

namespace {

using lobby_test::LobbyWorld;

// Drives the data panel through one or two Device worlds, from a button press through the service
// reply to the toast, the lobby state and the stored record. A press only starts a request; its
// answer takes effect when a later frame polls ServiceReplies, so checks come after frames have
// run. Devices built on one slot folder see each other's cloud copy while their own data folders
// stay apart. A device must enter the lobby and open the panel before it presses anything there.
constexpr const char* kData = "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_6/Lobby_Panel_Data/Data_Panel";

// One device: its own data folder and store, the slot folder it is given.
struct Device : LobbyWorld {
    Online_Services desktop;
    explicit Device(const std::string& slot_folder) : desktop(Online_Services::Desktop{dir.path(), slot_folder}) {
        // Replies are handed out only here, once a frame, so without this hook no answer from the
        // service would reach the panel however long a test waits.
        engine->add_frame_hook([] { eh::ServiceReplies::poll(); });
    }
    // The reply queue is shared by the whole process. Emptying it here, while desktop still
    // exists, keeps an answer meant for this device from being polled by the next one.
    ~Device() { eh::ServiceReplies::clear(); }
    Lobby_Script& panel() { return *Lobby_Script::instance; }
    GPC_SaveLoad& gpc() { return *desktop.Gpc(); }
    bool gate_open() { return State_Main::instance->UI_ACTIVE; }
    // Takes a path below the data panel. The two frames after the click let the answer be polled
    // before the caller checks anything.
    void press(const std::string& button) {
        click(std::string(kData) + "/" + button);
        frames(2);
    }
    // The options panel open, signed in (the lobby signs in when it starts).
    void open_panel() {
        click(std::string(lobby_test::kBottomBar) + "/Btn_Bot_" + std::to_string(state_ui::Option));
        frames(2);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later lines still run.
        ASSERT_TRUE(SocialManager::Get().IsLogined());
    }
    // Looks for a done toast first, then an error, then a notice, and returns the first label
    // found. A done toast still on screen therefore hides a newer error; tests let old toasts go
    // before they look for another.
    std::string toast() const {
        for (const char* style : {"Toast_Done", "Toast_Error", "Toast_Notice"})
            if (eh::GameObject* t = newest(style))
                if (auto* l = t->get_component_in_children<eh::Label>()) return l->text();
        return "";
    }
};

TEST(CloudPanel, ASaveOpensTheSlotFirstThenWritesAndARestoreOnAnotherDeviceBringsItsWallet) {
    eh::test::TempDir shared;
    const std::string slot_folder = shared.file("synced");
    {
        // The first device lives in its own block so that it is gone before the second one is
        // built, since both use the same static instances.
        Device a(slot_folder);
        a.enter();
        a.open_panel();
        a.lobby().Wallet.Grant_Gold(12345);
        a.lobby().SaveData_Lobby();
        a.press("Cloud/Data_Tabs/Data_Tab_0/Btn_To_Save");
        a.desktop.Slot_Folder()->close_all();  // the service closed the slot meanwhile
        // Btn_To_Save had opened the slot and close_all shut it again, so this press can only
        // reopen it. The second press of the same button finds it open and writes.
        a.press("Cloud/Data_Tabs/Data_Tab_1/Btn_Save");
        EXPECT_EQ(a.toast(), "") << "the slot was not open: it opens, nothing is written";
        EXPECT_FALSE(std::filesystem::exists(a.desktop.Slot_Folder()->file_of("My_Saved_Game")));
        EXPECT_TRUE(a.gate_open());
        a.press("Cloud/Data_Tabs/Data_Tab_1/Btn_Save");
        EXPECT_EQ(a.toast(), "Data Save (Complete)");
        EXPECT_TRUE(a.gate_open());
        EXPECT_EQ(a.panel().STATE_DATA, 0);
        EXPECT_EQ(a.lobby().State_UI_LOBBY, state_ui_lobby::None);
        // A silent copy after a draw above level 10 writes and shows nothing.
        a.record().playerLevel = 11;
        // 200 frames at 60 a second are a little over three seconds. An empty toast further down
        // then speaks for the silent copy alone.
        a.frames(200);  // the toast goes
        // Set after the panel's save, so the 777 read on the second device can have come only from
        // the silent copy.
        a.record().gem = 777;
        DataManager::Instance()->Save_Cloud_Draw();
        a.frames(2);
        EXPECT_EQ(a.toast(), "");
        EXPECT_EQ(a.standing("Toast_Done") + a.standing("Toast_Error"), 0);
    }
    Device b(slot_folder);
    b.enter();
    b.open_panel();
    // The second device starts from its own data folder. This baseline shows that the gold found
    // after the load came from the slot.
    EXPECT_LT(b.lobby().Wallet.Gold(), 12345);
    b.press("Cloud/Data_Tabs/Data_Tab_0/Btn_To_Load");
    b.press("Cloud/Data_Tabs/Data_Tab_2/Cloud_Load_On/Btn_Load");
    // 0.1 s is 6 frames at 60 a second; ten leave room for the reply before it and the reload
    // after it.
    b.frames(10);  // the reply, the 0.1 s wait with the gate closed, the reload
    EXPECT_EQ(b.engine->active_scene(), "GAME_Lobby");
    EXPECT_GE(b.lobby().Wallet.Gold(), 12345) << "the lobby built again holds the first device's wallet";
    EXPECT_EQ(b.record().gem, 777) << "the silent copy was the last one written";
    EXPECT_EQ(b.record().Cloud_Load_Today, 1);
    EXPECT_EQ(b.record().Delay_Stream_Cloud < 1, true);
    // Read back from the store, so the restored copy has to be on disk and not just in memory.
    EXPECT_EQ(b.stored_record().gem, 777);
}

TEST(CloudPanel, AnEmptySlotJunkOrARecordOutOfShapeLeavesTheRecordAsItWas) {
    eh::test::TempDir shared;
    struct Case {
        const char* what;
        // Gets the device's current record, so a case can spoil one field of an otherwise valid
        // copy.
        std::function<std::string(const GameData&)> slot;  // nullptr: no file
        const char* toast;
    } cases[] = {
        {"empty", nullptr, ""},
        {"junk", [](const GameData&) { return std::string("not a record at all"); }, "Fail"},
        {"a worn sword past the table", [](const GameData& r) {
             GameData bad = r;
             bad.Equiped_Sword = 100000;
             // A marker: had the refused copy been taken over, the gem check below would read
             // 4242.
             bad.gem = 4242;
             return EncryptedPrefs::GetStringData("gameData", bad);
         }, "Fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case names its own slot folder, so no file carries over from the case before.
        Device d(shared.file(c.what));
        d.enter();
        d.open_panel();
        if (c.slot) {
            std::filesystem::create_directories(d.desktop.Cloud_Dir());
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the load is pressed.
            std::ofstream(d.desktop.Slot_Folder()->file_of("My_Saved_Game"), std::ios::binary) << c.slot(d.record());
        }
        // Taken after the panel is open, so whatever entering the lobby saves is already in the
        // text compared later.
        const std::string stored = d.stored_text();
        const GameData before = d.record();
        d.press("Cloud/Data_Tabs/Data_Tab_0/Btn_To_Load");
        d.press("Cloud/Data_Tabs/Data_Tab_2/Cloud_Load_On/Btn_Load");
        d.frames(2);
        EXPECT_EQ(d.stored_text(), stored);
        EXPECT_EQ(d.record().gem, before.gem);
        // A load that brings nothing is not counted; the successful one in the test above raises
        // this to 1.
        EXPECT_EQ(d.record().Cloud_Load_Today, 0);
        if (!c.slot) continue;  // an empty slot reloads the lobby as it was, without a toast
        EXPECT_EQ(d.toast(), c.toast);
        EXPECT_TRUE(d.gate_open());
        EXPECT_TRUE(d.lobby().Bool_Possible_Save) << "a refused copy leaves the wallet saving";
        EXPECT_EQ(d.lobby().State_UI_LOBBY, state_ui_lobby::None);
    }
}

TEST(CloudPanel, AReplyThatNeverComesReopensTheGateAfterThirtySecondsAndALateOneIsIgnored) {
    eh::test::TempDir shared;
    Device d(shared.file("slot"));
    d.enter();
    d.open_panel();
    d.press("Cloud/Data_Tabs/Data_Tab_0/Btn_To_Save");
    ASSERT_TRUE(d.gpc().Check_Bool_Opend());
    // Set once the slot is open, so the write asked for by the next press is the one left without
    // an answer.
    d.desktop.Slot_Folder()->scripted_writes = {eh::FolderSavedGames::Outcome::NeverAnswer};
    d.press("Cloud/Data_Tabs/Data_Tab_1/Btn_Save");
    EXPECT_FALSE(d.gate_open());
    EXPECT_EQ(d.lobby().State_UI_LOBBY, state_ui_lobby::Cloud);
    d.frames(60 * 29);
    EXPECT_FALSE(d.gate_open()) << "29 s: still waiting";
    // 29 s and 2 s make 31 s of frames, just past the 30 s limit.
    d.frames(60 * 2);
    EXPECT_TRUE(d.gate_open());
    EXPECT_EQ(d.toast(), "Error");
    EXPECT_EQ(d.lobby().State_UI_LOBBY, state_ui_lobby::None);
    // A reply of the dropped copy that arrives now changes nothing.
    d.gpc().SAVE_SUCCESS(GPC_SaveLoad::kPanelCopy);
    EXPECT_EQ(d.toast(), "Error");
    EXPECT_TRUE(d.gate_open());
}

}  // namespace

namespace {

TEST(CloudPanel, TheDataPanelAndTheServiceScreensDrawOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    eh::test::TempDir shared;
    Device d(shared.file("slot"));
    d.enter([](GameData& r) { r.playerLevel = 23; });
    d.open_panel();
    auto shoot = [&](const char* name) {
        presenter.draw(*d.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/" + name));
    };
    shoot("data_panel.png");
    d.press("Cloud/Data_Tabs/Data_Tab_0/Btn_To_Load");
    shoot("data_panel_load.png");
    SocialManager& social = SocialManager::Get();
    social.RankEnd(leaderboard_slot::Power, 1234567);
    social.RankEnd(leaderboard_slot::Best_Chapter, 3);
    social.RankEnd(leaderboard_slot::Level, 23);
    social.RankEnd(leaderboard_slot::Mode_1, 12);
    social.AchieveEnd(achievement_slot::Level_10);
    social.AchieveEnd(achievement_slot::Level_20);
    d.press("Account/Btn_Rank");
    shoot("service_leaderboards.png");
    // Uses click and not press, because this button lies under the services' own root and press
    // would put the data panel's path in front.
    d.click("Game Services Root/Canvas/Service_Leaderboards/Panel/Btn_Close");
    d.frames(2);
    d.press("Account/Btn_Achieve");
    shoot("service_achievements.png");
}

}  // namespace
