// The store's background writer: writes in order, the newest of those waiting wins, reads
// see what was given before them, results come on the caller's thread; the checkpoint is
// the writer's, never a write's; and a game killed while it saves restarts on the last write
// it was told was stored, or a newer one.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/prefs.h"
#include "support/temp_dir.h"

namespace eh {
namespace {

using test::TempDir;

// Holds the writer inside a text maker until released, so tests can line writes up behind it.
class Gate {
public:
    void wait() {
        std::unique_lock<std::mutex> l(m_);
        entered_ = true;
        cv_.notify_all();
        cv_.wait(l, [&] { return open_; });
    }
    void wait_entered() {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [&] { return entered_; });
    }
    void open() {
        std::lock_guard<std::mutex> l(m_);
        open_ = true;
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool entered_ = false, open_ = false;
};

TEST(PrefsBackground, WritesLandInOrderAndTheNewestWaitingOneWins) {
    auto store = make_memory_store();
    Prefs::install(store.get());
    Gate gate;
    std::vector<std::string> told;
    auto tell = [&](std::string name) { return [&told, name](bool stored) { told.push_back(name + (stored ? "+" : "-")); }; };
    Prefs::SetStringInBackground("record", [&] { gate.wait(); return std::string("first"); }, tell("first"));
    gate.wait_entered();
    Prefs::SetStringInBackground("record", [] { return std::string("second"); }, tell("second"));
    Prefs::SetStringInBackground("other", [] { return std::string("other"); }, tell("other"));
    Prefs::SetStringInBackground("record", [] { return std::string("third"); }, tell("third"));
    EXPECT_TRUE(Prefs::BackgroundWritesPending());
    // Another entry's read does not wait for the held write.
    Prefs::SetInt("plain", 5);
    EXPECT_EQ(Prefs::GetInt("plain"), 5);
    gate.open();
    // A read of the entry waits for every write of it given before.
    EXPECT_EQ(Prefs::GetString("record"), "third");
    Prefs::WaitForBackgroundWrites();
    EXPECT_FALSE(Prefs::BackgroundWritesPending());
    EXPECT_TRUE(told.empty()) << "results are told only when delivered";
    Prefs::DeliverBackgroundWrites();
    // "second" waited behind "first" and gave way to "third", which took its place in line.
    EXPECT_EQ(told, (std::vector<std::string>{"first+", "third+", "other+"}));
    EXPECT_EQ(store->get_string("other"), "other");
    Prefs::install(nullptr);
}

// A store that refuses every write, as a full disk does.
class Refusing final : public PrefStore {
public:
    bool set_int(std::string_view, int32_t) override { return false; }
    bool set_float(std::string_view, float) override { return false; }
    bool set_string(std::string_view, std::string_view) override { return false; }
    int32_t get_int(std::string_view, int32_t f) const override { return f; }
    float get_float(std::string_view, float f) const override { return f; }
    std::string get_string(std::string_view, std::string_view f) const override { return std::string(f); }
    bool has_key(std::string_view) const override { return false; }
    void delete_key(std::string_view) override {}
    void delete_all() override {}
    bool copy_entry(std::string_view, std::string_view) override { return false; }
    bool same_entry(std::string_view, std::string_view) const override { return false; }
};

TEST(PrefsBackground, ARefusedWriteIsToldAndDeleteAllWaitsForTheWrites) {
    Refusing refusing;
    Prefs::install(&refusing);
    std::vector<bool> told;
    Prefs::SetStringInBackground("record", [] { return std::string("x"); }, [&](bool stored) { told.push_back(stored); });
    Prefs::install(nullptr);  // waits for the writer and ends it
    Prefs::DeliverBackgroundWrites();
    EXPECT_EQ(told, std::vector<bool>{false});

    // Nothing given before a DeleteAll outlives it.
    auto store = make_memory_store();
    Prefs::install(store.get());
    Gate gate;
    Prefs::SetStringInBackground("record", [&] { gate.wait(); return std::string("late"); }, nullptr);
    gate.wait_entered();
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate.open();
    });
    Prefs::DeleteAll();
    opener.join();
    EXPECT_FALSE(store->has_key("record"));
    Prefs::install(nullptr);
}

// A write never folds the journal into the file (two syncs inside a frame): the store only
// says a checkpoint is due, and the writer runs it.
TEST(PrefsBackground, TheJournalIsFoldedByTheWriterNotByAWrite) {
    TempDir dir;
    auto store = open_sqlite_store(dir.file("prefs.db"));
    const std::string big(64 * 1024, 'x');
    for (int i = 0; i < 80 && !store->checkpoint_due(); ++i) store->set_string("big/" + std::to_string(i), big);
    ASSERT_TRUE(store->checkpoint_due()) << "5 MB of writes grew the journal past its limit";
    store->set_int("one more", 1);
    EXPECT_TRUE(store->checkpoint_due()) << "a write ran the checkpoint itself";
    Prefs::install(store.get());
    Prefs::SetStringInBackground("record", [] { return std::string("r"); }, nullptr);
    Prefs::WaitForBackgroundWrites();
    EXPECT_FALSE(store->checkpoint_due());
    Prefs::install(nullptr);
    store.reset();
    auto again = open_sqlite_store(dir.file("prefs.db"));
    EXPECT_EQ(again->get_string("big/0"), big);
    EXPECT_EQ(again->get_string("record"), "r");
}

// A child saves a large record over and over through the writer, as the game does, and
// reports each save it was told was stored; the parent kills it mid-way. The stored record
// is the last one reported or a newer one, never an older or a broken one.
TEST(PrefsBackground, AGameKilledWhileSavingRestartsOnItsLastStoredSaveOrANewerOne) {
    TempDir dir;
    const std::string path = dir.file("prefs.db");
    const int kill_after[] = {10, 60};
    for (int round = 0; round < 2; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const int first = (round + 1) * 1'000'000;  // above every save of the round before
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            try {
                auto store = open_sqlite_store(path);
                Prefs::install(store.get());
                const std::string body(40 * 1024, 'r');
                for (int i = first;; ++i) {
                    Prefs::SetStringInBackground("record", [i, &body] { return std::to_string(i) + ":" + body; },
                                                 [fd = fds[1], i](bool stored) {
                                                     if (stored && write(fd, &i, sizeof i) != static_cast<ssize_t>(sizeof i))
                                                         _exit(3);
                                                 });
                    Prefs::SetInt("frame", i);  // the game's own writes go on meanwhile
                    Prefs::DeliverBackgroundWrites();
                    usleep(200);
                }
            } catch (...) {
                _exit(2);
            }
        }
        close(fds[1]);
        int last = 0, count = 0;
        while (count < kill_after[round]) {
            pollfd p{fds[0], POLLIN, 0};
            if (poll(&p, 1, 20'000) <= 0) break;
            int value = 0;
            if (read(fds[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value)) break;
            last = value;
            ++count;
        }
        kill(child, SIGKILL);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        for (int value = 0; read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value);) last = value;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
        ASSERT_GE(count, kill_after[round]);

        auto store = open_sqlite_store(path);
        const std::string record = store->get_string("record");
        const size_t colon = record.find(':');
        ASSERT_NE(colon, std::string::npos) << "round " << round;
        EXPECT_GE(std::stoi(record.substr(0, colon)), last) << "round " << round;
        EXPECT_EQ(record.size() - colon - 1, 40u * 1024) << "round " << round;
    }
}

}  // namespace
}  // namespace eh
