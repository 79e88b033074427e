// The preference store on an SQLite file.
//
// Schema (one table):
//   CREATE TABLE prefs(key BLOB PRIMARY KEY, kind INTEGER NOT NULL, value)
//   key   the entry name's bytes, bound as a BLOB so keys compare byte for byte (NUL and
//         control characters are ordinary bytes)
//   kind  1 int: value is the INTEGER itself
//         2 float: value is the INTEGER holding the float's 32-bit pattern (bit-exact, NaN
//           and -0 included)
//         3 text: value is TEXT of the UTF-8 bytes, bound with their length
// Journal: WAL with synchronous=NORMAL. Every write is a single auto-committed statement, so
// it is committed when the call returns and survives a killed process. The journal is not
// folded into the file inside a write (that costs two syncs): the connection's WAL hook only
// counts the journal's pages, and checkpoint() folds it on a second connection of its own,
// from the background writer's thread, while the first one goes on.
//
// One process at a time: the store takes an exclusive advisory lock (flock) on the file for
// as long as it is open, so a second copy of the game on the same folder is refused instead
// of writing over the first one's saves. Before anything is changed the file is checked: it
// must be a database holding nothing but the prefs table (or nothing yet), and writable.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/store/prefs.h"

namespace eh {

namespace {

enum Kind : int { kInt = 1, kFloat = 2, kText = 3 };

// Keys may hold any byte; the log shows the unprintable ones as \xNN.
std::string printable_key(std::string_view key) {
    std::string out;
    for (unsigned char c : key) {
        if (c >= 0x20 && c < 0x7f && c != '\\') {
            out += static_cast<char>(c);
        } else {
            static const char* kHex = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// A prepared statement kept for the life of the store; reset after every use.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    bool prepare(sqlite3* db, const char* sql) {
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK;
    }
    void finalize() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement and clears its bindings when the scope ends, so no BLOB pointer outlives
// the call that bound it.
class Use {
public:
    explicit Use(const Statement& s) : stmt_(s.get()) {}
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    sqlite3_stmt* operator*() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

class SqliteStore final : public PrefStore {
public:
    explicit SqliteStore(const std::string& path) : path_(path) {
        lock();
        int rc = sqlite3_open_v2(path.c_str(), &db_,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) fail(StoreError::Kind::Open, "cannot open " + path);
        sqlite3_busy_timeout(db_, 2000);
        // Only reads until the file is known to be ours: a file that is not a database fails
        // the first read, another program's database is recognised by its tables, and neither
        // is touched.
        check_ours();
        if (sqlite3_db_readonly(db_, "main") == 1)
            fail(StoreError::Kind::ReadOnly, path + " cannot be written (it is read-only)", false);
        std::string mode = query_text("PRAGMA journal_mode=WAL");
        if (mode != "wal") fail(StoreError::Kind::Open, "cannot use a WAL journal for " + path + " (mode '" + mode + "')");
        exec("PRAGMA synchronous=NORMAL");
        // In place of the automatic checkpoint (which the hook replaces).
        sqlite3_wal_hook(
            db_,
            [](void* self, sqlite3* db, const char*, int pages) {
                static_cast<SqliteStore*>(self)->wal_pages_.store(pages, std::memory_order_relaxed);
                // Nobody ran the checkpoint (a store used without the facade's writer): the
                // write folds the journal itself rather than let it grow without end.
                if (pages >= kRunawayPages) sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
                return SQLITE_OK;
            },
            this);
        exec("CREATE TABLE IF NOT EXISTS prefs(key BLOB PRIMARY KEY, kind INTEGER NOT NULL, value)");
        prepare(set_,
                "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        prepare(get_, "SELECT kind, value FROM prefs WHERE key = ?1");
        prepare(has_, "SELECT 1 FROM prefs WHERE key = ?1");
        prepare(delete_, "DELETE FROM prefs WHERE key = ?1");
        prepare(delete_all_, "DELETE FROM prefs");
        prepare(copy_,
                "INSERT INTO prefs(key, kind, value) SELECT ?2, kind, value FROM prefs WHERE key = ?1 "
                "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        prepare(same_,
                "SELECT a.kind = b.kind AND typeof(a.value) = typeof(b.value) AND a.value IS b.value "
                "FROM prefs a, prefs b WHERE a.key = ?1 AND b.key = ?2");
    }

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    ~SqliteStore() override { close(); }

    bool set_int(std::string_view key, int32_t value) override {
        Use s(set_);
        bind_key(*s, key);
        sqlite3_bind_int(*s, 2, kInt);
        sqlite3_bind_int(*s, 3, value);
        return step_write(*s, key);
    }

    bool set_float(std::string_view key, float value) override {
        Use s(set_);
        bind_key(*s, key);
        sqlite3_bind_int(*s, 2, kFloat);
        sqlite3_bind_int64(*s, 3, static_cast<sqlite3_int64>(std::bit_cast<uint32_t>(value)));
        return step_write(*s, key);
    }

    bool set_string(std::string_view key, std::string_view value) override {
        Use s(set_);
        bind_key(*s, key);
        sqlite3_bind_int(*s, 2, kText);
        sqlite3_bind_text64(*s, 3, value.data() ? value.data() : "", value.size(), SQLITE_STATIC, SQLITE_UTF8);
        return step_write(*s, key);
    }

    int32_t get_int(std::string_view key, int32_t fallback) const override {
        Use s(get_);
        if (!find(*s, key, kInt) || sqlite3_column_type(*s, 1) != SQLITE_INTEGER) return fallback;
        sqlite3_int64 v = sqlite3_column_int64(*s, 1);
        if (v < INT32_MIN || v > INT32_MAX) return fallback;
        return static_cast<int32_t>(v);
    }

    float get_float(std::string_view key, float fallback) const override {
        Use s(get_);
        if (!find(*s, key, kFloat) || sqlite3_column_type(*s, 1) != SQLITE_INTEGER) return fallback;
        sqlite3_int64 v = sqlite3_column_int64(*s, 1);
        if (v < 0 || v > UINT32_MAX) return fallback;
        return std::bit_cast<float>(static_cast<uint32_t>(v));
    }

    std::string get_string(std::string_view key, std::string_view fallback) const override {
        Use s(get_);
        if (!find(*s, key, kText) || sqlite3_column_type(*s, 1) != SQLITE_TEXT) return std::string(fallback);
        const unsigned char* text = sqlite3_column_text(*s, 1);
        int size = sqlite3_column_bytes(*s, 1);
        if (!text) return std::string(fallback);  // out of memory
        return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
    }

    bool has_key(std::string_view key) const override {
        Use s(has_);
        bind_key(*s, key);
        int rc = sqlite3_step(*s);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) report("read of", key);
        return false;
    }

    void delete_key(std::string_view key) override {
        Use s(delete_);
        bind_key(*s, key);
        step_write(*s, key);
    }

    void delete_all() override {
        Use s(delete_all_);
        if (sqlite3_step(*s) != SQLITE_DONE) log::error(std::string("preference store: delete of every entry failed: ") + sqlite3_errmsg(db_));
    }

    bool copy_entry(std::string_view from, std::string_view to) override {
        Use s(copy_);
        bind_key(*s, from);
        sqlite3_bind_blob64(*s, 2, to.data() ? to.data() : "", to.size(), SQLITE_STATIC);
        if (!step_write(*s, to)) return false;
        return sqlite3_changes(db_) == 1;
    }

    bool same_entry(std::string_view a, std::string_view b) const override {
        Use s(same_);
        bind_key(*s, a);
        sqlite3_bind_blob64(*s, 2, b.data() ? b.data() : "", b.size(), SQLITE_STATIC);
        const int rc = sqlite3_step(*s);
        if (rc == SQLITE_ROW) return sqlite3_column_int(*s, 0) == 1;
        if (rc != SQLITE_DONE) report("read of", a);
        return false;
    }

    bool checkpoint_due() const override { return wal_pages_.load(std::memory_order_relaxed) >= kCheckpointPages; }

    void checkpoint() override {
        std::lock_guard<std::mutex> l(checkpoint_mutex_);
        if (!checkpoint_db_ &&
            sqlite3_open_v2(path_.c_str(), &checkpoint_db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            log::error(std::string("preference store: cannot open the checkpoint connection: ") +
                       (checkpoint_db_ ? sqlite3_errmsg(checkpoint_db_) : "out of memory"));
            sqlite3_close(checkpoint_db_);
            checkpoint_db_ = nullptr;
            return;
        }
        sqlite3_busy_timeout(checkpoint_db_, 2000);
        int log_pages = 0, done_pages = 0;
        const int rc = sqlite3_wal_checkpoint_v2(checkpoint_db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &log_pages, &done_pages);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
            log::error(std::string("preference store: checkpoint failed: ") + sqlite3_errmsg(checkpoint_db_));
            return;
        }
        // All of it folded: the next write starts the journal over, and nothing is due until
        // the hook counts it grown again.
        if (rc == SQLITE_OK && done_pages == log_pages) wal_pages_.store(0, std::memory_order_relaxed);
    }

private:
    // SQLite's own default for its automatic checkpoint.
    static constexpr int kCheckpointPages = 1000;
    static constexpr int kRunawayPages = 20 * kCheckpointPages;

    [[noreturn]] void fail(StoreError::Kind kind, const std::string& what, bool with_reason = true) {
        std::string message = "preference store: " + what;
        if (with_reason) message += std::string(": ") + (db_ ? sqlite3_errmsg(db_) : "out of memory");
        close();
        throw StoreError(kind, message);
    }
    [[noreturn]] void fail(const std::string& what) { fail(StoreError::Kind::Open, what); }

    // The lock that keeps the store to this process; held on a descriptor of its own until
    // the store closes (after the connection, whose own locks the closing would drop).
    void lock() {
        lock_fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        const int error = errno;
        // A read-only file is locked all the same; it is refused below, with its reason.
        if (lock_fd_ < 0 && error == EACCES) lock_fd_ = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (lock_fd_ < 0)
            throw StoreError(StoreError::Kind::Open, "preference store: cannot open " + path_ + ": " + std::strerror(error));
        if (::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) {
            const int lock_error = errno;
            ::close(lock_fd_);
            lock_fd_ = -1;
            if (lock_error == EWOULDBLOCK)
                throw StoreError(StoreError::Kind::InUse, "preference store: " + path_ + " is in use by another process");
            throw StoreError(StoreError::Kind::Open, "preference store: cannot lock " + path_ + ": " + std::strerror(lock_error));
        }
    }

    // The file holds nothing yet, or the prefs table alone with its three columns.
    void check_ours() {
        std::vector<std::string> foreign;
        bool has_prefs = false;
        {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db_, "SELECT type, name FROM sqlite_master", -1, &stmt, nullptr) != SQLITE_OK)
                fail(StoreError::Kind::NotOurs, path_ + " is not a preference store");
            int rc;
            while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
                const std::string type = column_text(stmt, 0), name = column_text(stmt, 1);
                if (type == "table" && name == "prefs") has_prefs = true;
                else if (!(type == "index" && name == "sqlite_autoindex_prefs_1")) foreign.push_back(name);
            }
            sqlite3_finalize(stmt);
            if (rc != SQLITE_DONE) fail(StoreError::Kind::NotOurs, path_ + " is not a preference store");
        }
        if (!foreign.empty())
            fail(StoreError::Kind::NotOurs, path_ + " is another program's database (it holds " + foreign.front() + ")", false);
        if (!has_prefs) return;
        std::vector<std::string> columns;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs')", -1, &stmt, nullptr) != SQLITE_OK)
            fail(StoreError::Kind::NotOurs, path_ + " is not a preference store");
        while (sqlite3_step(stmt) == SQLITE_ROW) columns.push_back(column_text(stmt, 0));
        sqlite3_finalize(stmt);
        if (columns != std::vector<std::string>{"key", "kind", "value"})
            fail(StoreError::Kind::NotOurs, path_ + " is another program's database (its prefs table differs)", false);
    }

    static std::string column_text(sqlite3_stmt* stmt, int column) {
        const unsigned char* t = sqlite3_column_text(stmt, column);
        return t ? reinterpret_cast<const char*>(t) : "";
    }

    // The statements are finalized before the connection closes (a close with live
    // statements would leave the file open).
    void close() {
        {
            std::lock_guard<std::mutex> l(checkpoint_mutex_);
            sqlite3_close(checkpoint_db_);  // first: the last connection to close folds the journal
            checkpoint_db_ = nullptr;
        }
        for (Statement* s : {&set_, &get_, &has_, &delete_, &delete_all_, &copy_, &same_}) s->finalize();
        sqlite3_close(db_);
        db_ = nullptr;
        if (lock_fd_ >= 0) ::close(lock_fd_);  // the connection is closed: its locks go with it anyway
        lock_fd_ = -1;
    }

    void prepare(Statement& s, const char* sql) {
        if (!s.prepare(db_, sql)) fail(std::string("cannot prepare ") + sql);
    }

    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(std::string("cannot run ") + sql);
    }

    std::string query_text(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) fail(std::string("cannot run ") + sql);
        std::string out;
        int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        if (rc != SQLITE_ROW) fail(std::string("cannot run ") + sql);
        return out;
    }

    static void bind_key(sqlite3_stmt* s, std::string_view key) {
        // A null pointer would bind SQL NULL; the empty key is an empty BLOB.
        sqlite3_bind_blob64(s, 1, key.data() ? key.data() : "", key.size(), SQLITE_STATIC);
    }

    // Steps the lookup; true when a row of the wanted kind is current.
    bool find(sqlite3_stmt* s, std::string_view key, int kind) const {
        bind_key(s, key);
        int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) return sqlite3_column_int(s, 0) == kind;
        if (rc != SQLITE_DONE) report("read of", key);
        return false;
    }

    bool step_write(sqlite3_stmt* s, std::string_view key) {
        if (sqlite3_step(s) == SQLITE_DONE) return true;
        report("write of", key);
        return false;
    }

    // Values are never logged: they may be secrets.
    void report(const char* what, std::string_view key) const {
        log::error(std::string("preference store: ") + what + " key '" + printable_key(key) + "' failed: " + sqlite3_errmsg(db_));
    }

    std::string path_;
    int lock_fd_ = -1;
    sqlite3* db_ = nullptr;
    std::atomic<int> wal_pages_{0};
    std::mutex checkpoint_mutex_;
    sqlite3* checkpoint_db_ = nullptr;  // the checkpoint's own connection, opened at the first one
    Statement set_, get_, has_, delete_, delete_all_, copy_, same_;
};

}  // namespace

std::unique_ptr<PrefStore> open_sqlite_store(const std::string& path) {
    return std::make_unique<SqliteStore>(path);
}

}  // namespace eh
