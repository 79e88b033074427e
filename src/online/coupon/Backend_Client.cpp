/*
 * Posts a coupon code as JSON and turns whatever comes back into one Backend_Reply. Redeem_Coupon
 * starts Send as a routine; Send waits for the request, has Read_Reply parse the answer and hands
 * the result to the callback.
 */
#include "online/coupon/Backend_Client.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/net/web_request.h"

Backend_Reply Backend_Client::Read_Reply(std::string_view text) {
    Backend_Reply r;
    r.raw = std::string(text);
    // With exceptions turned off, broken JSON comes back as a discarded value, which the next test
    // catches.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        r.state = "unreadable";
        return r;
    }
    for (const auto& [key, value] : doc.items()) r.dictionary[key] = value.dump();
    // A state that is missing or not a string stays empty, which does not count as success.
    if (auto s = doc.find("state"); s != doc.end() && s->is_string()) r.state = s->get<std::string>();
    if (auto m = doc.find("message"); m != doc.end() && m->is_string()) r.message = m->get<std::string>();
    return r;
}

void Backend_Client::Redeem_Coupon(std::string code, Reply reply) { start_routine(Send(std::move(code), std::move(reply))); }

// Code and callback are taken by value, so the routine owns them while it is suspended at the
// wait.
eh::Routine Backend_Client::Send(std::string code, Reply reply) {
    const nlohmann::json body = {{"player", player_id_}, {"nickname", nickname_}, {"language", language_}, {"code", code}};
    eh::WebRequestOptions options;
    options.timeout_seconds = Timeout;
    options.max_bytes = kMaxReplyBytes;
    options.headers = {"Content-Type: application/json"};
    eh::WebRequest request = eh::WebRequests::post(Host.empty() ? std::string() : Host + "/coupon/redeem",
                                                   body.dump(), options);
    co_await request.until_done();
    Backend_Reply r;
    // A refusal comes as a reply with its reason; anything else that fails is a reply too.
    if (request.ok() || request.error() == eh::WebError::HttpStatus) r = Read_Reply(request.text());
    if (!request.ok()) {
        // A failed request must not read as success: an error status whose body says "success"
        // becomes "failed", while another state the service gave is kept.
        if (r.state.empty() || r.state == kSuccess) r.state = "failed";
        eh::log::info("coupon backend: " + request.error_text());
    }
    if (reply) reply(r);
}
