// The executable's command line and its headless run, driven as a player's shell would.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/options.h"

namespace {

struct RunResult {
    int code = -1;
    std::string out;
};

// Runs the game binary with the given arguments; stdout and stderr together.
RunResult run(const std::string& args) {
    std::string cmd = std::string(EH_EXECUTABLE) + " " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string fresh_dir() {
    char tmpl[] = "/tmp/emberhunt-cli-XXXXXX";
    const char* d = mkdtemp(tmpl);
    return d ? d : "";
}

TEST(CommandLine, ParsesEveryOption) {
    auto r = emberhunt::parse_options({"--headless", "--frames", "60", "--scene", "GAME_Lobby", "--data-dir", "/d",
                                       "--seed", "42", "--language", "Korean", "--country", "kr"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 60);
    EXPECT_EQ(r.options.scene, "GAME_Lobby");
    EXPECT_EQ(r.options.data_dir, "/d");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.language, "Korean");
    EXPECT_EQ(r.options.country, "kr");
}

TEST(CommandLine, RejectsWhatItDoesNotKnow) {
    for (auto args : {std::vector<std::string>{"--bogus"}, {"--frames"}, {"--frames", "ten"}, {"--frames", "-3"},
                      {"--seed", "x"}}) {
        EXPECT_NE(emberhunt::parse_options(args).error, "") << args[0];
    }
}

TEST(CommandLine, BadOptionOrSceneExitsWithCode2) {
    std::string dir = fresh_dir();
    RunResult bad = run("--headless --frobnicate");
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.out.find("unknown option"), std::string::npos);
    RunResult scene = run("--headless --frames 1 --scene NoSuchScene --data-dir " + dir);
    EXPECT_EQ(scene.code, 2);
    EXPECT_NE(scene.out.find("unknown scene"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, HeadlessRunWalksTheSceneChainAndSummarises) {
    std::string dir = fresh_dir();
    RunResult r = run("--headless --frames 600 --seed 1 --language English --country us --data-dir " + dir);
    EXPECT_EQ(r.code, 0) << r.out;
    EXPECT_NE(r.out.find("emberhunt: frames=600 scene="), std::string::npos) << r.out;
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.sqlite3"));
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, TheRecordIsCreatedThenLoaded) {
    std::string dir = fresh_dir();
    EXPECT_NE(run("--headless --frames 60 --data-dir " + dir).out.find("record=created"), std::string::npos);
    EXPECT_NE(run("--headless --frames 60 --data-dir " + dir).out.find("record=loaded"), std::string::npos);
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, TheConsentRoadDependsOnLanguageAndCountry) {
    struct Case {
        const char* language;
        const char* country;
        const char* ends_in;
    };
    for (Case c : {Case{"Korean", "kr", "scene=1_Check_GDPR"}, Case{"French", "fr", "scene=1_Check_GDPR"},
                   Case{"English", "us", "scene=GAME_Lobby"}}) {
        std::string dir = fresh_dir();
        RunResult r = run(std::string("--headless --frames 600 --language ") + c.language + " --country " + c.country +
                          " --data-dir " + dir);
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_NE(r.out.find(c.ends_in), std::string::npos) << c.language << " " << c.country << ": " << r.out;
        std::filesystem::remove_all(dir);
    }
}

TEST(CommandLine, AScreenshotOfTheConsentStepIsWritten) {
    std::string dir = fresh_dir();
    std::string shot = dir + "/consent.png";
    RunResult r = run("--screenshot " + shot + " --frames 200 --language Korean --country kr --data-dir " + dir);
    EXPECT_EQ(r.code, 0) << r.out;
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 4000u);  // a real frame, not an empty image
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, RefusesThePerUserDirectoryUnderTest) {
    // ctest sets EH_NO_USER_DATA: a run without --data-dir must not touch the player's data.
    setenv("EH_NO_USER_DATA", "1", 1);
    RunResult r = run("--headless --frames 1");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("--data-dir"), std::string::npos);
}

}  // namespace
