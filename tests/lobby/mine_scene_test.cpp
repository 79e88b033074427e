// The mine scene "10_Mine" as the game assembles it, on the shipped screen, with the device
// clock scripted: the gold mine's accrual and collections with their gates, and the gem mine's
// pile and upgrades, each paid through the purse into the stored record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "economy/mine/MineManager.h"
#include "economy/mine/Mine_Axe.h"
#include "economy/mine/Mine_Script_Log.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/tutorials/tutorials.h"
#include "lobby/lobby_world.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

constexpr const char* kGold = "UI Root/Canvas/Mine_Background/Mine_Page_0";
constexpr const char* kGem = "UI Root/Canvas/Mine_Background/Mine_Page_1";
constexpr int64_t kTicksPerSecond = 10'000'000;

class MineWorld : public LobbyWorld {
public:
    MineWorld() { online.Social().signed_in = true; }
    // The boot scene, `edit` on the record, then the mine scene's first frame.
    void open(const std::function<void(GameData&)>& edit = {}) {
        engine->load_scene_now("0_Logo");
        frames(1);
        if (edit) edit(record());
        engine->load_scene_now("10_Mine");
        frames(1);
    }
    // A mine started `seconds` ago (fractions kept) on the scripted clock.
    int64_t started_ago(double seconds) const {
        return device.local_ticks() - static_cast<int64_t>(std::llround(seconds * kTicksPerSecond));
    }
    Mine_Script_Log& mine() { return *Mine_Script_Log::instance; }
    std::string text(const std::string& path) const { return find(path)->get_component<eh::Label>()->text(); }
    // Every label text of the toast standing now.
    std::vector<std::string> toast() const {
        std::vector<std::string> out;
        std::function<void(eh::GameObject&)> walk = [&](eh::GameObject& o) {
            if (auto* l = o.get_component<eh::Label>()) out.push_back(l->text());
            for (eh::GameObject* c : o.transform().children()) walk(*c);
        };
        if (eh::GameObject* t = EffectManager::instance->INS_SMG.get()) walk(*t);
        return out;
    }
    bool toast_says(int text_id) const {
        const std::string want = DataTableManager::Instance->GetLanguageData(text_id);
        for (const std::string& s : toast())
            if (s == want) return true;
        return false;
    }
};

TEST(GoldMine, TheMineHoldsOneGoldAWholeSecondFromThirtySecondsToTheCap) {
    struct Case {
        double seconds;
        int gold;
        bool remain_empty;
    };
    const Case cases[] = {
        {29.9, 0, false}, {30.5, 30, false}, {12345.8, 12345, false}, {25000, 25000, true}, {36000, 25000, true},
        {-3600, 0, false},  // the clock set back before the start
    };
    for (const Case& c : cases) {
        MineWorld w;
        w.open([&](GameData& r) {
            r.Offline_Working = true;
            r.Saved_Time_Offline = w.started_ago(c.seconds);
        });
        EXPECT_EQ(w.mine().Now_Get_Gold, c.gold) << c.seconds;
        EXPECT_EQ(w.text(std::string(kGold) + "/Label_Remain_Time").empty(), c.remain_empty) << c.seconds;
    }
}

TEST(GoldMine, ACollectionPaysTheWholeSecondsAndStartsAgainFromThatMoment) {
    MineWorld w;
    w.open([&](GameData& r) {
        r.gold = 1000;
        r.Offline_Working = true;
        r.Saved_Time_Offline = w.started_ago(12345.8);
    });
    const int64_t now = w.device.local_ticks();
    EXPECT_TRUE(w.shown(std::string(kGold) + "/OB_GET"));
    w.click(std::string(kGold) + "/OB_GET/Btn_Get_Gold");
    EXPECT_EQ(w.stored_record().gold, 1000 + 12345);
    EXPECT_EQ(w.stored_record().Saved_Time_Offline, now);
    EXPECT_TRUE(w.stored_record().Offline_Working);
    EXPECT_EQ(w.mine().Now_Get_Gold, 0);
    EXPECT_FALSE(w.shown(std::string(kGold) + "/OB_GET"));

    // Within 100 s of play the next collection is refused with its toast, even with gold in.
    ASSERT_EQ(w.standing("Reward_3"), 1) << "the gold's reward popup";
    w.click("Popup Root/Reward_3/Panel/Btn_OK");
    w.frames(60);
    w.device.advance_seconds(3600);
    w.mine().SetUI();
    EXPECT_EQ(w.mine().Now_Get_Gold, 3600);
    EXPECT_FALSE(w.shown(std::string(kGold) + "/OB_GET")) << "the cool-down hides the button";
    w.mine().Get_Offline_Reward();
    EXPECT_TRUE(w.toast_says(912));
    EXPECT_EQ(w.stored_record().gold, 1000 + 12345);
    EXPECT_TRUE(w.shown(std::string(kGold) + "/OB_WAIT"));
}

TEST(GoldMine, TheFirstFreeCollectionIsNotUsedUpByTheRedraws) {
    MineWorld w;
    w.open([&](GameData& r) {
        r.First_Mine = false;
        r.Delay_Stream_Mine = 0;
        r.Offline_Working = true;
        r.Saved_Time_Offline = w.started_ago(500);
    });
    for (int i = 0; i < 5; ++i) w.mine().SetUI();
    w.frames(120);  // the redraws of the open scene
    EXPECT_FALSE(w.record().First_Mine);
    ASSERT_TRUE(w.shown(std::string(kGold) + "/OB_GET"));
    w.click(std::string(kGold) + "/OB_GET/Btn_Get_Gold");
    EXPECT_EQ(w.stored_record().gold, 500);
    EXPECT_TRUE(w.stored_record().First_Mine);
}

TEST(GoldMine, TwoHundredGoldKeepTheCollectButtonHiddenAndSignedOutAsksForSignIn) {
    MineWorld w;
    w.open([&](GameData& r) {
        r.First_Mine = true;
        r.Delay_Stream_Mine = 500;
        r.Offline_Working = true;
        r.Saved_Time_Offline = w.started_ago(200.4);
    });
    EXPECT_EQ(w.mine().Now_Get_Gold, 200);
    EXPECT_FALSE(w.shown(std::string(kGold) + "/OB_GET"));
    EXPECT_TRUE(w.shown(std::string(kGold) + "/OB_AFTER_CHECK"));

    w.online.Social().signed_in = false;
    w.device.advance_seconds(1000);
    w.mine().SetUI();
    w.mine().Get_Offline_Reward();
    EXPECT_EQ(w.online.Social().logins, 1);
    EXPECT_EQ(w.stored_record().gold, 0);
}

TEST(GoldMine, TheTripleCollectionIsAFreeRewardPayingThreeTimesAndCountingTheDay) {
    MineWorld w;
    w.open([&](GameData& r) {
        r.Daily_Video_View = 2;
        r.Offline_Working = true;
        r.Saved_Time_Offline = w.started_ago(1000);
    });
    w.click(std::string(kGold) + "/OB_GET/Btn_Get_Gold_x3");
    EXPECT_EQ(w.stored_record().gold, 3000);
    EXPECT_EQ(w.stored_record().Daily_Video_View, 3);
}

TEST(GoldMine, StartingNeedsAClockFromTwoThousandAndTheBackButtonLeadsToTheLobby) {
    MineWorld w;
    w.device.now.year = 1999;
    w.open();
    w.click(std::string(kGold) + "/OB_START/Btn_Start_Mine");
    EXPECT_FALSE(w.record().Offline_Working);
    w.device.now.year = 2026;
    w.click(std::string(kGold) + "/OB_START/Btn_Start_Mine");
    EXPECT_TRUE(w.stored_record().Offline_Working);
    EXPECT_EQ(w.stored_record().Saved_Time_Offline, w.device.local_ticks());
    EXPECT_TRUE(w.shown(std::string(kGold) + "/OB_WAIT"));

    w.click("UI Root/Canvas/Mine_Background/Btn_Back");
    w.frames(2);
    EXPECT_TRUE(GameScript_UI_Lobby::instance);
}

TEST(GemMine, TheUpgradesShortenTheIntervalAndRaiseTheCapPaidThroughThePurse) {
    MineWorld w;
    w.open([](GameData& r) {
        r.gold = 100 + 250 + 100;  // level 0 -> 1 costs 100, 1 -> 2 costs 250, capacity 0 -> 1 100
        r.Upgrade_Lv[9] = 0;
        r.Upgrade_Lv[10] = 0;
    });
    w.click("UI Root/Canvas/Mine_Background/Mine_Tab_1");
    MineManager& m = *MineManager::instance;
    EXPECT_EQ(m.GetInterval, 58.0f);
    EXPECT_EQ(m.MaxGetGem, 11);
    const std::string shop = std::string(kGem) + "/Row_";
    w.click(shop + "Speed/UI_UPGRADEBTN_SPEED");
    w.click(shop + "Speed/UI_UPGRADEBTN_SPEED");
    w.click(shop + "Capacity/UI_UPGRADEBTN_MAX");
    EXPECT_EQ(w.stored_record().gold, 0);
    EXPECT_EQ(w.stored_record().Upgrade_Lv[9], 2);
    EXPECT_EQ(w.stored_record().Upgrade_Lv[10], 1);
    EXPECT_EQ(m.GetInterval, 50.0f);
    EXPECT_EQ(m.MaxGetGem, 13);
    EXPECT_EQ(eh::Prefs::GetInt("FirstMine_Up1"), 1);
    EXPECT_EQ(eh::Prefs::GetInt("FirstMine_Up2"), 1);
    EXPECT_EQ(w.text(shop + "Speed/UI_UPGRADEBTN_SPEED/Label_Price_Speed"), "700");  // 2 x 2 x 150 + 100
    EXPECT_EQ(w.text(shop + "Speed/Label_NowSpeed"), "50 s per gem");
    w.click(shop + "Speed/UI_UPGRADEBTN_SPEED");  // 700 gold short: nothing
    EXPECT_EQ(w.stored_record().Upgrade_Lv[9], 2);
}

TEST(GemMine, AFullPileOfElevenPaysElevenHundredGemsAndAStoredPileIsClampedToTheCap) {
    MineWorld w;
    eh::Prefs::SetInt("MineGem", 0);
    w.open([](GameData& r) { r.gem = 5; });
    w.click("UI Root/Canvas/Mine_Background/Mine_Tab_1");
    MineManager& m = *MineManager::instance;
    w.click(std::string(kGem) + "/BTN_START");
    EXPECT_TRUE(m.Mine_Active);
    // A tap brings the next gem 0.3 s closer.
    w.click(std::string(kGem) + "/Rock_Gem");
    EXPECT_GE(m.StreamInterval, 0.3f);
    EXPECT_LT(m.StreamInterval, 0.4f);
    for (int i = 0; i < 13; ++i) m.Mine_Mining(58.5f);
    EXPECT_EQ(m.GetGem, 11) << "the pile stops at the cap";
    EXPECT_EQ(eh::Prefs::GetInt("MineGem"), 11);
    w.frames(1);
    const std::string pile = std::string(kGem) + "/BTN_GETGEM/LABEL_GETGEM";
    EXPECT_EQ(w.text(pile), "+1100");
    EXPECT_EQ(w.find(pile)->get_component<eh::Label>()->color().g, 0.0f) << "red at the cap";
    w.click(std::string(kGem) + "/BTN_GETGEM");
    EXPECT_EQ(w.stored_record().gem, 5 + 1100);
    EXPECT_EQ(eh::Prefs::GetInt("MineGem"), 0);
    EXPECT_FALSE(m.Mine_Active);

    // An edited store value beyond the cap reads as the cap.
    eh::Prefs::SetInt("MineGem", 9999);
    m.SetMine();
    EXPECT_EQ(m.GetGem, 11);
    eh::Prefs::SetInt("MineGem", -4);
    m.SetMine();
    EXPECT_EQ(m.GetGem, 0);
}

// A tap on the rock swings the miner's axe down about its handle: its head strikes the rock,
// which shows the spark where it struck and plays the hit once; the space key taps too, on the
// gem tab only, and with the sound effects off the strike is silent.
TEST(GemMine, ATapSwingsTheAxeWhoseHeadStrikesTheRockWithASparkAndASound) {
    MineWorld w;
    w.open();
    const std::string spark = std::string(kGem) + "/Mine_Axe_Hit";
    const eh::Audio& audio = eh::Audio::get();
    auto key_space = [&] {
        w.input.begin_frame();
        w.input.key_down(eh::Key::Space);
        w.engine->step(1.0f / 60);
        w.input.key_up(eh::Key::Space);
    };
    key_space();  // on the gold tab: the rock is not there
    EXPECT_FALSE(w.shown(spark));
    w.click("UI Root/Canvas/Mine_Background/Mine_Tab_1");
    Mine_Axe& axe = *w.find(std::string(kGem) + "/Axe_Handle/Axe_Head")->get_component<Mine_Axe>();
    EXPECT_FALSE(axe.Swinging());

    const long sounds = audio.sounds_played();
    w.click(std::string(kGem) + "/Rock_Gem");
    EXPECT_TRUE(axe.Swinging());
    EXPECT_EQ(axe.Hits(), 0) << "the axe starts raised, clear of the rock";
    for (int f = 0; f < 12 && axe.Hits() == 0; ++f) w.frames(1);
    ASSERT_EQ(axe.Hits(), 1) << "the head reaches the rock within the stroke";
    EXPECT_TRUE(w.shown(spark));
    EXPECT_EQ(audio.sounds_played(), sounds + 1);
    w.frames(40);  // the stroke ends raised again, once, and the spark fades
    EXPECT_FALSE(axe.Swinging());
    EXPECT_EQ(axe.Hits(), 1);
    EXPECT_FALSE(w.shown(spark));

    eh::Prefs::SetInt("effectoff", 1);
    key_space();
    w.frames(40);
    EXPECT_EQ(axe.Hits(), 2);
    EXPECT_EQ(audio.sounds_played(), sounds + 1) << "silent with the effects off";
}

}  // namespace

namespace {

TEST(MineLobby, TheLobbyButtonKeepsTheWalletAndOpensTheMineWithThePileOnItsBadge) {
    lobby_test::LobbyWorld w;
    eh::Prefs::SetInt("MineGem", 4);
    w.enter([](GameData& r) { r.gem = 10; });
    const std::string button = std::string(lobby_test::kNormal) + "/Mine_Lobby/Mine_Lobby";
    EXPECT_TRUE(MineManager::instance->Mine_Active) << "a stored pile starts the run working";
    EXPECT_TRUE(w.shown(button + "/BTN_MINE_WORKING"));
    EXPECT_EQ(w.find(button + "/BTN_MINE_WORKING/Label_Mine_Gem")->get_component<eh::Label>()->text(), "+4");
    Purse::Get().Grant(BuyType::Gem, 5);  // a gain only the wallet holds yet
    w.click(button);
    w.frames(2);
    EXPECT_TRUE(Mine_Script_Log::instance);
    EXPECT_EQ(w.stored_record().gem, 15);
}

// A new run of the game reads the stored pile against the stored record's cap: a pile of 13
// with capacity level 1 (cap 13) stays 13 and starts working; time with the game closed adds
// nothing.
TEST(GemMine, ANewRunKeepsTheStoredPileUpToTheRecordsCap) {
    MineWorld w;
    w.open([](GameData& r) { r.Upgrade_Lv[10] = 1; });
    Purse::Get().Save();
    eh::Prefs::SetInt("MineGem", 13);
    w.restart_engine();
    emberhunt::register_script_order(*w.engine);
    emberhunt::register_scenes(*w.engine);
    w.device.advance_seconds(3600);
    w.open();
    MineManager& m = *MineManager::instance;
    EXPECT_EQ(m.MaxGetGem, 13);
    EXPECT_EQ(m.GetGem, 13);
    EXPECT_TRUE(m.Mine_Active);
    w.click("UI Root/Canvas/Mine_Background/Mine_Tab_1");
    EXPECT_EQ(w.text(std::string(kGem) + "/BTN_GETGEM/LABEL_GETGEM"), "+1300");
}

// The pile grows while the game runs, in the lobby as in the mine scene: started on the mine's
// tab, it gains its gems in the lobby, whose badge shows them, and the tab pays that pile.
TEST(MineLobby, TheMineWorksInTheLobbyAndTheBadgeAndTheTabAgree) {
    MineWorld w;
    eh::Prefs::SetInt("MineGem", 0);
    w.open([](GameData& r) {
        r.gem = 0;
        r.Upgrade_Lv[9] = 2;  // 50 s a gem
    });
    w.click("UI Root/Canvas/Mine_Background/Mine_Tab_1");
    w.click(std::string(kGem) + "/BTN_START");
    w.click("UI Root/Canvas/Mine_Background/Btn_Back");
    w.frames(2);
    ASSERT_TRUE(GameScript_UI_Lobby::instance);
    if (UI_Tutorial* welcome = w.engine->find_object_of_type<UI_Tutorial>()) welcome->DesThis();
    w.frames(1);
    const std::string badge = std::string(lobby_test::kNormal) + "/Mine_Lobby/Mine_Lobby/BTN_MINE_WORKING";
    EXPECT_TRUE(w.shown(badge)) << "working";
    MineManager& m = *MineManager::instance;
    EXPECT_EQ(m.GetInterval, 50.0f);
    for (int gem = 1; gem <= 2; ++gem) {
        m.StreamInterval = 49.99f;  // the lobby's own frames bring each gem
        w.frames(2);
        EXPECT_EQ(m.GetGem, gem);
    }
    EXPECT_EQ(eh::Prefs::GetInt("MineGem"), 2);
    EXPECT_EQ(w.text(badge + "/Label_Mine_Gem"), "+2");

    w.click(std::string(lobby_test::kNormal) + "/Mine_Lobby/Mine_Lobby");
    w.frames(2);
    w.click("UI Root/Canvas/Mine_Background/Mine_Tab_1");
    EXPECT_EQ(w.text(std::string(kGem) + "/BTN_GETGEM/LABEL_GETGEM"), "+200");
    w.click(std::string(kGem) + "/BTN_GETGEM");
    EXPECT_EQ(w.stored_record().gem, 200);
}

}  // namespace

namespace {

// With EH_SCREENSHOT_DIR set: the gold mine ready to collect, and the gem mine's tab at rest
// and with the axe on the rock.
TEST(GoldMine, TheMineSceneOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    MineWorld w;
    eh::Prefs::SetInt("MineGem", 7);
    w.open([&](GameData& r) {
        r.gold = 5000;
        r.Offline_Working = true;
        r.Saved_Time_Offline = w.started_ago(9876);
        r.Upgrade_Lv[9] = 3;
    });
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/mine_gold.png"));
    w.click("UI Root/Canvas/Mine_Background/Mine_Tab_1");
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/mine_gems.png"));
    // Mid-swing: the head on the rock with its spark.
    Mine_Axe& axe = *w.find(std::string(kGem) + "/Axe_Handle/Axe_Head")->get_component<Mine_Axe>();
    w.click(std::string(kGem) + "/Rock_Gem");
    for (int f = 0; f < 12 && axe.Hits() == 0; ++f) w.frames(1);
    w.frames(1);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/mine_gems_swing.png"));
}

}  // namespace
