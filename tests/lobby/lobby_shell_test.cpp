// The lobby shell on the lobby as the game assembles it: the options' game tab clicked by its
// paths, the timed start steps with a signed-in player, the roads out of the lobby.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/Player_Infor_Top_Left.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/data/Lobby_Script.h"
#include "online/services/recording_social.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::kPanels;
using lobby_test::LobbyWorld;

const std::string kPanel = std::string(kPanels) + "/Inven_14";
// This and the paths below are built from kPanel, so they must stay after it: constants in one
// file are initialised in the order they are written.
const std::string kGame = kPanel + "/UI_Option_Inven_2/Lobby_Shell_Options/Shell_Options/";
const std::string kSound = kPanel + "/UI_Option_Inven_1/Rows/";
const std::string kAutoBoss = kGame + "BTN_AUTOBOSS_ON/Sprite_Auto_Boss";

// A signed-in player whose service name carries markup.
class Named_Social : public Recording_Social {
public:
    // The brackets let the tests tell the raw name, which is saved, from the escaped one, which is
    // shown.
    std::string name = "Ann[FF0000]X";
    // Signed out, the name is empty, so there is nothing for the lobby to adopt.
    std::string CheckGPC_Name() override { return signed_in ? name : std::string(); }
};

class ShellWorld : public LobbyWorld {
public:
    Named_Social social;
    // The clock when the lobby was loaded (the record is edited right before).
    double loaded_at = 0;
    // This hides the base class's enter, hence the qualified call inside. The clock is read after
    // the edit, so the start steps can be timed from the moment the lobby loads.
    template <class Edit>
    void enter(Edit edit) {
        LobbyWorld::enter([&](GameData& d) {
            edit(d);
            loaded_at = engine->clock().time;
        });
    }
    void enter() {
        enter([](GameData&) {});
    }
    // The service is installed on construction, before any enter, so the lobby already finds a
    // signed-in player when it loads.
    ShellWorld() {
        social.signed_in = true;
        SocialManager::Install(&social);
    }
    // The destructor's body runs before the members are destroyed, so the manager lets go of the
    // pointer while social still exists.
    ~ShellWorld() { SocialManager::Install(nullptr); }
    Lobby_Script& shell() { return lobby_test::panel<Lobby_Script>(); }
    // The panel gets a frame to open before its tab is clicked.
    void open_game_tab() {
        lobby().SelectBot(14);
        frames(1);
        click(kPanel + "/Option_Tab_2");
    }
    // A wrong path gives a text that names it, so a comparison with a sprite name fails readably
    // instead of following a null pointer.
    std::string sprite(const std::string& path) const {
        eh::GameObject* o = find(path);
        return o ? o->get_component<eh::Sprite>()->sprite_name() : "(none at " + path + ")";
    }
    // A set drops repeats and order: the tests ask which slots were sent, not how often.
    std::set<int> slots_reported() const {
        std::set<int> s;
        for (const auto& [slot, score] : social.Reports()) s.insert(slot);
        return s;
    }
};

TEST(LobbyShell, EachSwitchPressedTwiceIsBackWhereItStarted) {
    ShellWorld w;
    w.enter([](GameData& d) { d.playerLevel = 15; });  // the automatic boss switch open
    w.open_game_tab();
    struct Case {
        const char* key;
        std::string button, mark;  // the mark reads "BTN_ON" while the key is 0
    };
    const std::vector<Case> cases = {
        {"auto_boss", kAutoBoss, kAutoBoss},
        {"TextOn", kGame + "SPRITE_DAMAGE_TEXT", kGame + "SPRITE_DAMAGE_TEXT"},
        {"bgmoff", kSound + "Sprite_ONOFF_BGM", kSound + "Sprite_ONOFF_BGM"},
    };
    for (const Case& c : cases) {
        // The key is set behind the interface's back, so the options are redrawn next; otherwise
        // the mark could still show an earlier value.
        eh::Prefs::SetInt(c.key, 0);
        w.shell().Check_Option_UI();
        // The tab is told from the button's path, because the music switch is on the sound tab and
        // the other two are on the game tab.
        const bool sound_tab = c.button.find("UI_Option_Inven_1") != std::string::npos;
        w.click(kPanel + (sound_tab ? "/Option_Tab_1" : "/Option_Tab_2"));
        const std::string before = w.sprite(c.mark);
        w.click(c.button);
        EXPECT_EQ(eh::Prefs::GetInt(c.key), 1) << c.key;
        // Only a change of picture is asked for here, since the switches do not all show the same
        // picture for the same key value.
        EXPECT_NE(w.sprite(c.mark), before) << c.key;
        w.click(c.button);
        EXPECT_EQ(eh::Prefs::GetInt(c.key), 0) << c.key;
        EXPECT_EQ(w.sprite(c.mark), before) << c.key;
    }
    // The auto-boss mark reads on while the key is set (the damage text shows "BTN_OFF" then).
    w.click(kPanel + "/Option_Tab_2");
    // The loop left both keys at 0, so a single press sets each of them to 1.
    w.click(kAutoBoss);
    EXPECT_EQ(w.sprite(kAutoBoss), "BTN_ON");
    w.click(kGame + "SPRITE_DAMAGE_TEXT");
    EXPECT_EQ(w.sprite(kGame + "SPRITE_DAMAGE_TEXT"), "BTN_OFF");

    // The blood row lights its choice; the value already stored changes nothing.
    eh::Prefs::SetInt("BloodOn", 0);
    w.click(kGame + "SPRITE_BLOOD_1");
    EXPECT_EQ(eh::Prefs::GetInt("BloodOn"), 1);
    EXPECT_NE(w.shell().SPRITE_BLOOD[1]->color(), w.shell().SPRITE_BLOOD[0]->color());
    // The marker text stands in for a redraw counter: a redraw writes the version label again and
    // so wipes the marker out.
    w.shell().Label_Version->set_text("untouched");
    w.click(kGame + "SPRITE_BLOOD_1");
    EXPECT_EQ(w.shell().Label_Version->text(), "untouched") << "the same value redraws nothing";
    // A different value does redraw, which also proves that the marker would have caught a redraw
    // above.
    w.click(kGame + "SPRITE_BLOOD_0");
    EXPECT_EQ(eh::Prefs::GetInt("BloodOn"), 0);
    EXPECT_NE(w.shell().Label_Version->text(), "untouched");
}

TEST(LobbyShell, TheStartStepsAdoptTheServiceNameThenSendTheScores) {
    ShellWorld w;
    w.enter([](GameData& d) {
        d.UserName = "";
        d.playerLevel = 17;
        // The four values sent as scores, 17, 4, 6 and 3, all differ, so a score sent to the wrong
        // slot cannot pass unnoticed.
        d.Max_Dungeon_Clear[0] = 4;
        d.Max_Dungeon_Clear[GameMode::Adventurer_Trial] = 6;
        d.Now_Advanturer = 3;
    });
    Lobby_Script& s = w.shell();
    // The clock when each step has run, frame by frame from the lobby's start.
    const double loaded = w.loaded_at;
    // The index is the number of steps done. A step that is never seen keeps -1 and fails its time
    // check below.
    std::vector<double> when(5, -1);
    // The limit of 4 s ends the loop even if the steps stall; the last one is due at 2.5 s.
    while (s.Start_Steps_Done < 4 && w.engine->clock().time - loaded < 4) {
        const int before = s.Start_Steps_Done;
        w.frames(1);
        if (s.Start_Steps_Done != before) when[static_cast<size_t>(s.Start_Steps_Done)] = w.engine->clock().time - loaded;
        if (s.Start_Steps_Done == 1) {
            // The fallback "?" tells a missing name from an empty one: after the first step the
            // name must be present and still empty.
            EXPECT_EQ(w.record().UserName.value_or("?"), "");
        } else if (s.Start_Steps_Done == 2 && before == 1) {
            EXPECT_EQ(w.record().UserName.value_or(""), "Ann[FF0000]X");
            // The live record and the stored one are read separately, so a name that was adopted
            // but not saved fails here.
            EXPECT_EQ(w.stored_record().UserName.value_or(""), "Ann[FF0000]X") << "adopted and saved";
            // Escaping doubles the opening bracket, so the label prints the markup as plain text
            // instead of turning red.
            EXPECT_EQ(s.Label_GPC_Name->text(), "Ann[[FF0000]X") << "service text shows with its markup escaped";
            Player_Infor_Top_Left* top = w.engine->find_object_of_type<Player_Infor_Top_Left>();
            ASSERT_NE(top, nullptr);
            EXPECT_EQ(top->Label_Top_Left_ID->text(), "Lv.17 Ann[[FF0000]X");
        }
        if (s.Start_Steps_Done < 4) EXPECT_TRUE(w.slots_reported().empty()) << "no score before 2.5 s";
    }
    const double frame = 1.0 / 60;
    // Time is seen only once a frame, so a step may appear slightly late; two frames of tolerance
    // cover that.
    EXPECT_NEAR(when[1], 0.5, 2 * frame);
    EXPECT_NEAR(when[2], 1.5, 2 * frame);
    EXPECT_NEAR(when[3], 2.0, 2 * frame);
    EXPECT_NEAR(when[4], 2.5, 2 * frame);
    // The whole set is compared, so an extra slot fails just as a missing one does.
    EXPECT_EQ(w.slots_reported(), (std::set<int>{leaderboard_slot::Power, leaderboard_slot::Best_Chapter, leaderboard_slot::Tb_Max,
                                                 leaderboard_slot::Level, leaderboard_slot::Adventurer, leaderboard_slot::Mode_8}));
    EXPECT_EQ(w.social.Best(leaderboard_slot::Level), 17);
    // The best chapter comes from Max_Dungeon_Clear[0], while the Mode_8 score below comes from
    // the Adventurer_Trial entry of the same array.
    EXPECT_EQ(w.social.Best(leaderboard_slot::Best_Chapter), 4);
    EXPECT_EQ(w.social.Best(leaderboard_slot::Adventurer), 3);
    EXPECT_EQ(w.social.Best(leaderboard_slot::Mode_8), 6);
}

TEST(LobbyShell, AStoredNameOtherThanThePlaceholderStays) {
    // "PLAYER" counts as no name and gives way to the service's name, while a name such as "Mira"
    // is kept.
    for (const auto& [stored, kept] : std::vector<std::pair<std::string, std::string>>{
             {"PLAYER", "Ann[FF0000]X"}, {"Mira", "Mira"}}) {
        ShellWorld w;
        w.enter([&](GameData& d) { d.UserName = stored; });
        // 100 frames are about 1.67 s, just past the step at 1.5 s that adopts the name.
        w.frames(100);
        EXPECT_EQ(w.record().UserName.value_or(""), kept) << stored;
    }
}

TEST(LobbyShell, ALanguageChangeSavesBeforeTheLobbyReloads) {
    ShellWorld w;
    w.enter();
    w.open_game_tab();
    Purse::Get().Grant(BuyType::Gem, 321);
    const int gems = Purse::Get().Balance(BuyType::Gem);
    // The grant must not have reached the store yet, or the equality after the press would prove
    // nothing.
    ASSERT_NE(w.stored_record().gem, gems);
    w.shell().BTN_LANGUAGE(7);
    // Saved at the press, before the frame that changes the scene.
    EXPECT_EQ(w.stored_record().gem, gems);
    EXPECT_EQ(eh::Prefs::GetInt("Language"), 7);
    // The press only asks for the new scene; the change itself comes with the next frame.
    w.frames(1);
    EXPECT_EQ(w.engine->active_scene(), "9_Loading_tolobby");
}

TEST(LobbyShell, TheRoadsOutSaveFirstAndTheGatedOnesWaitForTheGate) {
    struct Case {
        const char* button;
        const char* scene;
        bool gated;
    };
    for (const Case& c : std::vector<Case>{{"Btn_Mine", "10_Mine", true},
                                           {"Btn_Withdraw_Consent", "1_Check_GDPR", false}}) {
        ShellWorld w;
        w.enter();
        // The consent is set to 1 first, so that its withdrawal can be seen as a change to 0.
        eh::Prefs::SetInt("GDPR_COUNTY_AGREE", 1);
        w.open_game_tab();
        // The gems are a change not yet saved: the stored count matches the purse only once a road
        // out has saved.
        Purse::Get().Grant(BuyType::Gem, 5);
        const int gems = Purse::Get().Balance(BuyType::Gem);
        if (c.gated) {
            // Refused while the gate is closed: nothing saved, no scene asked for.
            State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
            w.click(kGame + c.button);
            w.frames(1);
            EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby") << c.button;
            EXPECT_NE(w.stored_record().gem, gems) << c.button;
        }
        w.click(kGame + c.button);
        // This is checked before the next frame, so the save has to happen in the press itself and
        // not during the scene change.
        EXPECT_EQ(w.stored_record().gem, gems) << c.button;
        // The name is wrapped in std::string so that the text is compared and not the pointers.
        if (std::string(c.scene) == "1_Check_GDPR") EXPECT_EQ(eh::Prefs::GetInt("GDPR_COUNTY_AGREE"), 0);
        w.frames(1);
        EXPECT_EQ(w.engine->active_scene(), c.scene) << c.button;
    }
}

// The game's modes are chosen on the dungeon panel: the game-modes button opens it once the
// dungeons are open (level 3), tells that level below it, and waits for the input gate.
TEST(LobbyShell, TheGameModesButtonOpensTheDungeonPanelOnceTheDungeonsAreOpen) {
    // Levels 2 and 3 lie on either side of the opening level, so an error of one in the comparison
    // would show.
    for (const int level : {2, 3}) {
        ShellWorld w;
        w.enter([&](GameData& d) { d.playerLevel = level; });
        w.open_game_tab();
        // The open panel is noted so that both refusals, by the gate and by the level, can be seen
        // to leave it alone.
        const int32_t before = w.lobby().State_UI;
        {
            State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
            w.click(kGame + "Btn_Select_Mode");
            w.frames(1);
            EXPECT_EQ(w.lobby().State_UI, before) << "refused while the gate is closed";
        }
        w.click(kGame + "Btn_Select_Mode");
        w.frames(1);
        EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby");
        if (level == 2) {
            EXPECT_EQ(w.lobby().State_UI, before);
            EXPECT_EQ(w.standing("Toast_Notice") + w.standing("Toast_Error") + w.standing("Toast_Warning"), 1);
        } else {
            EXPECT_EQ(w.lobby().State_UI, state_ui::Dungeon);
        }
    }
}

TEST(LobbyShell, OnlyADebugBuildHasTheDeveloperPanel) {
    ShellWorld w;
    w.enter();
    w.open_game_tab();
    eh::GameObject* tab = w.find(kPanel + "/UI_Option_Inven_2/Lobby_Shell_Options");
    ASSERT_NE(tab, nullptr);
    const eh::MessageTable* table = tab->get_component<Lobby_Shell_Buttons>()->messages();
    // The handler is looked up by message name with no argument, and null means the buttons do not
    // answer it. This asks whether the grant can be called at all, which a hidden panel alone
    // would not show.
    const bool takes_grant = table->find(eh::intern_message("BTN_TEST_GOLD"), eh::no_value()) != nullptr;
#if EH_DEV_TOOLS
    EXPECT_TRUE(w.shown(kPanel + "/UI_Option_Inven_2/Lobby_Shell_Developer/Developer_Panel"));
    EXPECT_TRUE(takes_grant);
#else
    // An undefined EH_DEV_TOOLS counts as 0 in #if, so a build that does not set it is held to
    // these checks.
    EXPECT_FALSE(w.shown(kPanel + "/UI_Option_Inven_2/Lobby_Shell_Developer/Developer_Panel"));
    EXPECT_FALSE(takes_grant) << "a release build has no grant to call";
#endif
}

// With EH_SCREENSHOT_DIR set: the options' game tab.
TEST(LobbyShell, TheGameTabDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    ShellWorld w;
    w.enter();
    w.open_game_tab();
    // The second blood choice is pressed so that the picture shows the row after a change.
    w.click(kGame + "SPRITE_BLOOD_1");
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/options_game.png"));
}

}  // namespace
