// What emberhunt-server serves:
//
//   GET  /spreadsheets/u/0/d/ID/export?format=tsv&id=ID&gid=0
//        sheets/ID.tsv as tab-separated text; "{server}" in it becomes the server's own
//        address ("http://127.0.0.1:8080"), so the sample's picture links point back here
//   GET  /file/ID          files/ID.json, a notice document
//   GET  /file/ID/data     files/ID.png (or .jpg), a picture
//   POST /coupon/redeem    {"player", "nickname", "language", "code"} as JSON; answers
//        {"state": "success", "code", "item_code", "item_count"} or
//        {"state": "fail", "message"} (unknown, expired, used, bad request)
//
// Ids are 1 to 64 of A-Z, a-z, 0-9, _ and -: nothing else reaches the file system.
#pragma once
#include <memory>
#include <string>

#include "server_options.h"

namespace httplib {
class Server;
}

namespace ehs {

class CouponBook;

class EmberhuntServer {
public:
    // Opens the database and reads the coupon table; throws std::runtime_error when either
    // fails.
    explicit EmberhuntServer(ServerOptions options);
    ~EmberhuntServer();

    // Binds the host and port; the port taken, or -1 when it cannot be bound.
    int bind();
    // Serves until `stop` (from another thread or a signal).
    void run();
    void stop();
    const std::string& base() const { return base_; }
    int coupons() const { return coupons_; }

private:
    void routes();
    ServerOptions options_;
    std::unique_ptr<CouponBook> book_;
    std::unique_ptr<httplib::Server> http_;
    std::string base_;
    int coupons_ = 0;
};

}  // namespace ehs
