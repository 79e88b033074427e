// A store the game cannot save to stops the run before play, with exit code 2 and the reason,
// instead of a game that quietly saves nothing; the file is left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/store/encrypted_prefs.h"
#include "platform/store/prefs.h"
#include "support/executable.h"
#include "support/raw_sqlite.h"
#include "support/temp_dir.h"

namespace {

using test_support::run_game;

std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string play(const std::string& data_dir, const std::string& env = {}) {
    auto r = run_game("--headless --frames 30 --language English --country us --data-dir " + data_dir, env);
    EXPECT_EQ(r.code, 2) << r.out;
    EXPECT_EQ(r.out.find("emberhunt: frames="), std::string::npos) << "it played on: " << r.out;
    return r.out;
}

TEST(StoreRefusal, ASecondCopyOnTheSameDataFolderIsRefused) {
    eh::test::TempDir data;
    auto first = eh::open_sqlite_store(data.file("prefs.sqlite3"));  // the copy already running
    const std::string out = play(data.path());
    EXPECT_NE(out.find("emberhunt: the data folder " + data.path() + " is in use by another copy of the game"),
              std::string::npos)
        << out;
    EXPECT_FALSE(first->has_key(EncryptedPrefs::EntryName("gameData"))) << "the second copy wrote a record";
    EXPECT_FALSE(first->has_key("VERSION"));
}

TEST(StoreRefusal, AnotherProgramsDatabaseIsRefusedAndLeftAsItWas) {
    eh::test::TempDir data;
    const std::string file = data.file("prefs.sqlite3");
    ASSERT_EQ(test_support::raw_sql(file, "CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT)"), "");
    ASSERT_EQ(test_support::raw_sql(file, "INSERT INTO notes(body) VALUES('somebody else''s')"), "");
    const std::string before = bytes_of(file);
    const std::string out = play(data.path());
    EXPECT_NE(out.find("is another program's database (it holds notes)"), std::string::npos) << out;
    EXPECT_EQ(bytes_of(file), before);
    EXPECT_FALSE(std::filesystem::exists(file + "-wal"));
}

TEST(StoreRefusal, AReadOnlyStoreIsRefused) {
    eh::test::TempDir data;
    ASSERT_EQ(chmod(data.path().c_str(), 0777), 0);
    const std::string dir = data.file("d");
    ASSERT_EQ(run_game("--headless --frames 30 --data-dir " + dir).code, 0);
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    ASSERT_EQ(chmod((dir + "/prefs.sqlite3").c_str(), 0444), 0);
    const std::string before = bytes_of(dir + "/prefs.sqlite3");
    // Root writes any file: the game then runs as a user without that power.
    std::string env;
    std::string assets;
    std::optional<test_support::AssetCopy> copy;
    if (geteuid() == 0) {
        if (!std::filesystem::exists("/usr/bin/setpriv")) GTEST_SKIP() << "running as root and no setpriv";
        env = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups";
        // The checkout may sit in a folder only root may enter: that user gets the game data
        // from a copy it can read, and the binary must be one it may run.
        if (std::system((env + " /bin/sh -c 'test -x " + std::string(EH_EXECUTABLE) + "'").c_str()) != 0)
            GTEST_SKIP() << "the game binary cannot be run by an unprivileged user here";
        copy.emplace();
        ASSERT_EQ(chmod(std::filesystem::path(copy->root()).parent_path().c_str(), 0755), 0);
        assets = " --assets " + copy->root();
    }
    const std::string out = play(dir + assets, env);
    EXPECT_NE(out.find("emberhunt: the saved game in " + dir + " cannot be written (its file is read-only)"),
              std::string::npos)
        << out;
    EXPECT_EQ(bytes_of(dir + "/prefs.sqlite3"), before);
}

}  // namespace
