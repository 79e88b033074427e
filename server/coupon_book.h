// The coupons and who redeemed them, kept in SQLite.
//
//     coupons(code TEXT PRIMARY KEY, item_code TEXT, item_count TEXT, limit_kind TEXT, expires TEXT)
//     redemptions(code TEXT, player TEXT, at TEXT)
//
// The coupon table is read from a tab-separated file (code, item code, item count, limit,
// expiry) each time the server starts, so an edit of the file takes effect on the next
// start while the redemptions stay in the database. A limit is "player" (once per player),
// "once" (once in all) or "unlimited"; an expiry is a day "YYYY-MM-DD" (the last day the
// code works, in UTC) or "-" for none. Codes compare without regard to case.
#pragma once
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;

namespace ehs {

struct Redemption {
    bool ok = false;
    std::string reason;  // why it was refused: "unknown", "expired", "used", "bad request"
    std::string item_code, item_count;
};

class CouponBook {
public:
    // Opens (or creates) the database; throws std::runtime_error when it cannot.
    explicit CouponBook(const std::string& db_path);
    ~CouponBook();
    CouponBook(const CouponBook&) = delete;
    CouponBook& operator=(const CouponBook&) = delete;

    // Reads the coupon table file; returns how many coupons it holds. A line that does not
    // read is skipped with its reason in `problems`.
    int load_table(const std::string& tsv_path, std::string* problems = nullptr);
    // Redeems `code` for `player` on `today` ("YYYY-MM-DD", UTC). Safe from several threads.
    Redemption redeem(std::string_view code, std::string_view player, const std::string& today);
    // How many times the code was redeemed (by anyone).
    int redemptions(std::string_view code);

    // Today in UTC as "YYYY-MM-DD".
    static std::string utc_today();
    // A code as stored (upper case), or "" when it is no code (1..32 of A-Z, 0-9 and -).
    static std::string normal_code(std::string_view code);

private:
    void exec(const char* sql);
    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace ehs
