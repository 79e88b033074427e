// The game services over the desktop's local services: who counts as signed in and who
// passes the account gate, what a signed-out player's reports do, the score a combat power
// becomes, sign-ins that fail or never answer, and the analytics file.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "online/social/GPC_SaveLoad.h"
#include "online/social/Game_Analytics.h"
#include "online/social/Game_Social.h"
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/saved_games.h"
#include "platform/services/service_replies.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace {

// The members are built in the order they are declared, and each uses earlier ones: the slots need
// the folder, gpc needs the local services and the slots, and social needs gpc. Moving one above
// what it uses would hand it an object not yet built.
struct Services : test_support::World {
    eh::test::TempDir dir;
    eh::LocalGameServices local{[] { return std::string("Mira"); }};
    eh::FolderSavedGames slots{dir.file("cloud")};
    GPC_SaveLoad gpc{local, slots};
    Game_Social social{gpc};
    // The queue of replies is shared by the whole process and outlives this fixture. Clearing it
    // here, before the members are destroyed, keeps a waiting reply from reaching services that
    // are gone or from turning up in the next test.
    ~Services() { eh::ServiceReplies::clear(); }
    // Login_Go only asks for the sign-in. The answer waits in the queue until poll delivers it, so
    // both calls are needed before the player can count as signed in.
    void sign_in() {
        social.Login_Go();
        eh::ServiceReplies::poll();
    }
};

TEST(GameServices, TheSignInGatesFollowTheServiceAndOnlyADeveloperBuildsSwitches) {
    struct Case {
        bool signed_in, test_mode, login_activity;
        bool logined, activity;
    };
    // These two hold in every build: with both switches off, the gates simply repeat whether the
    // service is signed in.
    std::vector<Case> cases = {{false, false, false, false, false}, {true, false, false, true, true}};
#if EH_DEV_TOOLS
    // The switches differ in reach. Test_Mode opens both gates without a sign-in, while
    // Bool_Login_Activity opens the activity gate and leaves IsLogined false.
    cases.push_back({false, true, false, true, true});
    cases.push_back({false, false, true, false, true});
    cases.push_back({true, false, true, true, true});
#else
    // Outside a developer build the switches must be compile-time constants, or this assertion
    // would not compile. That is also why the assignments in the loop are kept under the same
    // condition.
    static_assert(!Game_Social::Test_Mode && !Game_Social::Bool_Login_Activity,
                  "a release build has no way past the sign-in gates");
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.signed_in) + std::to_string(c.test_mode) + std::to_string(c.login_activity));
        Services s;
#if EH_DEV_TOOLS
        s.social.Test_Mode = c.test_mode;
        s.social.Bool_Login_Activity = c.login_activity;
#endif
        if (c.signed_in) s.sign_in();
        EXPECT_EQ(s.social.IsLogined(), c.logined);
        EXPECT_EQ(s.social.IsLgoined_Activity(), c.activity);
    }
}

// One player goes from signed out to signed in, so the reports dropped in the first half can be
// compared with the same kind of report accepted in the second.
TEST(GameServices, SignedOutReportsNothingAndOnlyTheScreensStartASignIn) {
    Services s;
    s.social.RankEnd(leaderboard_slot::Power, 500);
    s.social.AchieveEnd(achievement_slot::Level_10);
    EXPECT_EQ(s.local.sign_ins_waiting(), 0) << "a report starts no sign-in";
    // Polled before the checks, so that a sign-in or report still waiting in the queue would have
    // taken effect and been noticed.
    eh::ServiceReplies::poll();
    EXPECT_FALSE(s.local.signed_in());
    EXPECT_FALSE(eh::LocalGameServices::best_score("combat_power"));
    EXPECT_FALSE(eh::LocalGameServices::unlocked("level_10"));
    EXPECT_EQ(s.social.CheckGPC_Name(), "");

    s.social.Show_Leaderboard_Select(7);
    EXPECT_EQ(s.local.sign_ins_waiting(), 1) << "the screen asks for a sign-in instead";
    // The request is only waiting until now; this poll answers it and signs the player in.
    eh::ServiceReplies::poll();
    ASSERT_TRUE(s.social.IsLogined());
    EXPECT_EQ(s.social.CheckGPC_Name(), "Mira");
    // Signed in, a board keeps its best; mode 8 has a board of its own.
    s.social.RankEnd(leaderboard_slot::Power, 500);
    // A lower score after a higher one must leave the 500 in place.
    s.social.RankEnd(leaderboard_slot::Power, 300);
    // Two boards with similar names are fed different scores, 4 and 2, so a mix-up of
    // adventurer_trial and adventurer_grade would show.
    s.social.RankEnd(leaderboard_slot::Mode_8, 4);
    s.social.RankEnd(leaderboard_slot::Adventurer, 2);
    EXPECT_EQ(eh::LocalGameServices::best_score("combat_power"), 500);
    EXPECT_EQ(eh::LocalGameServices::best_score("adventurer_trial"), 4);
    EXPECT_EQ(eh::LocalGameServices::best_score("adventurer_grade"), 2);
    s.social.AchieveEnd(achievement_slot::Level_30);
    EXPECT_TRUE(eh::LocalGameServices::unlocked("level_30"));
    // A slot past the list reports nothing.
    s.social.RankEnd(99, 1);
    s.social.Get_OnLocalUserScoreLoaded(0);
    EXPECT_FALSE(s.social.Bool_Get_Score_Rank());
}

// Converting a double that lies outside the integer's range, or NaN, is undefined in C++, so the
// limits must be applied before the conversion. 2147483647.5 and 1e300 both give 2147483647, and
// NaN gives 0.
TEST(GameServices, ACombatPowerIsCutToAWholeNumberAndCappedNeverWrapped) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    const std::pair<double, int64_t> cases[] = {
        {1234.9, 1234}, {0.99, 0}, {2147483647.5, kMax}, {3.0e9, kMax}, {1e300, kMax}, {std::nan(""), 0}};
    for (auto [power, score] : cases) EXPECT_EQ(SocialManager::Power_Score(power), score) << power;
}

TEST(GameServices, ASignInThatFailsIsCancelledOrNeverAnswersLeavesThePlayerSignedOut) {
    using SignIn = eh::LocalGameServices::SignIn;
    for (SignIn outcome : {SignIn::Fail, SignIn::Cancel, SignIn::NeverAnswer}) {
        Services s;
        // The list holds one outcome, which the first sign-in uses up. The second attempt finds
        // nothing scripted and succeeds.
        s.local.scripted_sign_ins = {outcome};
        s.sign_in();
        // Further polls give a late answer the chance to arrive, which matters for the service
        // that does not answer: it must still be signed out after them.
        for (int i = 0; i < 3; ++i) eh::ServiceReplies::poll();
        EXPECT_FALSE(s.social.IsLogined());
        // Pressing again signs in.
        s.sign_in();
        EXPECT_TRUE(s.social.IsLogined());
    }
}

TEST(GameServices, TheSlotFolderHoldsOneFileWrittenWholeAndAnAbsentSlotReadsEmpty) {
    Services s;
    s.sign_in();
    EXPECT_FALSE(s.gpc.Check_Bool_Opend());
    s.gpc.Check_Data_Opened();
    EXPECT_FALSE(s.gpc.Check_Bool_Opend()) << "the open answers on the main loop";
    eh::ServiceReplies::poll();
    ASSERT_TRUE(s.gpc.Check_Bool_Opend());
    // Both texts start as "unset" because an empty string is the expected result. A reply that did
    // not come would otherwise look like a good one.
    std::string read = "unset", error = "unset";
    s.slots.read(*s.gpc.selectedSavedGame, [&](const std::string& b, const std::string& e) { read = b, error = e; });
    eh::ServiceReplies::poll();
    EXPECT_EQ(read, "");
    EXPECT_EQ(error, "");
    s.gpc.Save_Cloud("copy one", 0);
    // The first save is completed before the second begins, so the test covers replacing a slot
    // that already has content.
    eh::ServiceReplies::poll();
    s.gpc.Save_Cloud("copy two", 0);
    eh::ServiceReplies::poll();
    std::ifstream in(s.slots.file_of(GPC_SaveLoad::String_Name), std::ios::binary);
    std::string stored((std::istreambuf_iterator<char>(in)), {});
    // The whole file is compared, so a second save that was appended to the first, or written over
    // part of it, would fail.
    EXPECT_EQ(stored, "copy two");
    // The temporary name beside the slot must be gone once the save is finished, leaving the
    // slot's own file.
    EXPECT_FALSE(std::filesystem::exists(s.slots.file_of(GPC_SaveLoad::String_Name) + ".tmp"));
    EXPECT_EQ(std::filesystem::path(s.slots.file_of(GPC_SaveLoad::String_Name)).filename(), "My_Saved_Game.slot");
}

TEST(GameServices, AnalyticsAreJsonLinesOfTheEventAlone) {
    eh::test::TempDir dir;
    eh::FileAnalytics file(dir.file("analytics.jsonl"));
    Game_Analytics analytics(file);
    analytics.Level_Up_Event(10);
    analytics.Ads_View_FULLADS();
    // The file is read while the analytics object is still alive, so each event must have reached
    // the disk when its call returned and not when the object is closed.
    std::ifstream in(file.path());
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    const auto a = nlohmann::json::parse(first), b = nlohmann::json::parse(second);
    EXPECT_EQ(a["event"], "LvUp");
    EXPECT_EQ(a["params"], nlohmann::json({{"Level", 10}}));
    EXPECT_EQ(b["event"], "FULL_ADS_VIEW");
    // An event without parameters still carries the params key, with nothing in it.
    EXPECT_TRUE(b["params"].empty());
    EXPECT_EQ(a.size(), 3u) << "time, event and params: no id of the device";
}

}  // namespace
