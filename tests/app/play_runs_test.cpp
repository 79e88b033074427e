// Dungeon runs from the command line: `--play MODE STAGE [--repeat N]` on a data folder of its
// own prints one JSON line per run and saves as the game does; a mode or stage that does not
// exist is exit code 2 with nothing written to the record.
#include <gtest/gtest.h>

#include <future>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/store/prefs.h"
#include "support/executable.h"
#include "support/temp_dir.h"

namespace {

using test_support::RunResult;

RunResult Play(const std::string& dir, const std::string& args) {
    return test_support::run_game("--headless --language English --country us --data-dir " + dir + " " + args);
}

std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(PlayRuns, ARunOnANewDataFolderPrintsItsLineAndTheRecordHoldsWhatItPaid) {
    eh::test::TempDir temp;
    const RunResult r = Play(temp.path(), "--play 1 1 --seed 3");
    ASSERT_EQ(r.code, 0) << r.out;
    const std::vector<nlohmann::json> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 1u) << r.out;
    const nlohmann::json& j = lines[0];
    for (const char* key : {"run", "mode", "stage", "outcome", "seconds", "kills", "gold", "experience", "materials", "items"})
        EXPECT_TRUE(j.contains(key)) << key << " in " << j.dump();
    EXPECT_EQ(j["mode"], 1);
    EXPECT_EQ(j["stage"], 1);
    EXPECT_TRUE(j["outcome"] == "clear" || j["outcome"] == "defeat") << j.dump();
    EXPECT_GT(j["seconds"].get<double>(), 3.0);
    if (j["outcome"] == "clear") {
        // Stage 1 of mode 1 pays at least its 200 gold and 120 experience.
        EXPECT_GE(j["gold"].get<int>(), 200);
        EXPECT_GE(j["experience"].get<int>(), 120);
    } else {
        EXPECT_EQ(j["gold"], 0);
        EXPECT_TRUE(j["items"].empty());
    }
    // The same folder again: the record is loaded, not made anew.
    const RunResult again = Play(temp.path(), "--play 1 1 --seed 3");
    EXPECT_EQ(again.code, 0) << again.out;
    EXPECT_EQ(Lines(again.out).size(), 1u);
}

TEST(PlayRuns, TheSameSeedPlaysTheSameTwentyRuns) {
    eh::test::TempDir a, b;
    // The two games play side by side: nothing is shared but the seed.
    auto other = std::async(std::launch::async, [&] { return Play(b.path(), "--play 1 1 --repeat 20 --seed 42"); });
    const RunResult first = Play(a.path(), "--play 1 1 --repeat 20 --seed 42");
    const RunResult second = other.get();
    ASSERT_EQ(first.code, 0) << first.out;
    ASSERT_EQ(second.code, 0) << second.out;
    const std::vector<nlohmann::json> x = Lines(first.out), y = Lines(second.out);
    ASSERT_EQ(x.size(), 20u);
    EXPECT_EQ(x, y);
    for (size_t i = 0; i < x.size(); ++i) EXPECT_EQ(x[i]["run"], i + 1);
}

TEST(PlayRuns, ARunKilledMidwayLeavesThePlayersAutomaticSettingAsItWas) {
    eh::test::TempDir temp;
    ASSERT_EQ(test_support::run_game("--headless --frames 5 --data-dir " + temp.path()).code, 0);
    {
        auto store = eh::open_sqlite_store(temp.file("prefs.sqlite3"));
        store->set_int("AUTO_MODE", 0);  // the player plays by hand
        store->set_int("auto_on", 1);
    }
    // Killed while its runs play (a thousand would take minutes).
    const RunResult r = test_support::run_game(
        "--headless --language English --country us --data-dir " + temp.path() + " --play 1 1 --repeat 1000",
        "timeout -s KILL 3");
    EXPECT_NE(r.code, 0) << r.out;
    auto store = eh::open_sqlite_store(temp.file("prefs.sqlite3"));
    EXPECT_EQ(store->get_int("auto_on", -1), 1);
    EXPECT_EQ(store->get_int("AUTO_MODE", -1), 0);
}

TEST(PlayRuns, AModeOrStageThatDoesNotExistIsExitCodeTwo) {
    struct Case {
        const char* args;
        int code;
    } cases[] = {
        {"--play 9 1", 2},       // no such mode
        {"--play 0 1", 2},
        {"--play 1 0", 2},       // no such stage
        {"--play 1 100000", 2},
        {"--play 1", 2},         // the command line itself is wrong
        {"--play one 1", 2},
        {"--play 1 1 --repeat 0", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        eh::test::TempDir temp;
        const RunResult r = Play(temp.path(), c.args);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_TRUE(Lines(r.out).empty()) << r.out;
    }
}

}  // namespace
