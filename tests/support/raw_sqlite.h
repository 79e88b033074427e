// Direct access to an SQLite file beside the game's own store, for tests that need what the
// store never writes: another program's database, or an entry of a kind the typed calls
// cannot make (bytes, no value).
#pragma once
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace test_support {

// Runs `sql` on the file at `path` (created when absent), binding `key` as ?1 when given.
// Returns SQLite's error text, empty on success.
inline std::string raw_sql(const std::string& path, const std::string& sql, std::string_view key = {}) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return error;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
    } else {
        if (key.data()) sqlite3_bind_blob(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return error;
}

// The entry under `key` as SQLite holds it: "kind|type|quoted value" ("3|blob|X'00FF'"), or
// empty when absent.
inline std::string raw_entry(const std::string& path, std::string_view key) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT kind || '|' || typeof(value) || '|' || quote(value) FROM prefs WHERE key = ?1",
                               -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_blob(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return out;
}

}  // namespace test_support
