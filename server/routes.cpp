/*
 * Answers HTTP requests for sheets, notice documents, pictures and coupons through httplib. The
 * constructor opens the coupon book, loads its table and registers the handlers; bind() then takes
 * the port, and run() blocks in the listen loop. Keep that order: the sheet handler writes base_
 * into its text, and base_ stays empty until bind() succeeds. Files are read anew for each
 * request, so edited data shows without a restart.
 */
#include "routes.h"

#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "coupon_book.h"

namespace ehs {

namespace {

// The parentheses make the id req.matches[1]. Routes match the whole path and the class has no dot
// or slash, so "../x" finds no handler.
constexpr const char* kId = "([A-Za-z0-9_-]{1,64})";
// Nothing the server reads or is sent is larger than this.
constexpr size_t kMaxFile = 8u << 20;
constexpr size_t kMaxBody = 4096;

// The size is checked after the whole file is read, so `out` may be filled even when this returns
// false. An empty file counts as success.
bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return out.size() <= kMaxFile;
}

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, or the loop would not end.
void replace_all(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
}

void not_found(httplib::Response& res) {
    res.status = 404;
    res.set_content("not found\n", "text/plain");
}

void answer(httplib::Response& res, const nlohmann::json& reply, int status = 200) {
    res.status = status;
    res.set_content(reply.dump(), "application/json");
}

}  // namespace

EmberhuntServer::EmberhuntServer(ServerOptions options) : options_(std::move(options)) {
    book_ = std::make_unique<CouponBook>(options_.db);
    std::string problems;
    coupons_ = book_->load_table(options_.data_dir + "/coupons.tsv", &problems);
    if (!problems.empty()) std::fprintf(stderr, "%s", problems.c_str());
    http_ = std::make_unique<httplib::Server>();
    http_->set_payload_max_length(kMaxBody);
    routes();
}

// Defined here, where CouponBook and httplib::Server are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
EmberhuntServer::~EmberhuntServer() = default;

int EmberhuntServer::bind() {
    const int port = options_.port == 0 ? http_->bind_to_any_port(options_.host)
                                        : (http_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port > 0) {
        const bool v6 = options_.host.find(':') != std::string::npos;
        base_ = "http://" + (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port);
    }
    return port;
}

void EmberhuntServer::run() { http_->listen_after_bind(); }
void EmberhuntServer::stop() { http_->stop(); }

void EmberhuntServer::routes() {
    const std::string data = options_.data_dir;

    http_->Get(std::string("/spreadsheets/u/0/d/") + kId + "/export",
               [this, data](const httplib::Request& req, httplib::Response& res) {
                   const std::string id = req.matches[1];
                   if (req.get_param_value("format") != "tsv" || req.get_param_value("id") != id) return not_found(res);
                   std::string text;
                   if (!read_file(data + "/sheets/" + id + ".tsv", text)) return not_found(res);
                   replace_all(text, "{server}", base_);
                   res.set_content(text, "text/tab-separated-values; charset=utf-8");
               });

    http_->Get(std::string("/file/") + kId, [data](const httplib::Request& req, httplib::Response& res) {
        std::string text;
        if (!read_file(data + "/files/" + std::string(req.matches[1]) + ".json", text)) return not_found(res);
        res.set_content(text, "application/json");
    });

    http_->Get(std::string("/file/") + kId + "/data", [data](const httplib::Request& req, httplib::Response& res) {
        const std::string base = data + "/files/" + std::string(req.matches[1]);
        std::string bytes;
        // The PNG wins when both exist; one over the size limit falls through to the JPEG.
        if (read_file(base + ".png", bytes)) return res.set_content(bytes, "image/png");
        if (read_file(base + ".jpg", bytes)) return res.set_content(bytes, "image/jpeg");
        not_found(res);
    });

    http_->Post("/coupon/redeem", [this](const httplib::Request& req, httplib::Response& res) {
        // With exceptions off, malformed JSON gives a discarded value, which is_object() below
        // rejects, so each field reads as "".
        const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
        auto field = [&](const char* key) -> std::string {
            if (!body.is_object() || !body.contains(key) || !body[key].is_string()) return {};
            return body[key].get<std::string>();
        };
        const Redemption r = book_->redeem(field("code"), field("player"), CouponBook::utc_today());
        // The code itself is never written to the server's output.
        std::fprintf(stdout, "coupon: %s\n", r.ok ? "redeemed" : ("refused (" + r.reason + ")").c_str());
        std::fflush(stdout);
        // A refusal is still a 200, with the outcome in "state"; only "bad request" becomes a 400.
        if (!r.ok) return answer(res, {{"state", "fail"}, {"message", r.reason}}, r.reason == "bad request" ? 400 : 200);
        answer(res, {{"state", "success"},
                     {"code", CouponBook::normal_code(field("code"))},
                     {"item_code", r.item_code},
                     {"item_count", r.item_count}});
    });
}

}  // namespace ehs
