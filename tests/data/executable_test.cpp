// The game's executable on a fresh data directory: a record is created, stored encrypted in
// a form the OpenSSL command-line tool decrypts, loaded on the next run, and an unreadable
// record is kept aside rather than lost.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "data/store/cipher.h"
#include "data/store/encrypted_prefs.h"
#include "data/store/store_settings.h"
#include "platform/store/prefs.h"
#include "support/executable.h"
#include "support/temp_dir.h"

namespace {

// Runs the command through the shell and returns what it wrote to standard output. The exit status
// is dropped and a pipe that can't be opened also gives an empty string, so callers judge success
// by the text alone.
std::string RunCommand(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

// Plays 60 headless frames on the directory and cuts the output at the last "emberhunt: frames=",
// so earlier log text can't satisfy a search. Without that line the whole output is returned.
std::string Summary(const std::string& data_dir) {
    const std::string out = test_support::run_game("--headless --frames 60 --data-dir " + data_dir).out;
    size_t at = out.rfind("emberhunt: frames=");
    return at == std::string::npos ? out : out.substr(at);
}

std::string Hex(const cipher::Digest& d) {
    std::string s;
    // Two digits and the closing zero. The padding matters: byte 10 must become "0a", or the key
    // would come out short.
    char b[3];
    for (uint8_t v : d) {
        std::snprintf(b, sizeof b, "%02x", v);
        s += b;
    }
    return s;
}

TEST(Executable, CreatesThenLoadsTheRecordAndKeepsAnUnreadableOneAside) {
    eh::test::TempDir dir;
    const std::string db = dir.file("prefs.sqlite3");
    EXPECT_NE(Summary(dir.path()).find(" record=created"), std::string::npos);

    std::string stored;
    {
        // The block drops this handle before the game next opens the same database.
        auto store = eh::open_sqlite_store(db);
        stored = store->get_string(EncryptedPrefs::EntryName("gameData"));
    }
    ASSERT_FALSE(stored.empty());
    // Skipping returns from the test at once, so the later runs are not made either where the tool
    // is absent.
    if (RunCommand("openssl version 2>/dev/null").empty()) GTEST_SKIP() << "no openssl command-line tool";
    {
        // The tool decrypts the stored text with nothing but the key derived from the phrase.
        eh::test::TempDir work;
        FILE* f = std::fopen(work.file("record.b64").c_str(), "w");
        std::fwrite(stored.data(), 1, stored.size(), f);
        std::fclose(f);
        std::string key = Hex(cipher::md5(StoreSettings::Load().pass_phrase));
        // Two-key triple DES takes 16 bytes, which is exactly an MD5 digest: 32 hex digits. ECB
        // needs no IV, and -A reads the base64 as one line.
        std::string json = RunCommand("openssl enc -d -des-ede-ecb -a -A -K " + key + " -in " + work.file("record.b64") + " 2>/dev/null");
        // With exceptions off, bad text gives a discarded value that fails the assertion below
        // instead of throwing. The ordered type keeps the written order, which begin() relies on.
        auto parsed = nlohmann::ordered_json::parse(json, nullptr, false);
        ASSERT_TRUE(parsed.is_object());
        EXPECT_EQ(parsed.begin().key(), "UserID");
        EXPECT_EQ(parsed["Have_Sword"][1], 5);
    }

    EXPECT_NE(Summary(dir.path()).find(" record=loaded"), std::string::npos);

    const std::string garbage = "this is not a saved game";
    {
        auto store = eh::open_sqlite_store(db);
        store->set_string(EncryptedPrefs::EntryName("gameData"), garbage);
    }
    EXPECT_NE(Summary(dir.path()).find(" record=unreadable"), std::string::npos);
    auto store = eh::open_sqlite_store(db);
    EXPECT_EQ(store->get_string(StoreSettings::Load().unreadable_record_prefix + "1"), garbage);
    EXPECT_NE(store->get_string(EncryptedPrefs::EntryName("gameData")), garbage);
}

}  // namespace
