// The static facade over the installed preference store. Without a store every read gives the
// caller's default and every write is dropped; the first such call logs one error.
//
// Threads: the game's thread calls the facade; the background writer's thread makes texts and
// writes them. Every call into the store, from either thread, holds `g_store_mutex`; the
// writer's queue has a mutex of its own, never held while the store is called or a text made.
// The checkpoint runs on the writer thread without the store mutex: the store allows that
// (PrefStore::checkpoint), and it stays installed meanwhile, since installing waits for the
// writer first.
#include "platform/store/prefs.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/log.h"

namespace eh {

namespace {

PrefStore* g_store = nullptr;
bool g_reported_missing = false;
std::mutex g_store_mutex;

class Writer {
public:
    ~Writer() { stop(); }

    // An empty key with no text maker is a checkpoint alone.
    void post(std::string key, std::function<std::string()> make, std::function<void(bool)> done) {
        {
            std::lock_guard<std::mutex> l(m_);
            if (!thread_.joinable()) {
                stopping_ = false;
                thread_ = std::thread([this] { run(); });
            }
            bool replaced = false;
            for (Job& j : waiting_)
                if (j.key == key && static_cast<bool>(j.make) == static_cast<bool>(make)) {
                    j.make = std::move(make);
                    j.done = std::move(done);
                    replaced = true;
                    break;
                }
            if (!replaced) waiting_.push_back({std::move(key), std::move(make), std::move(done)});
        }
        cv_.notify_all();
    }

    void post_checkpoint() {
        {
            std::lock_guard<std::mutex> l(m_);
            for (const Job& j : waiting_)
                if (!j.make) return;
        }
        post({}, nullptr, nullptr);
    }

    // Until no write of `key` waits or runs.
    void settle(std::string_view key) {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [&] {
            if (busy_ && running_key_ == key) return false;
            for (const Job& j : waiting_)
                if (j.make && j.key == key) return false;
            return true;
        });
    }

    void settle_all() {
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [&] { return waiting_.empty() && !busy_; });
    }

    bool pending() {
        std::lock_guard<std::mutex> l(m_);
        return busy_ || !waiting_.empty();
    }

    void deliver() {
        std::deque<std::pair<std::function<void(bool)>, bool>> finished;
        {
            std::lock_guard<std::mutex> l(m_);
            finished.swap(finished_);
        }
        for (auto& [done, stored] : finished) done(stored);
    }

    // After the last write: the thread ends and is joined.
    void stop() {
        {
            std::lock_guard<std::mutex> l(m_);
            if (!thread_.joinable()) return;
            stopping_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }

private:
    struct Job {
        std::string key;
        std::function<std::string()> make;
        std::function<void(bool)> done;
    };

    void run() {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> l(m_);
                cv_.wait(l, [&] { return stopping_ || !waiting_.empty(); });
                if (waiting_.empty()) return;
                job = std::move(waiting_.front());
                waiting_.pop_front();
                busy_ = true;
                running_key_ = job.key;
            }
            bool stored = false;
            if (job.make) {
                const std::string text = job.make();
                std::lock_guard<std::mutex> g(g_store_mutex);
                stored = g_store && g_store->set_string(job.key, text);
            }
            PrefStore* store = nullptr;
            {
                std::lock_guard<std::mutex> g(g_store_mutex);
                if (g_store && g_store->checkpoint_due()) store = g_store;
            }
            if (store) store->checkpoint();
            {
                std::lock_guard<std::mutex> l(m_);
                busy_ = false;
                running_key_.clear();
                if (job.done) finished_.emplace_back(std::move(job.done), stored);
            }
            cv_.notify_all();
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Job> waiting_;
    std::deque<std::pair<std::function<void(bool)>, bool>> finished_;
    std::string running_key_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// Never destroyed: other statics may save as the process ends. Its thread is joined when
// the store is uninstalled.
Writer& writer() {
    static Writer* w = new Writer;
    return *w;
}

PrefStore* store_or_report() {
    if (!g_store && !g_reported_missing) {
        g_reported_missing = true;
        log::error("preference store: none installed; reads give defaults and writes are dropped");
    }
    return g_store;
}

}  // namespace

void Prefs::install(PrefStore* store) {
    writer().settle_all();
    if (!store) writer().stop();
    std::lock_guard<std::mutex> g(g_store_mutex);
    g_store = store;
    g_reported_missing = false;
}

PrefStore* Prefs::store() {
    std::lock_guard<std::mutex> g(g_store_mutex);
    return g_store;
}

namespace {
// A write of the game's thread that grew the journal enough hands the checkpoint to the writer.
bool checked(PrefStore* s, bool stored) {
    if (s->checkpoint_due()) writer().post_checkpoint();
    return stored;
}
}  // namespace

// Each call first lets a background write of its entry land, then holds the store.
#define EH_PREFS_ENTRY(key)       \
    writer().settle(key);         \
    std::lock_guard<std::mutex> g(g_store_mutex); \
    PrefStore* s = store_or_report()

bool Prefs::SetInt(std::string_view key, int32_t value) {
    EH_PREFS_ENTRY(key);
    return s && checked(s, s->set_int(key, value));
}

bool Prefs::SetFloat(std::string_view key, float value) {
    EH_PREFS_ENTRY(key);
    return s && checked(s, s->set_float(key, value));
}

bool Prefs::SetString(std::string_view key, std::string_view value) {
    EH_PREFS_ENTRY(key);
    return s && checked(s, s->set_string(key, value));
}

int32_t Prefs::GetInt(std::string_view key, int32_t fallback) {
    EH_PREFS_ENTRY(key);
    return s ? s->get_int(key, fallback) : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    EH_PREFS_ENTRY(key);
    return s ? s->get_float(key, fallback) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    EH_PREFS_ENTRY(key);
    return s ? s->get_string(key, fallback) : std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) {
    EH_PREFS_ENTRY(key);
    return s && s->has_key(key);
}

void Prefs::DeleteKey(std::string_view key) {
    EH_PREFS_ENTRY(key);
    if (s) checked(s, (s->delete_key(key), true));
}

void Prefs::DeleteAll() {
    writer().settle_all();
    std::lock_guard<std::mutex> g(g_store_mutex);
    if (PrefStore* s = store_or_report()) checked(s, (s->delete_all(), true));
}

bool Prefs::CopyEntry(std::string_view from, std::string_view to) {
    writer().settle(to);
    EH_PREFS_ENTRY(from);
    return s && checked(s, s->copy_entry(from, to));
}

bool Prefs::SameEntry(std::string_view a, std::string_view b) {
    writer().settle(b);
    EH_PREFS_ENTRY(a);
    return s && s->same_entry(a, b);
}

#undef EH_PREFS_ENTRY

void Prefs::SetStringInBackground(std::string key, std::function<std::string()> make,
                                  std::function<void(bool stored)> done) {
    {
        std::lock_guard<std::mutex> g(g_store_mutex);
        store_or_report();
    }
    writer().post(std::move(key), std::move(make), std::move(done));
}

void Prefs::WaitForBackgroundWrites() { writer().settle_all(); }
void Prefs::DeliverBackgroundWrites() { writer().deliver(); }
bool Prefs::BackgroundWritesPending() { return writer().pending(); }

}  // namespace eh
