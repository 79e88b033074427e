// The quick-quest strip of the lobby's field view as the game assembles it: the current
// quest of the shipped chain, its kill check, its claim, and its open, folded and hidden
// forms kept in the preference store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/game_types.h"
#include "data/services/purse.h"
#include "economy/quests/FastQuest.h"
#include "lobby/lobby_world.h"
#include "platform/engine/engine.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"

namespace {

using lobby_test::LobbyWorld;

const std::string kStrip = std::string(lobby_test::kPanels) + "/Inven_0/FastQuest/FastQuest_Strip";
const std::string kOpen = kStrip + "/UI_INVENS_OPEN";

class QuickWorld : public LobbyWorld {
public:
    FastQuest& strip() { return *FastQuest::instance; }
    std::string name() const { return find(kOpen + "/Label_Quest_Name")->get_component<eh::Label>()->text(); }
    bool green() const { return shown(kOpen + "/BTN_REWARD_ON"); }
};

// Quests 1..n claimed.
void Claimed_Up_To(GameData& r, int n) {
    for (int q = 1; q <= n; ++q) r.Fast_Quest[static_cast<size_t>(q)] = true;
}

TEST(QuickQuest, TheKillQuestTurnsGreenAtItsTargetAndItsClaimPaysAndClearsTheCounters) {
    QuickWorld w;
    // Quest 9 of the shipped chain: kill 50 monsters for 40 gems.
    w.enter([](GameData& r) {
        r.playerLevel = 3;
        r.gem = 0;
        Claimed_Up_To(r, 8);
        r.Fast_Quest_Now_Value[1] = 49;
        r.Fast_Quest_Now_Value[3] = 7;
        r.Quest_Daily_Value[1] = 49;
    });
    EXPECT_EQ(w.strip().now_quest, 9);
    EXPECT_EQ(w.record().Fast_Quest_Now_index, 9);
    EXPECT_EQ(w.name(), "Hunt Monsters ([FF0000]49[-] / 50)");
    EXPECT_FALSE(w.green());
    EXPECT_TRUE(w.shown(kOpen + "/BTN_REWARD_OFF"));
    EXPECT_EQ(w.find(kOpen + "/Label_Quest_Reward")->get_component<eh::Label>()->text(), "+40");
    // The fiftieth kill in the lobby turns it green at once.
    w.lobby().tokill_enemy(1);
    EXPECT_TRUE(w.green());
    EXPECT_TRUE(w.shown(kOpen + "/OB_RED_ICON"));
    EXPECT_EQ(w.name(), "Hunt Monsters ([99FF66]50[-] / 50)");
    // Later kills do not redraw it until the next full check.
    w.lobby().tokill_enemy(1);
    EXPECT_EQ(w.name(), "Hunt Monsters ([99FF66]50[-] / 50)");

    w.click(kOpen + "/BTN_REWARD_ON");
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), 40);
    const GameData stored = w.stored_record();
    EXPECT_TRUE(stored.Fast_Quest[9]);
    EXPECT_EQ(stored.gem, 40);
    for (int t = 0; t < 100; ++t) EXPECT_EQ(stored.Fast_Quest_Now_Value[static_cast<size_t>(t)], 0) << t;
    EXPECT_EQ(stored.Quest_Daily_Value[1], 51) << "the daily counter is not the quick quest's";
    // The next quest, a hero level of 4 at level 3, starts where it stands.
    EXPECT_EQ(w.strip().now_quest, 10);
    EXPECT_EQ(w.name(), "Hero Lv. ([FF0000]3[-] / 5)");
    EXPECT_FALSE(w.green());
    w.strip().toget_reward();
    EXPECT_FALSE(w.record().Fast_Quest[10]) << "not done";
}

TEST(QuickQuest, ALevelQuestBelowTheHerosLevelIsDoneTheMomentItAppears) {
    QuickWorld w;
    w.enter([](GameData& r) {
        r.playerLevel = 12;
        Claimed_Up_To(r, 1);  // quest 2: hero level 2
    });
    EXPECT_EQ(w.name(), "Hero Lv. ([99FF66]12[-] / 2)");
    EXPECT_TRUE(w.green());
    const double gold = Purse::Get().Gold();
    w.click(kOpen + "/BTN_REWARD_ON");
    EXPECT_DOUBLE_EQ(Purse::Get().Gold(), gold + 500);
}

TEST(QuickQuest, TheStripKeepsItsFormAndHidesForGoodOnceTheChainIsDone) {
    QuickWorld w;
    eh::Prefs::SetInt(fast_quest::kPreference, 1);
    w.enter();
    EXPECT_FALSE(w.shown(kOpen));
    EXPECT_TRUE(w.shown(kStrip + "/UI_INVENS_CLOSE"));
    w.click(kStrip + "/UI_INVENS_CLOSE");
    EXPECT_TRUE(w.shown(kOpen));
    EXPECT_EQ(eh::Prefs::GetInt(fast_quest::kPreference), 0);
    w.click(kOpen + "/Btn_Fold");
    EXPECT_EQ(eh::Prefs::GetInt(fast_quest::kPreference), 1);
    EXPECT_FALSE(w.shown(kOpen));

    // Quest 99 claimed: the chain is finished, the strip hidden, the kill check idle.
    QuickWorld done;
    eh::Prefs::SetInt(fast_quest::kPreference, 0);
    done.enter([](GameData& r) {
        Claimed_Up_To(r, 98);
        r.playerLevel = 3;
        r.Fast_Quest_Now_Value[3] = 100;  // quest 99 draws 65 items
    });
    ASSERT_TRUE(done.green());
    done.click(kOpen + "/BTN_REWARD_ON");
    EXPECT_TRUE(done.strip().Bool_All_Clear);
    EXPECT_EQ(done.strip().now_quest, 100);
    EXPECT_FALSE(done.shown(kOpen));
    EXPECT_FALSE(done.shown(kStrip + "/UI_INVENS_CLOSE"));
    EXPECT_FALSE(done.shown(kOpen + "/OB_RED_ICON"));
    EXPECT_EQ(done.strip().QUEST_TYPE_INS, 0);
    done.lobby().tokill_enemy(1);
    EXPECT_FALSE(done.shown(kOpen));
}

// With EH_SCREENSHOT_DIR set: the strip over the field, done and waiting for its claim.
TEST(QuickQuest, TheStripOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    QuickWorld w;
    w.enter([](GameData& r) {
        r.playerLevel = 12;
        Claimed_Up_To(r, 1);
    });
    w.frames(120);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/quick_quest.png"));
}

}  // namespace
