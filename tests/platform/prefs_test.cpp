/*
 * Exercises a typed key-value store through its abstract interface and then through the static
 * facade in front of it. One parameterised suite runs the shared rules on a memory store and on an
 * SQLite file store. The file-only cases reopen a path, plant rows through a raw connection, or
 * fork children to test locking, permissions and survival of a kill. Order matters in them: a
 * store must be destroyed before its path can be opened again, so scopes mark where each one
 * closes. The facade keeps a process-wide pointer to the installed store, which its cases set and
 * clear themselves.
 */
#include "platform/store/prefs.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "support/raw_sqlite.h"
#include "support/temp_dir.h"

namespace eh {
namespace {

using namespace std::string_literals;
using test::TempDir;

// The entry name the encrypted save record is stored under: it holds U+0013 and U+0000.
const std::string kRecordKey =
    "\x3E\x40\xEF\xBF\xBD\x4F\x65\x4B\x5D\xEF\xBF\xBD\x13\x54\x49\x00\xEF\xBF\xBD\x53\xEF\xBF\xBD\xEF\xBF\xBD"s;

// None of these values is 7, the default that expect_every_kind passes, so a lost entry cannot
// pass for one that was read back. The same holds for the floats (7.0f) and the texts ("?").
const std::vector<int32_t> kInts{0, 1, -1, 42, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max()};
// These are values that a lossy path would change: negative zero loses its sign when printed
// carelessly, the smallest denormal can flush to zero, and the last NaN has its quiet bit clear,
// which a conversion through double would normally set.
const std::vector<float> kFloats{0.0f,
                                 -0.0f,
                                 0.1f,
                                 -123.456f,
                                 std::numeric_limits<float>::denorm_min(),
                                 std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 std::bit_cast<float>(0x7fc01234u),  // a NaN with a payload
                                 std::bit_cast<float>(0xffa00001u)};
// The s suffix keeps the byte count of the literal; without it the string would end at the NUL and
// hold only "with". The empty text must come back as an entry, not as the default, and the last
// text is 1,048,576 bytes long.
const std::vector<std::string> kTexts{"", "plain", "\xEC\x95\x88\xEB\x85\x95 \xE3\x81\x93\xE3\x82\x93",  // Korean, Japanese
                                      "with\0nul"s, std::string(1 << 20, 'x')};

// The index is part of the key, so key_of("int", 1) is "int/1" and holds 1. Cases below spell such
// keys out, so reordering the value lists changes what they expect.
std::string key_of(const char* kind, size_t i) { return std::string(kind) + "/" + std::to_string(i); }

void write_every_kind(PrefStore& store) {
    for (size_t i = 0; i < kInts.size(); ++i) store.set_int(key_of("int", i), kInts[i]);
    for (size_t i = 0; i < kFloats.size(); ++i) store.set_float(key_of("float", i), kFloats[i]);
    for (size_t i = 0; i < kTexts.size(); ++i) store.set_string(key_of("text", i), kTexts[i]);
}

// Takes the store as const and only reads, so it can check the store that was just written or one
// reopened from the same file.
void expect_every_kind(const PrefStore& store) {
    for (size_t i = 0; i < kInts.size(); ++i) EXPECT_EQ(store.get_int(key_of("int", i), 7), kInts[i]) << i;
    // Floats are compared by bit pattern: with ==, a NaN would never match itself and -0.0f would
    // match 0.0f.
    for (size_t i = 0; i < kFloats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(store.get_float(key_of("float", i), 7.0f)), std::bit_cast<uint32_t>(kFloats[i]))
            << i;
    for (size_t i = 0; i < kTexts.size(); ++i) EXPECT_EQ(store.get_string(key_of("text", i), "?"), kTexts[i]) << i;
}

// Both stores follow the same rules; each case runs on the memory store and on a file store.
struct StoreKind {
    const char* name;
    // Hands ownership of a new store to the caller. The directory is there for stores that need a
    // path; the memory store ignores it.
    std::function<std::unique_ptr<PrefStore>(const TempDir&)> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) { *out << kind.name; }

class StoreRules : public ::testing::TestWithParam<StoreKind> {
protected:
    // Must stay declared before store_: members are built in this order and destroyed in reverse,
    // so the directory exists when the file store opens and the store closes before the directory
    // object goes.
    TempDir dir_;
    std::unique_ptr<PrefStore> store_ = GetParam().open(dir_);
};

TEST_P(StoreRules, EveryValueKindReadsBackExactly) {
    write_every_kind(*store_);
    expect_every_kind(*store_);
}

TEST_P(StoreRules, KeysAreDistinctByEveryByte) {
    // The second key is the record key cut just before its NUL at byte 15, which is what code
    // treating keys as C strings would see. The others differ by a trailing NUL, a byte after a
    // NUL, case, or a trailing space.
    const std::vector<std::string> keys{kRecordKey, kRecordKey.substr(0, 15), "a", "a\0"s, "a\0b"s, "a\0c"s, "A",
                                        "", "\x13"s, "\0"s, "a "};
    // All keys are written before any is read, so if two were treated as one, the later value
    // would show up under the earlier key.
    for (size_t i = 0; i < keys.size(); ++i) store_->set_int(keys[i], static_cast<int32_t>(i + 100));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(store_->has_key(keys[i])) << i;
        EXPECT_EQ(store_->get_int(keys[i], -1), static_cast<int32_t>(i + 100)) << i;
    }
    EXPECT_FALSE(store_->has_key("a\0d"s));
    store_->set_string(kRecordKey, "record");
    EXPECT_EQ(store_->get_string(kRecordKey), "record");
    // Key number 1 still holds 1 + 100 = 101: replacing the full record key with text did not
    // touch its prefix.
    EXPECT_EQ(store_->get_int(kRecordKey.substr(0, 15), -1), 101);
}

TEST_P(StoreRules, AbsentKeyOrOtherTypeReadsTheDefault) {
    EXPECT_EQ(store_->get_int("missing", 5), 5);
    EXPECT_EQ(store_->get_float("missing", 2.5f), 2.5f);
    EXPECT_EQ(store_->get_string("missing", "dflt"), "dflt");
    EXPECT_FALSE(store_->has_key("missing"));

    store_->set_int("i", 3);
    store_->set_float("f", 1.5f);
    // The text is numeric on purpose. A store that let SQLite convert it would return 12 for the
    // number reads below instead of -1.
    store_->set_string("s", "12");
    EXPECT_EQ(store_->get_float("i", -1.0f), -1.0f);
    EXPECT_EQ(store_->get_string("i", "d"), "d");
    EXPECT_EQ(store_->get_int("f", -1), -1);
    EXPECT_EQ(store_->get_string("f", "d"), "d");
    EXPECT_EQ(store_->get_int("s", -1), -1);
    EXPECT_EQ(store_->get_float("s", -1.0f), -1.0f);

    // Writing another type replaces the entry and its type.
    store_->set_string("i", "now text");
    EXPECT_EQ(store_->get_int("i", -1), -1);
    EXPECT_EQ(store_->get_string("i"), "now text");
}

TEST_P(StoreRules, DeleteRemovesOneEntryAndDeleteAllEvery) {
    write_every_kind(*store_);
    store_->set_int(kRecordKey, 9);
    store_->delete_key("int/0");
    // Deleting a key that does not exist must be harmless and leave the other entries alone.
    store_->delete_key("never written");
    EXPECT_FALSE(store_->has_key("int/0"));
    EXPECT_EQ(store_->get_int("int/0", 77), 77);
    EXPECT_EQ(store_->get_int("int/1"), 1);

    store_->delete_all();
    for (const char* key : {"int/1", "float/2", "text/1"}) EXPECT_FALSE(store_->has_key(key)) << key;
    EXPECT_FALSE(store_->has_key(kRecordKey));
    // The store goes on working after it was emptied.
    store_->set_int("after", 1);
    EXPECT_EQ(store_->get_int("after"), 1);
}

TEST_P(StoreRules, AnEntryIsCopiedWithItsKindAndValue) {
    store_->set_int("i", -7);
    // A NaN shows whether same_entry compares stored bits: compared as floats, the copy would
    // differ from its source.
    store_->set_float("f", std::bit_cast<float>(0x7fc01234u));
    store_->set_string("s", "with\0nul"s);
    for (const char* key : {"i", "f", "s"}) {
        const std::string copy = std::string(key) + ".copy";
        ASSERT_TRUE(store_->copy_entry(key, copy)) << key;
        EXPECT_TRUE(store_->same_entry(key, copy)) << key;
    }
    EXPECT_EQ(store_->get_int("i.copy"), -7);
    EXPECT_EQ(std::bit_cast<uint32_t>(store_->get_float("f.copy")), 0x7fc01234u);
    EXPECT_EQ(store_->get_string("s.copy"), "with\0nul"s);
    // A copy over an entry of another kind replaces it; entries that differ in kind or value
    // are not the same.
    ASSERT_TRUE(store_->copy_entry("s", "i.copy"));
    EXPECT_EQ(store_->get_string("i.copy"), "with\0nul"s);
    // Both entries would print as 12, so only their kinds, text and integer, can tell them apart.
    store_->set_string("twelve", "12");
    store_->set_int("12", 12);
    EXPECT_FALSE(store_->same_entry("twelve", "12"));
    EXPECT_FALSE(store_->same_entry("i", "f"));
    // Copying from an absent key reports false and must not create the target.
    EXPECT_FALSE(store_->copy_entry("absent", "x"));
    EXPECT_FALSE(store_->has_key("x"));
    // Two absent entries do not count as equal, even under one key, so a true result also means
    // that the entry exists.
    EXPECT_FALSE(store_->same_entry("absent", "absent"));
}

// The last argument turns the parameter into the test name suffix, as in
// Stores/StoreRules.KeysAreDistinctByEveryByte/file. Suffixes must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreRules,
    ::testing::Values(StoreKind{"memory", [](const TempDir&) { return make_memory_store(); }},
                      StoreKind{"file", [](const TempDir& d) { return open_sqlite_store(d.file("prefs.db")); }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(FileStore, ValuesDeletesAndClearsSurviveReopening) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    {
        // The block ends the life of this store, which releases the file; the next open would be
        // refused while it was still held.
        auto store = open_sqlite_store(path);
        write_every_kind(*store);
        store->set_float(kRecordKey, 0.25f);
        store->set_int("gone", 1);
        store->delete_key("gone");
    }
    {
        auto store = open_sqlite_store(path);
        expect_every_kind(*store);
        EXPECT_EQ(store->get_float(kRecordKey), 0.25f);
        EXPECT_FALSE(store->has_key("gone"));
        // Clearing just before the close checks that the removal itself reaches the file, which
        // the third open then confirms.
        store->delete_all();
    }
    auto store = open_sqlite_store(path);
    EXPECT_FALSE(store->has_key("int/1"));
    EXPECT_FALSE(store->has_key(kRecordKey));
}

TEST(FileStore, UnusableFileIsReportedAndLeftAlone) {
    TempDir dir;
    EXPECT_THROW(open_sqlite_store(dir.file("no such dir/prefs.db")), std::runtime_error);

    // A file that is not a database must not be overwritten: it may be the player's only copy.
    const std::string path = dir.file("prefs.db");
    const std::string garbage = "this is not a database file, but it is somebody's data\n" + std::string(4096, '\x5a');
    // The temporary stream is destroyed at the end of the statement, so the bytes are flushed to
    // the file before the store tries to open it.
    std::ofstream(path, std::ios::binary) << garbage;
    EXPECT_THROW(open_sqlite_store(path), std::runtime_error);
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, garbage);
}

// Entries the typed calls never write (bytes, no value) are copied as they are stored.
TEST(FileStore, EntriesOfEveryStoredKindAreCopiedExactly) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    auto store = open_sqlite_store(path);
    const struct {
        const char* key;
        // Fills two columns at once, kind and then value: "3, x'00ff1000'" stores a blob under
        // kind 3.
        const char* sql_value;
    } kinds[] = {{"blob", "3, x'00ff1000'"}, {"null", "3, NULL"}, {"real", "1, 2.5"}, {"odd", "7, 'seven'"}};
    // The rows go in through a separate connection while the store is open, so the copies below
    // work only if the store reads the file rather than what it wrote itself. An empty result from
    // raw_sql is taken as success.
    for (const auto& k : kinds)
        ASSERT_EQ(test_support::raw_sql(path, "INSERT INTO prefs(key, kind, value) VALUES(?1, " + std::string(k.sql_value) + ")",
                                        k.key),
                  "");
    for (const auto& k : kinds) {
        const std::string copy = std::string(k.key) + ".copy";
        ASSERT_TRUE(store->copy_entry(k.key, copy)) << k.key;
        EXPECT_TRUE(store->same_entry(k.key, copy)) << k.key;
        // Compares the rows as SQLite sees them, so the check does not depend on same_entry, which
        // is itself under test.
        EXPECT_EQ(test_support::raw_entry(path, copy), test_support::raw_entry(path, k.key)) << k.key;
        // The "odd" row does hold text, but under kind 7, so a text read must look at the kind and
        // not only at the column type.
        EXPECT_EQ(store->get_string(k.key, "?"), "?") << "no text read gives " << k.key << " back";
    }
    EXPECT_EQ(test_support::raw_entry(path, "blob.copy"), "3|blob|X'00FF1000'");
    // Both rows have kind 3, so only the value tells them apart.
    EXPECT_FALSE(store->same_entry("blob", "null"));
}

// One process, one open store: a second open of the same file (another copy of the game) is
// refused while the first holds it, in this process and in another, and allowed after.
TEST(FileStore, AFileIsOpenInOneStoreAtATime) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    // Returns the refusal kind as an int, or -1 if the open succeeded. A store opened here is
    // destroyed within the same statement, so a successful try does not keep the file held.
    auto kind_of_refusal = [&]() -> int {
        try {
            open_sqlite_store(path);
        } catch (const StoreError& e) {
            return static_cast<int>(e.kind());
        }
        return -1;
    };
    {
        auto first = open_sqlite_store(path);
        first->set_int("mine", 1);
        EXPECT_EQ(kind_of_refusal(), static_cast<int>(StoreError::Kind::InUse));
        pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child leaves through _exit, which runs no destructors: it must neither close the
        // inherited store nor clean up the directory that the parent is still using. Its exit code
        // 0 means that it was refused as in use.
        if (child == 0) _exit(kind_of_refusal() == static_cast<int>(StoreError::Kind::InUse) ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process opened it too";
        // The refused attempts must leave the holder working.
        EXPECT_EQ(first->get_int("mine"), 1);
    }
    auto again = open_sqlite_store(path);
    EXPECT_EQ(again->get_int("mine"), 1);
}

// Another program's database is recognised by its tables and refused before anything in it
// changes: not its bytes, not its journal mode.
TEST(FileStore, AnotherProgramsDatabaseIsRefusedUntouched) {
    const char* schemas[] = {
        "CREATE TABLE accounts(id INTEGER PRIMARY KEY, name TEXT)",
        "CREATE TABLE prefs(name TEXT PRIMARY KEY, setting TEXT)",  // a table of our name, not ours
    };
    for (const char* schema : schemas) {
        TempDir dir;
        const std::string path = dir.file("prefs.db");
        ASSERT_EQ(test_support::raw_sql(path, schema), "");
        // The snapshot is taken after the schema is written and before the store touches the file,
        // so any difference later comes from the open attempt.
        std::ifstream in(path, std::ios::binary);
        const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        try {
            open_sqlite_store(path);
            // Records the failure without leaving the test, so the byte comparison below still
            // runs for this schema.
            ADD_FAILURE() << "opened " << schema;
        } catch (const StoreError& e) {
            EXPECT_EQ(e.kind(), StoreError::Kind::NotOurs) << e.what();
            EXPECT_NE(std::string(e.what()).find("another program's database"), std::string::npos) << e.what();
        }
        std::ifstream again(path, std::ios::binary);
        const std::string after((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
        EXPECT_EQ(after, before) << schema;
        // Switching a database to write-ahead logging and using it creates a file with this
        // suffix, so its absence supports the unchanged journal mode.
        EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << schema;
    }
}

// A store file that cannot be written is refused at once instead of dropping every save. As
// root every file is writable, so the open is tried by a child that gave up root.
TEST(FileStore, AReadOnlyFileIsRefused) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    // The temporary store is closed at the end of the statement, leaving a valid store file. The
    // later refusal can then be put down to its permissions and not to its content.
    open_sqlite_store(path)->set_int("saved", 1);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    // The directory is opened to everyone so that the child, under another user, can still reach
    // the file and create files beside it; only the file itself is unwritable.
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group has to go first, because a process that has given up user root may no longer
        // change its group. A run that is not root skips both calls, as mode 0444 already stops
        // the owner from writing.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        try {
            open_sqlite_store(path);
        } catch (const StoreError& e) {
            _exit(e.kind() == StoreError::Kind::ReadOnly ? 0 : 3);
        }
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: could not give up root, 3: refused for another reason";
}

// A child writes entry i, then reports i on a pipe once the calls have returned; the parent
// kills it with SIGKILL in the middle of its writing. Everything reported must be in the file.
TEST(FileStore, KilledWriterLosesNothingItReported) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    int next = 0;
    // Each round waits for this many reports and then for the matching delay in microseconds, so
    // the kills land at different points of the writing.
    const int kill_after[] = {25, 160, 700};
    const int delay_us[] = {0, 300, 1500};
    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int first = next;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            try {
                // The child opens its own store after the fork, and the parent opens none until
                // the child is dead, so no SQLite connection is shared across processes.
                auto store = open_sqlite_store(path);
                for (int i = first;; ++i) {
                    store->set_int("int/" + std::to_string(i), i);
                    store->set_string("text/" + std::to_string(i), "value " + std::to_string(i));
                    store->set_int("last", i);
                    // The report comes after all three writes have returned, which is what makes
                    // it a promise. An int is far below PIPE_BUF, so the write is atomic and the
                    // parent never sees half a number.
                    if (write(fds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
                }
            } catch (...) {
                _exit(2);
            }
        }
        // With the parent's copy of the write end closed, a dead child gives end of file at once;
        // otherwise the parent would sit out the full poll timeout.
        close(fds[1]);
        // Whatever fails below, the writer does not outlive the test.
        struct Reaper {
            pid_t pid;
            int status = 0;
            bool reaped = false;
            void kill_and_wait() {
                // Runs once from the test body and again from the destructor. A second kill could
                // hit a process that had since been given the same id.
                if (reaped) return;
                kill(pid, SIGKILL);
                while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
                reaped = true;
            }
            ~Reaper() { kill_and_wait(); }
        } reaper{child};
        std::vector<int> reported;
        // False means a timeout, an error or end of file. When the writer is gone and the pipe is
        // empty, poll still returns, but read gives 0 bytes, so the size check ends the loop.
        auto read_report = [&](int timeout_ms) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, timeout_ms) <= 0) return false;
            int value = 0;
            if (read(fds[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) return false;
            reported.push_back(value);
            return true;
        };
        while (static_cast<int>(reported.size()) < kill_after[round])
            if (!read_report(20'000)) break;
        if (delay_us[round] > 0) usleep(delay_us[round]);
        reaper.kill_and_wait();
        const int status = reaper.status;
        // Reports still in the pipe were made before the kill and count too.
        while (read_report(0)) {
        }
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself: " << status;
        ASSERT_GE(static_cast<int>(reported.size()), kill_after[round]);

        auto store = open_sqlite_store(path);
        for (int i : reported) {
            ASSERT_EQ(store->get_int("int/" + std::to_string(i), -1), i) << "round " << round;
            ASSERT_EQ(store->get_string("text/" + std::to_string(i)), "value " + std::to_string(i)) << "round " << round;
        }
        // The kill can fall between storing "last" and sending the report: with 40 reported, the
        // file may already say 41.
        EXPECT_GE(store->get_int("last", -1), reported.back());
        store->set_int("reopened", round);
        EXPECT_EQ(store->get_int("reopened", -1), round);
        // Leaves a gap beyond entries that were written but not reported. After a last report of
        // 40 the next round starts at 1040, so leftovers of this round cannot satisfy its checks.
        next = reported.back() + 1000;
    }
}

TEST(PrefsFacade, CallsTheInstalledStore) {
    auto store = make_memory_store();
    Prefs::install(store.get());
    EXPECT_EQ(Prefs::store(), store.get());
    Prefs::SetInt("GAME_MODE", 3);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString(kRecordKey, "record");
    EXPECT_EQ(store->get_int("GAME_MODE"), 3);
    EXPECT_EQ(Prefs::GetInt("GAME_MODE"), 3);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString(kRecordKey), "record");
    // The entry is a float, so the integer read gives the passed default through the facade too.
    EXPECT_EQ(Prefs::GetInt("volume", 8), 8);
    EXPECT_TRUE(Prefs::HasKey("GAME_MODE"));
    Prefs::DeleteKey("GAME_MODE");
    EXPECT_FALSE(Prefs::HasKey("GAME_MODE"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store->has_key(kRecordKey));
    // The facade was given a raw pointer and the local unique_ptr owns the store, so the pointer
    // must be cleared before the store is destroyed.
    Prefs::install(nullptr);
}

TEST(PrefsFacade, WithoutAStoreReadsDefaultsAndLogsOnce) {
    Prefs::install(nullptr);
    // The error counter may already hold entries from earlier tests, so only the difference
    // counts: the seven facade calls below may add exactly one.
    const int errors_before = log::count(log::Level::Error);
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a", 4), 4);
    EXPECT_EQ(Prefs::GetFloat("a", 1.25f), 1.25f);
    EXPECT_EQ(Prefs::GetString("a", "d"), "d");
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::DeleteKey("a");
    Prefs::DeleteAll();
    EXPECT_EQ(log::count(log::Level::Error), errors_before + 1);
}

}  // namespace
}  // namespace eh
