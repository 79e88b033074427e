// The start scene against the real server: the event switches and the notice it stores, the
// promotion of another game, and its timing when the sheet is there, broken or away.
#include <gtest/gtest.h>

#include <string>

#include "online/online_world.h"
#include "online/sheet/GDriver.h"
#include "platform/store/prefs.h"
#include "platform/ui/image.h"

namespace {

using online_test::OnlineWorld;
using test_support::ServerData;
using test_support::ServerProcess;

constexpr const char* kSheet = "sheets/emberhunt-events.tsv";
constexpr const char* kAd = "UI Root/Canvas/AD_OB";

// A sheet of the layout: two header lines, the five promotion slots (app, portrait,
// landscape, store link), a header line, then the event rows given (app, EVENT1, EVENT3,
// notice), padded to the hundredth, and `end` after every line.
std::string sheet(const std::string (&apps)[5], std::vector<std::vector<std::string>> events, const char* end = "\n",
                  const std::string& store = "https://emberhunt.example/games/") {
    std::string t = std::string("head") + end + "head" + end;
    for (int i = 0; i < 5; ++i)
        t += std::to_string(i) + "\t" + apps[i] + "\t{server}/file/promo-tidewright-p/data\t{server}/file/promo-tidewright-l/data\t" +
             store + apps[i] + "\t" + end;
    t += std::string("events") + end;
    events.resize(100, {"", "", "", ""});
    for (const auto& e : events) t += "r\t" + e[0] + "\t" + e[1] + "\tx\t" + e[2] + "\t" + e[3] + end;
    return t;
}

const GDriver& driver(OnlineWorld& w) { return *w.find("UI Root/Canvas/GDriver")->get_component<GDriver>(); }

TEST(StartScene, WithTheSheetUnreachableItLeavesAtSixAndAHalfSecondsWithNoEvent) {
    for (const char* server : {"http://127.0.0.1:1", ""}) {  // nothing listens there; no host at all
        SCOPED_TRACE(server);
        OnlineWorld w(server);
        w.capture_log();
        w.start_later("2_Start");
        eh::Prefs::SetInt("EVENT1", 3);  // left from an earlier start
        EXPECT_NEAR(1 + w.frames_until_scene_changes(600), 390, 1);
        EXPECT_EQ(w.engine->active_scene(), "3_Notice");
        EXPECT_EQ(eh::Prefs::GetInt("EVENT1"), 0);
        EXPECT_EQ(eh::Prefs::GetString("NOTICE1", "?"), "");
        EXPECT_TRUE(w.capture_log().has("NO INTERNET"));
    }
}

TEST(StartScene, TheFirstStartDownloadsNothingAndGoesOnAfterTwoSeconds) {
    ServerProcess server;
    OnlineWorld w(server.base());
    w.load(emberhunt::kBootScene);
    w.load("2_Start");
    EXPECT_EQ(eh::WebRequests::active(), 0u);
    EXPECT_NEAR(1 + w.frames_until_scene_changes(600), 120, 1);
    EXPECT_EQ(eh::Prefs::GetInt("FIRST_PLAY"), 1);
    EXPECT_EQ(eh::Prefs::GetInt("EVENT1", -1), 0);  // the sample's double gold was never read
}

TEST(StartScene, TheLaterOfTwoRowsOfThisGameWinsAndThePromotionOpensItsStorePage) {
    ServerProcess server;  // the sample: rows for this game with E1 and, later, E2
    OnlineWorld w(server.base());
    w.start_later("2_Start");
    w.script_random();
    w.random.ints = {0, 0, 3};  // slot 0 is this game: drawn again, then slot 3
    w.net_frames(3);
    EXPECT_EQ(eh::Prefs::GetInt("EVENT1"), 2);
    EXPECT_EQ(eh::Prefs::GetInt("EVENT3"), 0);
    EXPECT_EQ(eh::Prefs::GetString("NOTICE1"), "Double gold all weekend! Ends Monday 09:00 UTC");
    ASSERT_TRUE(w.shown(kAd));
    EXPECT_EQ(driver(w).randnum, 3);
    EXPECT_EQ(driver(w).MoveNumber, 18);
    EXPECT_TRUE(w.find(std::string(kAd) + "/Img_Texture")->get_component<eh::Image>()->has_picture());
    w.click(std::string(kAd) + "/Img_Texture");
    EXPECT_EQ(w.device.last_url, "https://emberhunt.example/games/stonebell");
    // The close button hides it and the scene goes 1 s later.
    w.click(std::string(kAd) + "/Btn_X");
    EXPECT_FALSE(w.shown(kAd));
    EXPECT_NEAR(w.frames_until_scene_changes(600), 60, 2);
}

TEST(StartScene, EverySlotNamingThisGameShowsNoPromotionAndGoesOnThreeAndAHalfSecondsLater) {
    ServerData data;
    const std::string mine[5] = {"emberhunt", "emberhunt", "emberhunt", "emberhunt", "emberhunt"};
    data.write(kSheet, sheet(mine, {}));
    ServerProcess server(data.path());
    OnlineWorld w(server.base());
    w.capture_log();
    w.start_later("2_Start");
    w.script_random();
    w.random.ints = std::deque<int>(21, 2);  // the first draw and the twenty re-draws
    w.net_frames(3);
    EXPECT_TRUE(w.capture_log().has("ERROR NOT HAVE ADS"));
    EXPECT_FALSE(w.shown(kAd));
    EXPECT_EQ(driver(w).MoveNumber, 0);
    EXPECT_NEAR(1 + 3 + w.frames_until_scene_changes(600), 3 + 210, 3);
}

TEST(StartScene, ACrlfSheetAndEventTextsThatDoNotReadGiveTheirCellsAndZeros) {
    ServerData data;
    const std::string apps[5] = {"emberhunt", "a", "b", "c", "d"};
    data.write(kSheet, sheet(apps, {{"emberhunt", "E7x", "E-1", "Lantern [FF0000]night[-]\x01 soon"}}, "\r\n",
                             "http://emberhunt.example/"));
    ServerProcess server(data.path());
    OnlineWorld w(server.base());
    w.start_later("2_Start");
    w.script_random();
    w.random.ints = {1};
    w.net_frames(3);
    EXPECT_EQ(eh::Prefs::GetInt("EVENT1", -1), 0);
    EXPECT_EQ(eh::Prefs::GetInt("EVENT3", -1), 0);
    // No carriage return left at the end of the last cell, no control character.
    EXPECT_EQ(eh::Prefs::GetString("NOTICE1"), "Lantern [FF0000]night[-] soon");
    EXPECT_EQ(driver(w).APP_ID[4], "d");
    // A store link in the clear is not opened.
    ASSERT_TRUE(w.shown(kAd));
    w.capture_log();
    w.click(std::string(kAd) + "/Img_Texture");
    EXPECT_EQ(w.device.last_url, "");
    EXPECT_TRUE(w.capture_log().has("GDriver: a link to http://emberhunt.example is not opened"));
}

}  // namespace
