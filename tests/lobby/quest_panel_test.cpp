// The quest panel in the lobby as the game assembles it: the rows of the shipped screen
// draw the quests of the record, the claim buttons pay through the wallet and the draw
// machine, mark the quest, save, and the badges follow.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/hero/Player_Control.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "economy/quests/Quest_Script.h"
#include "frontend/popups/EffectManager.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::LobbyWorld;

const std::string kPanel = std::string(lobby_test::kPanels) + "/Inven_4/Lobby_Panel_Quest/Quest_Panel/Quest_Body";
const std::string kDaily = kPanel + "/Page_Daily/";
const std::string kQuests = kPanel + "/Page_Quests/";
const std::string kBadge = std::string(lobby_test::kBottomBar) + "/Btn_Bot_4/RedIcon_Bot_4";

class QuestWorld : public LobbyWorld {
public:
    // The lobby with the quest panel open.
    template <class Edit>
    void open(Edit edit) {
        enter([&](GameData& r) {
            r.playerLevel = 7;
            edit(r);
        });
        lobby().SelectBot(state_ui::Quest);
        frames(1);
    }
    Quest_Script& quests() { return *Quest_Script::instance; }
    std::string text(const std::string& path) const { return find(path)->get_component<eh::Label>()->text(); }
    const eh::Sprite& sprite(const std::string& path) const { return *find(path)->get_component<eh::Sprite>(); }
    // Closes the reward popups as their OK would.
    void close_popups() {
        if (eh::GameObject* root = find("Popup Root"))
            for (eh::GameObject* c : root->transform().children())
                if (!c->destroyed()) c->send("DesThis");
        frames(1);
    }
    // The quests tab and one of its sub-tabs (0 gifts, 1 levels, 2 normal, 3 summon).
    void sub_tab(int k) {
        close_popups();
        click(kPanel + "/Tab_Quest_1");
        click(kQuests + "Tab_Quest_Left_" + std::to_string(k + 2));
        frames(1);
    }
};

eh::Color Gray() { return {0.427f, 0.427f, 0.427f, 1}; }
eh::Color Green() { return {0, 0.859f, 0.290f, 1}; }
void Expect_Color(const eh::Color& c, const eh::Color& want) {
    EXPECT_NEAR(c.r, want.r, 1e-3);
    EXPECT_NEAR(c.g, want.g, 1e-3);
    EXPECT_NEAR(c.b, want.b, 1e-3);
}

TEST(QuestRows, TheDailyRowsShowProgressPastTheTargetAndCLEARWhenClaimed) {
    QuestWorld w;
    w.open([](GameData& r) {
        r.Quest_Daily_Value[1] = 600;
        r.Quest_Daily_Value[2] = 25;
        r.Quest_Daily_End[2] = true;
        r.Quest_Daily_Value[3] = 4;
    });
    const std::string one = kDaily + "Daily_1/";
    EXPECT_EQ(w.text(one + "Daily_Bar_Back_1/Daily_Value_1"), "600 / 500");
    EXPECT_FLOAT_EQ(w.sprite(one + "Daily_Bar_Back_1/Daily_Bar_1").fill_amount(), 1.0f);
    Expect_Color(w.sprite(one + "Daily_Btn_1").color(), Green());
    EXPECT_EQ(w.text(one + "Daily_Gem_1"), "11");
    EXPECT_EQ(w.text(one + "Daily_Name_1"), "Hunt Monsters");
    // Claimed: "CLEAR" and the all-clear mark, whatever the progress.
    const std::string two = kDaily + "Daily_2/";
    EXPECT_EQ(w.text(two + "Daily_Bar_Back_2/Daily_Value_2"), "CLEAR");
    EXPECT_TRUE(w.shown(two + "Daily_Clear_2"));
    EXPECT_FALSE(w.shown(two + "Daily_Btn_2"));
    EXPECT_EQ(w.text(two + "Daily_Name_2"), "Hunt Monsters [99FF66](Boss)[-]");
    // Below the target: a gray button and a part-filled bar.
    const std::string three = kDaily + "Daily_3/";
    EXPECT_EQ(w.text(three + "Daily_Bar_Back_3/Daily_Value_3"), "4 / 10");
    EXPECT_FLOAT_EQ(w.sprite(three + "Daily_Bar_Back_3/Daily_Bar_3").fill_amount(), 0.4f);
    Expect_Color(w.sprite(three + "Daily_Btn_3").color(), Gray());
    // The day's gifts are complete; quest 10 counts today's claims.
    EXPECT_EQ(w.text(kDaily + "Daily_8/Daily_Gem_8"), "100");
    EXPECT_EQ(w.text(kDaily + "Daily_10/Daily_Bar_Back_10/Daily_Value_10"), "1 / 7");
    EXPECT_EQ(w.text(kDaily + "Daily_10/Daily_Name_10"), "Clear All Daily Quests");
}

TEST(QuestRows, PlayTimeShowsAsClockTimesAndALevelRowBelowItsLevelIsDimmed) {
    QuestWorld w;
    w.open([](GameData& r) {
        r.Infor_PlayTime = 300;
        r.QuestLv_Normal[1] = 1;
        r.QuestLv_Sumon[2] = 10;
        r.Draw_Eq_Lv[1] = 10;
    });
    w.sub_tab(2);
    const std::string normal = kQuests + "Sub_Normal/Normal_1/";
    EXPECT_EQ(w.text(normal + "Normal_Bar_Back_1/Normal_Value_1"), "00:05:00 / 00:25:00");
    EXPECT_FLOAT_EQ(w.sprite(normal + "Normal_Btn_1").alpha(), 0.5f);
    EXPECT_EQ(w.text(normal + "Normal_Name_1"), "Play Time - 2");
    // Quest 7 reads the best chapter, 1 on a new record: claimable at once.
    EXPECT_FLOAT_EQ(w.sprite(kQuests + "Sub_Normal/Normal_7/Normal_Btn_7").alpha(), 1.0f);

    w.sub_tab(1);
    // Level 20 seen at level 7: 7 / 20, a bar at 0.35, a gray button that takes no touch.
    const std::string cell = kQuests + "Sub_Level/Level_4/";
    EXPECT_EQ(w.text(cell + "Level_Lv_4"), "Lv.20");
    EXPECT_EQ(w.text(cell + "Level_Bar_Back_4/Level_Value_4"), "7 / 20");
    EXPECT_FLOAT_EQ(w.sprite(cell + "Level_Bar_Back_4/Level_Bar_4").fill_amount(), 0.35f);
    Expect_Color(w.sprite(cell + "Level_Btn_4").color(), Gray());
    EXPECT_FALSE(w.find(cell + "Level_Btn_4")->get_component<eh::Button>()->interactable());
    EXPECT_EQ(w.sprite(cell + "Level_Icon_4").sprite_name(), "m93");
    // Level 5 is reached: full, green, claimable.
    EXPECT_TRUE(w.find(kQuests + "Sub_Level/Level_1/Level_Btn_1")->get_component<eh::Button>()->interactable());

    w.sub_tab(3);
    // A summon quest at its tenth level.
    const std::string summon = kQuests + "Sub_Summon/Summon_2/";
    EXPECT_EQ(w.text(summon + "Summon_Lv_2"), "Lv.Max");
    EXPECT_TRUE(w.shown(summon + "Summon_Clear_2"));
    EXPECT_FALSE(w.shown(summon + "Summon_Btn_2"));
    EXPECT_FALSE(w.shown(summon + "Summon_Frame_2"));
    EXPECT_EQ(w.text(kQuests + "Sub_Summon/Summon_1/Summon_Lv_1"), "Lv.1");
    EXPECT_EQ(w.sprite(kQuests + "Sub_Summon/Summon_1/Summon_Frame_1/Summon_Eq_1").sprite_name(), "e_1_7");
}

TEST(QuestClaims, TheDaysGiftAndADrawQuestPayMarkAndSave) {
    QuestWorld w;
    w.open([](GameData& r) {
        r.gem = 10;
        r.Quest_Daily_Value[1] = 500;
    });
    w.click(kDaily + "Daily_8/Daily_Btn_8");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 110);
    EXPECT_TRUE(w.stored_record().Quest_Daily_End[8]);
    EXPECT_EQ(w.stored_record().gem, 110);
    EXPECT_EQ(w.text(kDaily + "Daily_8/Daily_Bar_Back_8/Daily_Value_8"), "CLEAR");

    // The kill quest pays an 11-item draw of the armour machine without counting as a draw.
    const GameData before = w.record();
    w.click(kDaily + "Daily_1/Daily_Btn_1");
    EXPECT_EQ(w.standing("Draw_11"), 1);
    EXPECT_DOUBLE_EQ(w.record().Infor_Get_Eq_all, before.Infor_Get_Eq_all + 11);
    EXPECT_EQ(w.record().Quest_Daily_Value[3], before.Quest_Daily_Value[3]);
    EXPECT_DOUBLE_EQ(w.record().Infor_Draw, before.Infor_Draw);
    EXPECT_TRUE(w.stored_record().Quest_Daily_End[1]);
    // Two claims today: quest 10 shows them.
    EXPECT_EQ(w.text(kDaily + "Daily_10/Daily_Bar_Back_10/Daily_Value_10"), "2 / 7");
}

TEST(QuestClaims, AClaimWhileTheGateIsHeldDoesNothingAndWorksLater) {
    QuestWorld w;
    w.open([](GameData& r) { r.gem = 0; });
    {
        State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
        w.click(kDaily + "Daily_9/Daily_Btn_9");
        w.quests().QuestEnd_Gift(1);
        EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 0);
        EXPECT_FALSE(w.record().Quest_Daily_End[9]);
    }
    w.frames(1);
    w.click(kDaily + "Daily_9/Daily_Btn_9");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 100);
}

TEST(QuestClaims, NormalSummonLevelAndGiftClaimsPayTheirRewardOnce) {
    QuestWorld w;
    w.open([](GameData& r) {
        r.gem = 0;
        r.Draw_Eq_Lv[0] = 1;
        r.Material_Have[91] = 0;
    });
    // The first step of the chapter quest: 100 gems, then a target of 2.
    w.sub_tab(2);
    w.click(kQuests + "Sub_Normal/Normal_7/Normal_Btn_7");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 100);
    EXPECT_EQ(w.stored_record().QuestLv_Normal[7], 1);
    EXPECT_EQ(w.text(kQuests + "Sub_Normal/Normal_7/Normal_Bar_Back_7/Normal_Value_7"), "1 / 2");
    w.click(kQuests + "Sub_Normal/Normal_7/Normal_Btn_7");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 100) << "not complete any more";

    // The sword machine at level 1 pays sword 7 once.
    w.sub_tab(3);
    const bool owned = w.record().Bool_Sword[7];
    const int copies = w.record().Have_Sword[7];
    w.click(kQuests + "Sub_Summon/Summon_1/Summon_Btn_1");
    EXPECT_TRUE(w.record().Bool_Sword[7]);
    EXPECT_EQ(w.record().Have_Sword[7], owned ? copies + 1 : copies);
    EXPECT_EQ(w.stored_record().QuestLv_Sumon[1], 1);
    w.quests().QuestEnd_sumon(1);
    EXPECT_EQ(w.record().QuestLv_Sumon[1], 1) << "level 2 needs a machine of level 2";

    // Level 5's reward: one draw box.
    w.sub_tab(1);
    w.click(kQuests + "Sub_Level/Level_1/Level_Btn_1");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 91), 1);
    EXPECT_TRUE(w.stored_record().Quest_LV_Quest_End_Level[5]);
    EXPECT_TRUE(w.shown(kQuests + "Sub_Level/Level_1/Level_End_1"));
    EXPECT_FALSE(w.shown(kQuests + "Sub_Level/Level_1/Level_Btn_1"));

    // Gift 2 pays 100 gems, then opens the video channel.
    w.sub_tab(0);
    w.click(kQuests + "Sub_Gift/Gift_2/Gift_Btn_2");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 200);
    EXPECT_EQ(w.device.last_url, "https://emberhunt.example/videos");
    EXPECT_TRUE(w.shown(kQuests + "Sub_Gift/Gift_2/Gift_Got_2"));
    w.quests().QuestEnd_Gift(2);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 200) << "once";
}

// The hero plays the hunting ground by itself until it beats a stage boss: the tenth
// boss of the day finishes daily quest 4, the save lights the badges, and the claim on the
// screen pays the draw and puts them out.
TEST(QuestClaims, AHuntingGroundRunFinishesADailyQuestAndItsClaimPutsTheBadgeOut) {
    QuestWorld w;
    w.enter([](GameData& r) {
        r.playerLevel = 40;
        // A hero with a good sword: a stage-one boss falls well within its minute.
        r.Bool_Sword[30] = true;
        r.Equiped_Sword = 30;
        r.Upgrade_Sword[30] = 20;
        r.Quest_Daily_Value[4] = 9;
        // Nothing else waits to be claimed.
        r.Quest_Gift[1] = r.Quest_Gift[2] = true;
        r.Quest_Daily_End[8] = r.Quest_Daily_End[9] = true;
        for (int lv = 5; lv <= 40; lv += 5) r.Quest_LV_Quest_End_Level[static_cast<size_t>(lv)] = true;
        r.QuestLv_Normal[7] = 1;
    });
    eh::Prefs::SetInt("auto_boss", 1);
    // The hero fights as it does by itself but cannot fall, so the run ends only with a win.
    Player_Control::instance->IsUndead = true;
    EXPECT_FALSE(w.shown(kBadge));
    for (int frames = 0; frames < 60 * 120 && w.record().Quest_Daily_Value[4] < 10; ++frames) w.frames(1);
    ASSERT_EQ(w.record().Quest_Daily_Value[4], 10) << "no stage boss beaten in two minutes";
    EXPECT_TRUE(w.shown(kBadge));
    w.lobby().SelectBot(state_ui::Quest);
    w.frames(1);
    EXPECT_TRUE(w.shown(kPanel + "/Tab_Quest_0/RedIcon_Quest_Tap_0"));
    EXPECT_EQ(w.text(kDaily + "Daily_4/Daily_Bar_Back_4/Daily_Value_4"), "10 / 10");
    const double items = w.record().Infor_Get_Eq_all;
    w.click(kDaily + "Daily_4/Daily_Btn_4");
    EXPECT_DOUBLE_EQ(w.record().Infor_Get_Eq_all, items + 11);
    EXPECT_EQ(w.standing("Draw_11"), 1);
    EXPECT_TRUE(w.stored_record().Quest_Daily_End[4]);
    EXPECT_FALSE(w.shown(kBadge));
    EXPECT_FALSE(w.shown(kPanel + "/Tab_Quest_0/RedIcon_Quest_Tap_0"));
}

// With EH_SCREENSHOT_DIR set: the daily page and the normal quests.
TEST(QuestRows, TheQuestPanelOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    QuestWorld w;
    w.open([](GameData& r) {
        r.playerLevel = 23;
        r.Quest_Daily_Value[1] = 612;
        r.Quest_Daily_Value[2] = 7;
        r.Quest_Daily_Value[3] = 10;
        r.Quest_Daily_End[3] = true;
        r.Quest_Daily_Value[6] = 4;
        r.Infor_PlayTime = 1000;
        r.Infor_Kill_Monster = 2450;
        r.Draw_Eq_Lv[0] = 3;
        r.QuestLv_Sumon[1] = 1;
        r.Quest_LV_Quest_End_Level[5] = true;
    });
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/quest_daily.png"));
    for (int k = 0; k < 4; ++k) {
        w.sub_tab(k);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/quest_tab_" + std::to_string(k) + ".png"));
    }
}

}  // namespace
