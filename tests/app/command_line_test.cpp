// The executable's command line and its headless run, driven as a player's shell would.
#include <gtest/gtest.h>
#include <sstream>
#include <algorithm>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/asset_dir.h"
#include "app/options.h"
#include "support/executable.h"

namespace {

using test_support::RunResult;
// The game binary after an environment prefix such as "env -u DISPLAY".
RunResult run_env(const std::string& env, const std::string& args) { return test_support::run_game(args, env); }
// The arguments are one string split as a shell would split it, and the game inherits this
// process's environment, so a variable set here with setenv reaches it. Use run_env when a
// variable must be absent.
RunResult run(const std::string& args) { return test_support::run_game(args); }

// mkdtemp overwrites the six X's in place, so the template has to be a writable local array and
// not a string literal. The result is a copy that outlives the array, or "" when no folder could
// be made. The caller owns the folder: the tests that use it check with EXPECT, not ASSERT, so
// that a failed check still reaches their remove_all.
std::string fresh_dir() {
    char tmpl[] = "/tmp/emberhunt-cli-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return d ? d : "";
}

// Calls the parser in this process, so no game is started and the typed results can be compared
// directly: frames as a number, the seed as an unsigned one.
TEST(CommandLine, ParsesEveryOption) {
    auto r = emberhunt::parse_options({"--headless", "--frames", "60", "--scene", "GAME_Lobby", "--data-dir", "/d",
                                       "--seed", "42", "--language", "Korean", "--country", "kr"});
    // An ASSERT, since the fields say nothing useful once the parser has reported an error.
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 60);
    EXPECT_EQ(r.options.scene, "GAME_Lobby");
    EXPECT_EQ(r.options.data_dir, "/d");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.language, "Korean");
    EXPECT_EQ(r.options.country, "kr");
    EXPECT_EQ(emberhunt::parse_options({"--assets", "/a"}).options.assets_dir, "/a");
}

TEST(CommandLine, RejectsWhatItDoesNotKnow) {
    // The first element spells out its type because the braced lists after it have none to deduce.
    // Between them the cases cover an unknown option, a missing value, text where a number
    // belongs, a negative and a zero count, empty values, and --repeat without --play.
    for (auto args : {std::vector<std::string>{"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"},
                      {"--frames", "0"}, {"--seed", "x"}, {"--data-dir", ""}, {"--assets", ""}, {"--scene", ""},
                      {"--repeat", "3"}, {"--headless", "--frames", "10", "--repeat", "2"}}) {
        // For a one-word case args[0] and args.back() are the same word, so the failure message
        // shows it twice.
        EXPECT_NE(emberhunt::parse_options(args).error, "") << args[0] << " '" << args.back() << "'";
    }
}

TEST(CommandLine, AnEmptyDataFolderOrNoFramesIsAWrongCommandLine) {
    // Not the per-user folder, and not one frame: exit 2 and the usage.
    eh::test::TempDir temp;
    // The quotes make the shell pass an empty argument; without them the option would have no
    // value at all, which is a different error.
    RunResult empty_dir = run("--headless --frames 1 --data-dir ''");
    EXPECT_EQ(empty_dir.code, 2) << empty_dir.out;
    EXPECT_NE(empty_dir.out.find("emberhunt: --data-dir needs a folder"), std::string::npos) << empty_dir.out;
    EXPECT_NE(empty_dir.out.find("usage:"), std::string::npos) << empty_dir.out;
    // The data folder is a good one here, so the frame count is the one thing wrong with the line.
    RunResult no_frames = run("--headless --frames 0 --data-dir " + temp.path());
    EXPECT_EQ(no_frames.code, 2) << no_frames.out;
    EXPECT_NE(no_frames.out.find("emberhunt: --frames needs a whole number of frames from 1, got '0'"), std::string::npos)
        << no_frames.out;
    // The summary line of a finished run must be absent. The refusal itself begins "emberhunt:
    // --frames", so this search does not hit it by mistake.
    EXPECT_EQ(no_frames.out.find("emberhunt: frames="), std::string::npos) << no_frames.out;
}

// The log is for the developers who read it: in English whatever language the player picked.
TEST(CommandLine, TheLogIsInEnglishInEveryLanguage) {
    // Three languages whose scripts lie outside ASCII: in UTF-8 a translated word in a log line
    // would carry bytes with the top bit set, which is what the check below looks for.
    for (const char* language : {"Korean", "Japanese", "Russian"}) {
        SCOPED_TRACE(language);
        // One folder for both scenes of a language, so the lobby run starts from what the logo run
        // stored.
        eh::test::TempDir temp;
        for (const char* scene : {"0_Logo", "GAME_Lobby"}) {
            RunResult r = run(std::string("--headless --verbose --frames 400 --scene ") + scene + " --language " +
                              language + " --country kr --data-dir " + temp.path());
            ASSERT_EQ(r.code, 0) << r.out;
            std::istringstream in(r.out);
            // Log lines are those that begin with "["; other output is passed over.
            for (std::string line; std::getline(in, line);)
                if (line.rfind("[", 0) == 0)
                    EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) { return (c & 0x80) == 0; })) << line;
        }
    }
}

TEST(CommandLine, BadOptionOrSceneExitsWithCode2) {
    eh::test::TempDir temp;
    const std::string dir = temp.path();
    // Several refusals share exit code 2, so the message has to tell this one apart from the
    // unknown scene below.
    RunResult bad = run("--headless --frobnicate");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find("unknown option"), std::string::npos);
    RunResult scene = run("--headless --frames 1 --scene NoSuchScene --data-dir " + dir);
    EXPECT_EQ(scene.code, 2);
    EXPECT_NE(scene.out.find("unknown scene"), std::string::npos);
}

TEST(CommandLine, HeadlessRunWalksTheSceneChainAndSummarises) {
    eh::test::TempDir temp;
    const std::string dir = temp.path();
    // Without --scene the run begins at the game's own first scene. The check below pins the frame
    // count to the 600 asked for but leaves the last scene open.
    RunResult r = run("--headless --frames 600 --seed 1 --language English --country us --data-dir " + dir);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("emberhunt: frames=600 scene="), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.sqlite3"));
}

// Neither --headless nor --frames is given, so both the fallback and its limit must come from the
// game. At 60 frames a second, 3600 frames are one minute of play.
TEST(CommandLine, WithoutADisplayAWindowedRunPlaysHeadlessForItsBoundedTimeAndSaysSo) {
    std::string dir = fresh_dir();
    // No display of any kind, and no video driver asked for by name.
    RunResult r = run_env("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                          "--seed 1 --language English --country us --data-dir " + dir);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("no display could be opened: playing headless for 3600 frames"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("emberhunt: frames=3600 scene="), std::string::npos) << r.out;
    std::filesystem::remove_all(dir);
}

TEST(Play, WithoutADisplayThePlayScriptPlaysOneDungeonRunAndPrintsItsLineNotTheDevelopersLog) {
    eh::test::TempDir temp;
    // The script is found relative to the source assets, one folder up and then into scripts.
    const std::string script = std::string(EH_SOURCE_ASSET_DIR) + "/../scripts/play.sh";
    // The data folder reaches the script through EMBERHUNT_DATA_DIR and the executable as its
    // first argument. The closing 2>&1 folds the error stream into the pipe, so the searches below
    // see both streams.
    const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY EMBERHUNT_DATA_DIR=" + temp.path() + " bash " + script +
                            " " + EH_EXECUTABLE + " --language English --country us 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    // pclose returns a wait status, not the bare exit code: 0 still means a normal exit with 0,
    // but an exit with 2 would show as 512 in the failure message.
    r.code = pclose(p);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("playing one dungeon run headless (mode 1, stage 1)\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("{\"run\":1,\"mode\":1,\"stage\":1,\"outcome\":"), std::string::npos) << r.out;
    for (const char* developers : {"[info]", "COUNTRY NAME", "assets in"}) {
        EXPECT_EQ(r.out.find(developers), std::string::npos) << developers << " in\n" << r.out;
    }
}

TEST(CommandLine, TheRecordIsCreatedThenLoaded) {
    eh::test::TempDir temp;
    const std::string dir = temp.path();
    // The order matters: the first run makes the record in an empty folder, and the second finds
    // it there.
    EXPECT_NE(run("--headless --frames 60 --data-dir " + dir).out.find("record=created"), std::string::npos);
    EXPECT_NE(run("--headless --frames 60 --data-dir " + dir).out.find("record=loaded"), std::string::npos);
}

TEST(CommandLine, TheConsentRoadDependsOnLanguageAndCountry) {
    struct Case {
        const char* language;
        const char* country;
        const char* ends_in;
    };
    // In 600 frames the English run gets to the lobby, while the other two are still at the
    // consent scene when their frames run out.
    for (Case c : {Case{"Korean", "kr", "scene=1_Check_GDPR"}, Case{"French", "fr", "scene=1_Check_GDPR"},
                   Case{"English", "us", "scene=GAME_Lobby"}}) {
        // A folder for each case, so that no run starts from a choice or record another one
        // stored.
        eh::test::TempDir temp;
        const std::string dir = temp.path();
        RunResult r = run(std::string("--headless --frames 600 --language ") + c.language + " --country " + c.country +
                          " --data-dir " + dir);
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find(c.ends_in), std::string::npos) << c.language << " " << c.country << ": " << r.out;
    }
}

TEST(CommandLine, AScreenshotOfTheConsentStepIsWritten) {
    eh::test::TempDir temp;
    const std::string dir = temp.path();
    std::string shot = dir + "/consent.png";
    // Korean with kr is a pair that stops at the consent scene, as the test above shows, so that
    // is the screen in the picture.
    RunResult r = run("--screenshot " + shot + " --frames 200 --language Korean --country kr --data-dir " + dir);
    EXPECT_EQ(r.code, 0) << r.out;
    // An ASSERT, because file_size throws when the file is missing.
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 4000u);  // a real frame, not an empty image
}

TEST(CommandLine, RefusesThePerUserDirectoryUnderTest) {
    // ctest sets EH_NO_USER_DATA: a run without --data-dir must not touch the player's data.
    setenv("EH_NO_USER_DATA", "1", 1);
    // The variable set above passes to the game with the environment, so leaving out --data-dir is
    // what makes this run fail.
    RunResult r = run("--headless --frames 1");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("--data-dir"), std::string::npos);
}

// The places an executable looks for its assets, in order, over a made-up install.
TEST(Assets, TheGivenFolderThenBesideTheExecutableThenTheInstalledFolderThenTheSource) {
    namespace fs = std::filesystem;
    const fs::path root = fresh_dir();
    const std::string bin = (root / "prefix/bin").string();
    const std::string beside = (root / "prefix/bin/assets").string();
    const std::string installed = (root / "prefix/share/emberhunt/assets").string();
    const std::string source = (root / "src/assets").string();
    const std::string given = (root / "mine").string();
    // present lists the folders made on disk, given and source go into the lookup, and found is
    // the folder expected back, "" for none.
    struct Case {
        std::vector<std::string> present;
        std::string given;
        std::string source;
        std::string found;
    } cases[] = {
        {{given, beside, installed, source}, given, source, given},
        {{beside, installed, source}, given, source, ""},  // a given folder is the only place looked
        {{beside, installed, source}, "", source, beside},
        {{installed, source}, "", source, installed},
        {{source}, "", source, source},
        {{}, "", source, ""},
        {{installed}, "", "", installed},
    };
    for (const Case& c : cases) {
        // The three places are cleared first, so folders made for an earlier case cannot be found
        // by a later one.
        fs::remove_all(root / "prefix");
        fs::remove_all(root / "src");
        fs::remove_all(given);
        // bin is made even when no assets are present, because the installed folder is looked up
        // relative to it: prefix/bin with ../share/emberhunt/assets is
        // prefix/share/emberhunt/assets.
        fs::create_directories(bin);
        for (const std::string& dir : c.present) fs::create_directories(dir);
        const emberhunt::AssetLookup r = emberhunt::find_assets({c.given, bin, "../share/emberhunt/assets", c.source});
        EXPECT_EQ(r.dir, c.found) << "given '" << c.given << "', " << c.present.size() << " folders present";
        // A given folder must also be the single entry in the list of places looked, whether or
        // not it was there.
        if (!c.given.empty()) {
            EXPECT_EQ(r.looked, std::vector<std::string>{c.given});
        }
    }
    fs::remove_all(root);
}

TEST(Assets, AGivenFolderThatIsNoneIsAWrongCommandLine) {
    std::string dir = fresh_dir();
    RunResult r = run("--headless --frames 1 --assets " + dir + "/nowhere --data-dir " + dir + "/data");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("--assets " + dir + "/nowhere names no folder: it does not exist"), std::string::npos) << r.out;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next run meets it.
    std::ofstream(dir + "/file") << "not a folder";
    r = run("--headless --frames 1 --assets " + dir + "/file --data-dir " + dir + "/data");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("--assets " + dir + "/file is not a folder"), std::string::npos) << r.out;
    // Holds for both runs above: the assets folder is checked before the data folder is made.
    EXPECT_FALSE(std::filesystem::exists(dir + "/data")) << "nothing is made for a run that cannot start";
    std::filesystem::remove_all(dir);
}

// A copy of the assets whose caps promise one helmet more than the table holds: the rules
// object reports it at start-up and the executable ends with code 3 and the reason.
TEST(Assets, CapsTheTablesDoNotMatchEndStartUpWithCode3) {
    namespace fs = std::filesystem;
    const std::string dir = fresh_dir();
    const fs::path assets = fs::path(dir) / "assets";
    // Works on a copy, so the shipped tables stay as they are.
    fs::copy(EH_SOURCE_ASSET_DIR, assets, fs::copy_options::recursive);
    nlohmann::json caps = nlohmann::json::parse(std::ifstream(assets / "tables/caps.json"));
    // Raises the fourth entry by one. The message below expects 37, so the shipped cap is 36.
    caps["MAX_INDEX_EQ"][3] = caps["MAX_INDEX_EQ"][3].get<int>() + 1;
    // Written and closed within this statement; a named stream still open during the run could
    // leave the file half written.
    std::ofstream(assets / "tables/caps.json") << caps.dump();

    RunResult r = run("--headless --frames 60 --verbose --assets " + assets.string() + " --data-dir " + dir + "/data");
    EXPECT_EQ(r.code, 3) << r.out;
    // Shows that the game read the edited copy and not the shipped folder.
    EXPECT_NE(r.out.find("emberhunt: assets in " + assets.string()), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("emberhunt: the caps do not match the tables: MAX_INDEX_EQ[3] = 37"), std::string::npos) << r.out;
    fs::remove_all(dir);
}

}  // namespace
