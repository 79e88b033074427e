// Web requests for text documents and images, polled on the main loop.
//
//     eh::WebRequest req = eh::WebRequests::get(address, {.timeout_seconds = 10});
//     co_await req.until_done();
//     if (req.ok()) use(req.text());
//
// Requests run on libcurl's multi interface; `WebRequests::poll()` advances every open
// request and is called once per frame by the runner, so results arrive on the main loop
// and no thread of the game's own exists. Only https is allowed, and plain http to this
// machine alone (see web_address.h); an https request is redirected only to https. Error texts are generic: they never hold the address or its host, so callers
// may log them.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/routine.h"

namespace eh {

enum class WebError {
    None,
    BadAddress,  // not an http or https address, or plain http to another machine
    Timeout,
    Connect,     // name lookup or connection failed
    HttpStatus,  // the server answered with a status outside 200..299
    TooLarge,    // the answer went beyond the request's byte limit
    Transfer,    // the answer broke off or could not be read
    Cancelled,
};

struct WebRequestOptions {
    float timeout_seconds = 15.0f;       // the whole request, connection included
    size_t max_bytes = 16u << 20;        // a longer answer fails with TooLarge
    std::vector<std::string> headers;    // "Name: value"
    std::optional<std::string> post_body;  // sends a POST with this body when set
};

struct WebRequestState;

class WebRequest {
public:
    WebRequest() = default;  // a handle to nothing: done and failed
    explicit WebRequest(std::shared_ptr<WebRequestState> state) : state_(std::move(state)) {}

    bool done() const;
    // Done, answered with a 2xx status and complete.
    bool ok() const;
    long status() const;  // the HTTP status, 0 when none came
    WebError error() const;
    std::string error_text() const;  // generic, safe to log
    // The answer as received.
    const std::string& body() const;
    // The answer as text: the body without a leading UTF-8 byte-order mark.
    std::string_view text() const;
    std::span<const std::byte> bytes() const;

    // Stops the request; it is done with Cancelled unless it had already finished.
    void cancel();
    // For a routine: `co_await req.until_done();`
    WaitUntil until_done() const;

private:
    std::shared_ptr<WebRequestState> state_;
};

class WebRequests {
public:
    // Starts a GET (or a POST when the options carry a body). An address that is not http
    // or https fails at once with BadAddress.
    static WebRequest get(const std::string& address, WebRequestOptions options = {});
    // A POST of `body` (headers such as the content type go in the options).
    static WebRequest post(const std::string& address, std::string body, WebRequestOptions options = {});
    // Advances every open request and finishes those that ended. Requests nobody holds any
    // more are dropped here.
    static void poll();
    // Requests still running.
    static size_t active();
    // Polls until no request is open or `max_seconds` of real time have passed: a run on a
    // fixed clock without a window calls it each frame, so its clock never runs ahead of
    // the answers.
    static void settle(float max_seconds);
    // Cancels every open request and frees the transfer machinery (at quit).
    static void shutdown();
};

// Whether the address may be requested: http:// or https:// with something after it.
bool is_web_address(std::string_view address);

}  // namespace eh
