/*
 * Keeps coupons and their redemptions in an SQLite database, fills the coupons from a
 * tab-separated file and decides whether a player may use a code. Codes are brought to one form by
 * normal_code before they are stored or looked up, so case does not matter. A redemption is
 * checked and recorded inside one transaction, and the count of earlier redemptions is what
 * enforces a limit. Loading, redeeming and counting share one connection and take the same mutex,
 * so they run one at a time.
 */
#include "coupon_book.h"

#include <sqlite3.h>

#include <cctype>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace ehs {

namespace {

// A prepared statement that finalises itself.
class Statement {
public:
    // The -1 tells SQLite to read the text up to its terminating zero.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text at once, so the
    // caller's view need not outlive the call. Returning the statement lets binds be chained.
    Statement& bind(int i, std::string_view text) {
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    // Each call advances the statement by one step, so it is not a test to repeat on the same row.
    bool row() { return sqlite3_step(stmt_) == SQLITE_ROW; }
    bool done() { return sqlite3_step(stmt_) == SQLITE_DONE; }
    // A NULL column gives a null pointer, which a std::string cannot be built from, so it becomes
    // empty text. The result is a copy, as SQLite's pointer lasts only until the next step.
    std::string text(int column) const {
        const unsigned char* t = sqlite3_column_text(stmt_, column);
        return t ? reinterpret_cast<const char*>(t) : "";
    }
    int whole(int column) const { return sqlite3_column_int(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Keeps empty fields: two tabs in a row give an empty one between them, and a line without tabs
// gives one field. The field count is therefore always the number of tabs plus one.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

// Checks the shape and not the calendar, so 9999-99-99 passes. The length is tested first, which
// keeps the fixed positions in range. The fixed width is what lets redeem compare days as plain
// text.
bool is_day(const std::string& s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return false;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

}  // namespace

CouponBook::CouponBook(const std::string& db_path) {
    if (sqlite3_open(db_path.c_str(), &db_) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before the close. SQLite usually
        // hands back a handle even when opening fails, and it still has to be closed; it is null
        // when memory ran out.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error("cannot open " + db_path + ": " + why);
    }
    // Waits up to two seconds for a lock held by another connection before giving up.
    sqlite3_busy_timeout(db_, 2000);
    // The primary key on the code is also what the ON CONFLICT clause in load_table relies on.
    exec("CREATE TABLE IF NOT EXISTS coupons(code TEXT PRIMARY KEY, item_code TEXT NOT NULL, "
         "item_count TEXT NOT NULL, limit_kind TEXT NOT NULL, expires TEXT NOT NULL)");
    // Has no unique key, because an unlimited code may be redeemed many times by the same player.
    exec("CREATE TABLE IF NOT EXISTS redemptions(code TEXT NOT NULL, player TEXT NOT NULL, at TEXT NOT NULL)");
    // With the code first, the index serves the count for one player as well as the count for the
    // whole code.
    exec("CREATE INDEX IF NOT EXISTS redemptions_by_code ON redemptions(code, player)");
}

CouponBook::~CouponBook() { sqlite3_close(db_); }

void CouponBook::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied and then released with sqlite3_free before
        // the throw.
        const std::string why = message ? message : "unknown error";
        sqlite3_free(message);
        throw std::runtime_error("sqlite: " + why);
    }
}

// Returns the code in capitals, or an empty string if it is not acceptable: "ab-12" becomes
// "AB-12", while "ab 12" gives nothing. Callers treat the empty result as a refusal.
std::string CouponBook::normal_code(std::string_view code) {
    if (code.empty() || code.size() > 32) return {};
    std::string out;
    for (char c : code) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return {};
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string CouponBook::utc_today() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // Writes into a local struct, where plain gmtime would use a static one shared between
    // threads.
    gmtime_r(&now, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
    return text;
}

// A bad line is noted and skipped while the rest are still stored. Codes that have gone from the
// file stay in the database, since nothing here deletes them.
int CouponBook::load_table(const std::string& tsv_path, std::string* problems) {
    std::ifstream in(tsv_path);
    if (!in) throw std::runtime_error("cannot read " + tsv_path);
    std::lock_guard<std::mutex> lock(mutex_);
    int count = 0, number = 0;
    std::string line;
    auto problem = [&](const std::string& why) {
        if (problems) *problems += tsv_path + ":" + std::to_string(number) + ": " + why + "\n";
    };
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the CR of a CR LF ending in place; it would stick to the last field and
        // make a valid expiry fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = split_tabs(line);
        if (f.size() != 5) {
            problem("needs five fields separated by tabs");
            continue;
        }
        const std::string code = normal_code(f[0]);
        if (code.empty()) {
            problem("the code must be 1 to 32 letters, digits or -");
            continue;
        }
        if (f[3] != "player" && f[3] != "once" && f[3] != "unlimited") {
            problem("the limit must be player, once or unlimited");
            continue;
        }
        if (f[4] != "-" && !is_day(f[4])) {
            problem("the expiry must be YYYY-MM-DD or -");
            continue;
        }
        // A code that exists already has its details replaced. Its redemptions are in the other
        // table and are kept, so loading the file again does not make a used code fresh.
        Statement(db_,
                  "INSERT INTO coupons(code, item_code, item_count, limit_kind, expires) VALUES(?1, ?2, ?3, ?4, ?5) "
                  "ON CONFLICT(code) DO UPDATE SET item_code = ?2, item_count = ?3, limit_kind = ?4, expires = ?5")
            .bind(1, code).bind(2, f[1]).bind(3, f[2]).bind(4, f[3]).bind(5, f[4])
            .done();
        ++count;
    }
    return count;
}

Redemption CouponBook::redeem(std::string_view raw_code, std::string_view player, const std::string& today) {
    Redemption r;
    const std::string code = normal_code(raw_code);
    if (code.empty() || player.empty() || player.size() > 64) {
        r.reason = "bad request";
        return r;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    Statement find(db_, "SELECT item_code, item_count, limit_kind, expires FROM coupons WHERE code = ?1");
    find.bind(1, code);
    if (!find.row()) {
        r.reason = "unknown";
        return r;
    }
    const std::string item_code = find.text(0), item_count = find.text(1);
    const std::string limit = find.text(2), expires = find.text(3);
    // Both are YYYY-MM-DD, so text order is date order. The comparison is strict, so a coupon
    // still works on its expiry day; a dash means it does not expire.
    if (expires != "-" && today > expires) {
        r.reason = "expired";
        return r;
    }
    // Takes the write lock before the count, so that another connection cannot add a redemption
    // between the count and the insert. The mutex guards only against callers of this object.
    exec("BEGIN IMMEDIATE");
    // Stays 0 for an unlimited code, which therefore skips the refusal below.
    int used = 0;
    if (limit == "player") {
        Statement n(db_, "SELECT COUNT(*) FROM redemptions WHERE code = ?1 AND player = ?2");
        n.bind(1, code).bind(2, player);
        if (n.row()) used = n.whole(0);
    } else if (limit == "once") {
        // Counts redemptions by anyone, so the first player to redeem the code uses it up for all.
        Statement n(db_, "SELECT COUNT(*) FROM redemptions WHERE code = ?1");
        n.bind(1, code);
        if (n.row()) used = n.whole(0);
    }
    if (used > 0) {
        // Ends the transaction before returning; left open, it would make the next BEGIN fail.
        exec("ROLLBACK");
        r.reason = "used";
        return r;
    }
    Statement(db_, "INSERT INTO redemptions(code, player, at) VALUES(?1, ?2, datetime('now'))")
        .bind(1, code).bind(2, player)
        .done();
    exec("COMMIT");
    r.ok = true;
    r.item_code = item_code;
    r.item_count = item_count;
    return r;
}

// A malformed code normalises to empty text, which redeem never records, so the count is 0. The
// mutex is not recursive, so this must not be called while it is already held.
int CouponBook::redemptions(std::string_view raw_code) {
    std::lock_guard<std::mutex> lock(mutex_);
    Statement n(db_, "SELECT COUNT(*) FROM redemptions WHERE code = ?1");
    n.bind(1, normal_code(raw_code));
    return n.row() ? n.whole(0) : 0;
}

}  // namespace ehs
