// The notice screen against the real server: its picture, its link, its 15 s and its
// failures, and the language it sets.
#include <gtest/gtest.h>

#include "online/notice/opernurl.h"
#include "online/online_world.h"
#include "platform/store/prefs.h"
#include "platform/ui/image.h"

namespace {

using online_test::OnlineWorld;
using test_support::ServerData;
using test_support::ServerProcess;

constexpr const char* kPicture = "UI Root/Canvas/Panel/uitexture";

// A notice document whose six pairs are all `id` with `link`.
std::string document(const std::string& id, const std::string& link) {
    // All six pairs are made equal so that the number the screen draws at random makes no
    // difference to the test.
    std::string pairs;
    for (int i = 1; i <= 6; ++i)
        pairs += std::string(i > 1 ? ", " : "") + "\"UUID_IMG_" + std::to_string(i) + "\": \"" + id + "\", \"URL_" +
                 std::to_string(i) + "\": \"" + link + "\"";
    return "{\"entities\": [{" + pairs + "}]}";
}

TEST(NoticeScreen, AllWellAndNoTouchGoesOnFifteenSecondsAfterTheStartWithThePictureShown) {
    test_support::ServerProcess server;
    OnlineWorld w(server.base());
    w.load(emberhunt::kBootScene);
    w.script_random();
    // The draw is fixed to 2 before the scene loads, so the id and link expected below are those
    // of pair 2.
    w.random.ints = {2};  // the second pair of the document
    w.load("3_Notice");
    // The document and then its picture are fetched from the server, so a few frames have to pass
    // before the picture can be there.
    w.net_frames(5);
    eh::GameObject* picture = w.find("UI Root/Canvas/Panel/uitexture");
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->get_component<eh::Image>()->has_picture());
    const opernurl* notice = w.find("UI Root/Canvas/opernurl")->get_component<opernurl>();
    EXPECT_EQ(notice->uuid_img, "notice-lantern-night");
    EXPECT_EQ(notice->url_game, "https://emberhunt.example/news/2");
    // 15 s from the start: 900 frames, the first with the load and five above.
    EXPECT_NEAR(1 + 5 + w.frames_until_scene_changes(1000), 900, 1);
    EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby");
}

// Whatever goes wrong, from no server at all to a missing picture, must send the player on to the
// lobby without waiting out the 15 s.
TEST(NoticeScreen, AFailedRequestGoesOnAtOnce) {
    ServerData data;
    data.write("files/notice-bad-id.json", document("../coupons", "https://emberhunt.example/news"));
    data.write("files/notice-no-picture.json", document("no-such-picture", "https://emberhunt.example/news"));
    data.write("files/notice-not-json.json", "<html>");
    ServerProcess server(data.path());
    // An empty server address means the game is offline; the second field is the name of the
    // document to ask for.
    struct Case {
        std::string server, document;
    };
    const Case cases[] = {
        {"", "notice-android"},                        // offline
        {"http://127.0.0.1:1", "notice-android"},      // nothing listens
        {server.base(), "no-such-document"},           // 404
        {server.base(), "notice-not-json"},
        {server.base(), "notice-bad-id"},              // a picture id that leaves its folder is refused
        {server.base(), "notice-no-picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server + " " + c.document);
        OnlineWorld w(c.server);
        w.load(emberhunt::kBootScene);
        w.engine->load_scene_now("3_Notice");
        // The name is changed after the scene is loaded and before its first frame runs. Set any
        // later, the request could already have gone out for the default document.
        w.find("UI Root/Canvas/opernurl")->get_component<opernurl>()->server_get = c.document;
        w.frames(1);
        // Three frames are allowed for the failure to be noticed, far below the 900 of the full
        // wait.
        EXPECT_LE(w.frames_until_scene_changes(900), 3);
        EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby");
    }
}

TEST(NoticeScreen, ATapOpensAnAllowedLinkOnlyAndTheCloseButtonGoesOn) {
    ServerData data;
    // Each of the two documents breaks one rule: the first has an https link to another host, the
    // second the right host over plain http. Their picture is a real one, so nothing else can
    // fail.
    data.write("files/notice-elsewhere.json", document("notice-ash-valley", "https://elsewhere.example/news"));
    data.write("files/notice-clear.json", document("notice-ash-valley", "http://emberhunt.example/news"));
    ServerProcess server(data.path());
    {
        OnlineWorld w(server.base());
        w.start_in("3_Notice");
        w.net_frames(3);
        w.click(kPicture);
        // rfind with position 0 tests whether the address starts with this text. The number of the
        // pair is not fixed here, so the end of the address is left open.
        EXPECT_EQ(w.device.last_url.rfind("https://emberhunt.example/news/", 0), 0u) << w.device.last_url;
        EXPECT_EQ(w.engine->active_scene(), "3_Notice");  // the screen stays
        w.click("UI Root/Canvas/Panel/Btn_Close");
        EXPECT_EQ(w.engine->active_scene(), "GAME_Lobby");
    }
    for (const char* doc : {"notice-elsewhere", "notice-clear"}) {
        OnlineWorld w(server.base());
        w.capture_log();
        w.load(emberhunt::kBootScene);
        w.engine->load_scene_now("3_Notice");
        w.find("UI Root/Canvas/opernurl")->get_component<opernurl>()->server_get = doc;
        w.net_frames(3);
        // The picture has to be up before the tap. Otherwise the empty address below might only
        // mean that the notice had failed to load.
        ASSERT_TRUE(w.find(kPicture)->get_component<eh::Image>()->has_picture()) << doc;
        w.click(kPicture);
        EXPECT_EQ(w.device.last_url, "") << doc;
        // The refusal leaves a line in the log, which shows that the tap did reach the link and
        // was turned down.
        EXPECT_TRUE(w.capture_log().has("opernurl: a link to ")) << doc;
    }
}

TEST(NoticeScreen, TheSystemLanguageIsStoredOnlyWhenNoLanguageIsStoredYet) {
    // German and Korean have an index of their own, while Swedish stands for a language without
    // one and falls back to 0.
    for (const auto& [language, index] : {std::pair{"German", 7}, {"Korean", 1}, {"Swedish", 0}}) {
        OnlineWorld w("", language);
        w.load(emberhunt::kBootScene);
        // Removed after the boot scene and before the notice, so the screen meets a game with no
        // language stored, whatever the boot may have written.
        eh::Prefs::DeleteKey("Language");
        w.load("3_Notice");
        // The default of -1 tells a stored 0 apart from nothing stored, which matters for the
        // Swedish case.
        EXPECT_EQ(eh::Prefs::GetInt("Language", -1), index) << language;
    }
    OnlineWorld w("", "German");
    w.load(emberhunt::kBootScene);
    eh::Prefs::SetInt("Language", 1);  // the player chose Korean
    w.load("3_Notice");
    // On a German system the screen would have stored 7, so the 1 shows that the player's choice
    // was left alone.
    EXPECT_EQ(eh::Prefs::GetInt("Language"), 1);
}

}  // namespace
