// The stage table refreshed from a published sheet, served by a server the test starts on
// 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "data/tables/DataTableManager.h"
#include "online/web_sheet_download.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "support/loopback_http_server.h"
#include "platform/net/web_request.h"
#include "platform/store/prefs.h"
#include "support/fake_services.h"
#include "support/world.h"

namespace {

using Reply = eh::test::LoopbackHttpServer::Reply;
using Mode = Reply::Mode;

// Both forms of host used below must give this path: `run` on a server passes its base with a
// trailing slash, while the fake's host has none. The id and gid come from the settings "sheet-42"
// and "9".
constexpr const char* kSheetPath = "/spreadsheets/u/0/d/sheet-42/export?format=csv&id=sheet-42&gid=9";

// A stage sheet with the given chapters; `tag` goes into every name.
std::string sheet(std::vector<int> chapters, const std::string& tag) {
    std::string text = "KEY,STRING_NAME,INT_NAME,BOSS_LV,NORMAL_LV,LV_UP,M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,MI,MP,MI2,MP2,EQ,KILL,AM";
    // Each row fills the header's 23 columns in order: the key and name, then 1 to 4 for INT_NAME
    // to LV_UP, 5 to 14 for M1 to M10, 15 and 2.5 for the first material, 16 and 0.5 for the
    // second, 17 for EQ, 30 for KILL and 0 for AM. Rows are joined by CRLF and the last has no
    // line end.
    for (int c : chapters)
        text += "\r\n" + std::to_string(c) + "," + tag + "_" + std::to_string(c) +
                ",1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,2.5,16,0.5,17,30,0";
    return text;
}

// Runs a real table manager in a scene, with the sheet download behind its service slot. The tests
// then compare which stages the manager ended up with and what it logged.
class StageDownload : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture tables hold exactly chapters 1, 2 and 3, so a fourth chapter or a "Sheet_"
        // name can only have come from a download.
        world_.set_asset_root(EH_TEST_FIXTURE_DIR "/tables");
        StageSheetDownload::Install(&web_);
    }
    // Empties the slot whichever implementation the test left in it, so that none carries over to
    // the next test.
    void TearDown() override { StageSheetDownload::Install(nullptr); }

    // Runs a scene whose table manager downloads from `server` until the download ends
    // (bounded at about five seconds of real time); returns the manager.
    DataTableManager* run(eh::Engine& engine, const eh::test::LoopbackHttpServer& server, float timeout = 2.0f) {
        return run(engine, server.base() + "/", timeout);
    }
    DataTableManager* run(eh::Engine& engine, const std::string& host, float timeout) {
        const nlohmann::json section = {{"Down_By_Server", true},
                                        {"Sheet_Host", host},
                                        {"URL_GSHEET_STAGE_WAVE", "sheet-42"},
                                        {"Stage_Tab_Id", "9"},
                                        {"Download_Timeout", timeout}};
        DataTableManager* manager = nullptr;
        // The hook ties request polling to engine frames, so the loop below drives the transfer as
        // well as the manager.
        engine.add_frame_hook([] { eh::WebRequests::poll(); });
        engine.register_scene("Tables", [&](eh::Engine& e) {
            // Set before the component is added, so the settings are in place by the time the
            // manager wakes and starts.
            e.set_scene_settings({{"DataTableManager", section}});
            manager = e.create("Tables").add_component<DataTableManager>();
        });
        engine.load_scene_now("Tables");
        engine.step(1.0f / 60);
        // Every table is there while the sheet is on its way, the bundled stages included.
        EXPECT_TRUE(manager->Loaded());
        EXPECT_EQ(manager->refStage.size(), 3u);
        EXPECT_EQ(manager->refStage_Mode_8.size(), 3u);
        frames_ = 0;
        // The sleep gives the server real time to answer. Engine time runs ahead of it, at about
        // 17 ms a frame for a 2 ms sleep. 2500 turns give the five-second bound.
        while (!manager->Stage_Download_Finished() && frames_ < 2500) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            engine.step(1.0f / 60);
            ++frames_;
        }
        // Tells a download that ended from a loop that merely ran out of turns.
        EXPECT_TRUE(manager->Stage_Download_Finished());
        return manager;
    }

    // No log line shows where the sheet lives.
    void expect_address_kept_out_of_logs(const eh::test::LoopbackHttpServer& server) const {
        for (const auto& [level, line] : log_.lines) {
            EXPECT_EQ(line.find("127.0.0.1"), std::string::npos) << line;
            // Looks for the port alone: a base ending in ":5000" gives ":5000". This catches a
            // line that drops the host but still shows the port.
            EXPECT_EQ(line.find(server.base().substr(server.base().rfind(':'))), std::string::npos) << line;
            EXPECT_EQ(line.find("sheet-42"), std::string::npos) << line;
        }
    }
    bool logged(const std::string& start) const { return log_.has(start); }

    test_support::World world_;
    // Initialised from `world_`, so it must stay declared after it.
    test_support::LogCapture& log_ = world_.capture_log();
    WebSheetDownload web_;
    // Counts only the frames of the waiting loop in the latest run, not the first step that loads
    // the tables.
    int frames_ = 0;
};

TEST_F(StageDownload, ACompleteSheetReplacesTheBundledStagesAfterAFewFrames) {
    eh::test::LoopbackHttpServer server([](const std::string& path) -> Reply {
        // Any other path gets a 404, so the success below also proves the requested address.
        if (path != kSheetPath) return {404, "", Mode::Normal, {}};
        // The leading bytes are a UTF-8 byte order mark, which must not spoil the first header
        // name, KEY. Chapter 4 shows that a sheet may add to the bundled chapters.
        return {200, "\xEF\xBB\xBF" + sheet({1, 2, 3, 4}, "Sheet"), Mode::Normal, {}};
    });
    eh::Engine& engine = world_.restart_engine();
    DataTableManager* m = run(engine, server);
    EXPECT_GT(frames_, 0);
    EXPECT_EQ(server.last_path(), kSheetPath);
    EXPECT_EQ(m->Stage_Source(), DataTableManager::StageSource::Downloaded);
    EXPECT_EQ(m->refStage.keys(), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(m->refStage[1].STRING_NAME, "Sheet_1");
    EXPECT_EQ(m->refStage[4].KILL_ENEMY, 30);
    EXPECT_EQ(m->refStage[4].MATERIAL_2_PERSENT, 0.5f);
    EXPECT_TRUE(logged("SUCCESS DOWN STAGE"));
    EXPECT_FALSE(logged("ERROR DOWN STAGE"));
    expect_address_kept_out_of_logs(server);
}

TEST_F(StageDownload, AFailedEmptyOrPartialSheetKeepsTheBundledStages) {
    struct Case {
        Reply reply;
        const char* why;  // what the error line says
    };
    const std::vector<Case> cases = {
        {{500, "oops", Mode::Normal, {}}, "the request failed (the server answered 500)"},
        {{200, "", Mode::Normal, {}}, "the answer is empty"},
        {{200, "\r\n \r\n", Mode::Normal, {}}, "the answer is empty"},
        {{200, "", Mode::CloseSilently, {}}, "the request failed ("},
        {{200, sheet({1, 2, 3, 4}, "Sheet"), Mode::Truncated, {}}, "the request failed ("},
        {{200, sheet({1, 2}, "Sheet"), Mode::Normal, {}}, "the sheet lacks chapter 3"},
        {{200, sheet({1, 2, 3, 4}, "Sheet").substr(0, 180), Mode::Normal, {}}, "line 3: has "},
        {{200, sheet({1, 1, 2, 3}, "Sheet"), Mode::Normal, {}}, "line 3: key 1 appears twice"},
        {{200, "KEY,STRING_NAME", Mode::Normal, {}}, "the sheet lacks chapter 1"},
    };
    for (const Case& c : cases) {
        // Neighbouring cases expect the same error text, so a line left from the previous case
        // could satisfy this one.
        log_.clear();
        eh::test::LoopbackHttpServer server([&c](const std::string&) { return c.reply; });
        eh::Engine& engine = world_.restart_engine();
        DataTableManager* m = run(engine, server);
        EXPECT_EQ(m->Stage_Source(), DataTableManager::StageSource::Bundled) << c.why;
        EXPECT_EQ(m->refStage.keys(), (std::vector<int32_t>{1, 2, 3})) << c.why;
        EXPECT_EQ(m->refStage[3].STRING_NAME, "Stage_3") << c.why;
        EXPECT_TRUE(logged(std::string("ERROR DOWN STAGE: ") + c.why))
            << c.why << "\n" << (log_.lines.empty() ? "" : log_.lines.back().text);
        EXPECT_FALSE(logged("SUCCESS DOWN STAGE")) << c.why;
        expect_address_kept_out_of_logs(server);
    }
}

TEST_F(StageDownload, AServerThatNeverAnswersTimesOut) {
    eh::test::LoopbackHttpServer server([](const std::string&) { return Reply{200, "", Mode::NeverAnswer, {}}; });
    eh::Engine& engine = world_.restart_engine();
    const auto started = std::chrono::steady_clock::now();
    DataTableManager* m = run(engine, server, 0.4f);
    const auto took = std::chrono::steady_clock::now() - started;
    // The lower bound allows 50 ms of slack under the 0.4 s timeout. It also shows that the
    // timeout follows real time: 0.4 s of engine time is only 24 frames, about 48 ms of sleeping.
    EXPECT_GE(took, std::chrono::milliseconds(350));
    // Kept below the loop's bound of about five seconds, so giving up there cannot pass for a
    // timeout.
    EXPECT_LT(took, std::chrono::seconds(4));
    EXPECT_EQ(m->Stage_Source(), DataTableManager::StageSource::Bundled);
    EXPECT_EQ(m->refStage.size(), 3u);
    EXPECT_TRUE(logged("ERROR DOWN STAGE: the request failed (timed out)"));
    expect_address_kept_out_of_logs(server);
}

TEST_F(StageDownload, TheManagerAsksTheInstalledDownloadAndTakesItsAnswer) {
    test_support::FakeStageSheet fake;
    fake.scripts.push_back({{true, sheet({1, 2, 3}, "Fake"), {}}, 3});
    // Takes the place of the web download that SetUp installed, so no request leaves the test.
    StageSheetDownload::Install(&fake);
    eh::Engine& engine = world_.restart_engine();
    DataTableManager* m = run(engine, "https://sheets.example", 7.5f);
    ASSERT_EQ(fake.addresses.size(), 1u);
    EXPECT_EQ(fake.addresses[0], std::string("https://sheets.example") + kSheetPath);
    // 7.5 is exact in binary, so it can be compared for equality after passing through the JSON
    // settings.
    EXPECT_EQ(fake.timeouts[0], 7.5f);
    EXPECT_GE(frames_, 3);
    EXPECT_EQ(m->Stage_Source(), DataTableManager::StageSource::Downloaded);
    EXPECT_EQ(m->refStage[2].STRING_NAME, "Fake_2");
}

// An empty slot must still end the download with an error; otherwise the manager would never
// report it finished and `run` would use up all its turns.
TEST_F(StageDownload, WithNoDownloadInstalledTheBundledStagesStay) {
    StageSheetDownload::Install(nullptr);
    eh::Engine& engine = world_.restart_engine();
    DataTableManager* m = run(engine, "https://sheets.example", 2.0f);
    EXPECT_EQ(m->Stage_Source(), DataTableManager::StageSource::Bundled);
    EXPECT_EQ(m->refStage.keys(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(logged("services: no stage sheet download installed; Fetch does nothing"));
    EXPECT_TRUE(logged("ERROR DOWN STAGE: the request failed (no sheet download is installed)"));
}

TEST_F(StageDownload, ABadSheetAddressOrNoSceneSendsNoRequest) {
    // The last one is sound but the manager sits in no scene, so it cannot run the download.
    for (const nlohmann::json& bad : {nlohmann::json{{"Sheet_Host", "file:///tmp"}},
                                      nlohmann::json{{"URL_GSHEET_STAGE_WAVE", "a/../b"}},
                                      nlohmann::json{{"Stage_Tab_Id", "1&x=2"}}, nlohmann::json::object()}) {
        DataTableManager m;
        std::string error;
        nlohmann::json s = eh::Assets::read_json("scenes/tables.json");
        s.merge_patch({{"Down_By_Server", true}, {"Sheet_Host", "http://127.0.0.1:9"}, {"URL_GSHEET_STAGE_WAVE", "id"},
                       {"Stage_Tab_Id", "0"}});
        // Merged last, so each case spoils one setting and leaves the others sound; the empty
        // object changes nothing.
        s.merge_patch(bad);
        // The bad values are accepted here without an error; they only stop the download once the
        // tables are loaded.
        ASSERT_TRUE(m.Apply_Settings(s, error)) << error;
        ASSERT_TRUE(m.Initialize());
        ASSERT_TRUE(m.Initialize()) << "a second load starts from empty tables";
        // Finished without a single engine step, so nobody waits for a download that was never
        // started.
        EXPECT_TRUE(m.Stage_Download_Finished()) << bad.dump();
        EXPECT_EQ(m.Stage_Source(), DataTableManager::StageSource::Bundled);
        EXPECT_EQ(eh::WebRequests::active(), 0u);
        EXPECT_TRUE(m.url_intostring_Stage_WAVE.empty());
    }
}

}  // namespace
