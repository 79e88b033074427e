/*
 * Runs web requests on one shared libcurl multi handle, without blocking the caller.
 * WebRequests::get checks the address, sets up an easy handle and puts the request's state in the
 * open list; poll then moves the transfers on, and on_data collects the bytes. When a transfer
 * ends, complete turns curl's result into an outcome and frees the handle. WebRequest objects
 * share that state and show its body and error only once done is set. Nothing here locks, so
 * requests and polling belong on the same thread.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/core/log.h"
#include "platform/net/web_address.h"
#include "platform/net/web_request.h"

namespace eh {

// Shared by the caller's handles and the open list, while curl holds a bare pointer to it. It must
// therefore outlive its easy handle.
struct WebRequestState {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    // Kept here because curl reads the body from this memory during the transfer and makes no
    // copy.
    std::string post_body;
    size_t max_bytes = 0;
    bool done = false;
    bool over_limit = false;
    long status = 0;
    WebError error = WebError::None;
    std::string error_text;
    std::string body;
};

namespace {

struct Multi {
    CURLM* handle = nullptr;
    // These references keep each state alive while curl points at it; poll also counts them to
    // find abandoned requests.
    std::vector<std::shared_ptr<WebRequestState>> open;
};

Multi& multi() {
    static Multi m;
    return m;
}

void finish(WebRequestState& s, WebError error, std::string text) {
    s.done = true;
    s.error = error;
    s.error_text = std::move(text);
}

// Detaches the easy handle from the multi handle before destroying it, and frees the header list
// only after the handle that uses it. Clearing the pointers makes a second call do nothing.
void release_easy(WebRequestState& s) {
    if (s.easy) {
        if (multi().handle) curl_multi_remove_handle(multi().handle, s.easy);
        curl_easy_cleanup(s.easy);
        s.easy = nullptr;
    }
    if (s.headers) {
        curl_slist_free_all(s.headers);
        s.headers = nullptr;
    }
}

size_t on_data(char* data, size_t size, size_t count, void* user) {
    auto* s = static_cast<WebRequestState*>(user);
    const size_t n = size * count;
    // With a limit of 10 and 8 bytes stored, a chunk of 2 still fits, but one of 3 makes 11 and
    // stops the transfer.
    if (s->body.size() + n > s->max_bytes) {
        s->over_limit = true;
        return 0;  // aborts the transfer
    }
    s->body.append(data, n);
    return n;
}

bool ensure_multi() {
    Multi& m = multi();
    if (m.handle) return true;
    // The global setup outlives shutdown, so a request started later only needs a new multi
    // handle.
    static bool global_done = false;
    if (!global_done) {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return false;
        global_done = true;
    }
    m.handle = curl_multi_init();
    return m.handle != nullptr;
}

// Maps a finished transfer to the request's outcome.
void complete(WebRequestState& s, CURLcode code) {
    // Has to be read before release_easy destroys the handle at the end.
    curl_easy_getinfo(s.easy, CURLINFO_RESPONSE_CODE, &s.status);
    // Tested first because stopping in on_data reaches here as a write error, which would
    // otherwise be reported as Transfer.
    if (s.over_limit || code == CURLE_FILESIZE_EXCEEDED) {
        finish(s, WebError::TooLarge, "the answer is too large");
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        finish(s, WebError::Timeout, "timed out");
    } else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_RESOLVE_PROXY ||
               code == CURLE_COULDNT_CONNECT) {
        finish(s, WebError::Connect, curl_easy_strerror(code));
    } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
        finish(s, WebError::BadAddress, "the address is not http or https");
    } else if (code != CURLE_OK) {
        finish(s, WebError::Transfer, curl_easy_strerror(code));
    } else if (s.status < 200 || s.status > 299) {
        finish(s, WebError::HttpStatus, "the server answered " + std::to_string(s.status));
    } else {
        finish(s, WebError::None, {});
    }
    release_easy(s);
}

// body() returns a reference, so it needs an empty string that outlives the call.
const std::string kEmpty;

}  // namespace

bool is_web_address(std::string_view address) {
    auto starts = [&](std::string_view prefix) {
        if (address.size() <= prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

WebRequest WebRequests::get(const std::string& address, WebRequestOptions options) {
    auto s = std::make_shared<WebRequestState>();
    if (!is_web_address(address)) {
        finish(*s, WebError::BadAddress, "the address is not http or https");
        return WebRequest(s);
    }
    // Plain http only to this machine; any other host over https, its certificate checked.
    if (!is_allowed_transport(address)) {
        finish(*s, WebError::BadAddress, "plain http is only allowed to this machine");
        return WebRequest(s);
    }
    // Dereferencing is fine here: is_allowed_transport has just parsed the same address
    // successfully.
    const bool secure = parse_web_address(address)->scheme == "https";
    if (!ensure_multi() || !(s->easy = curl_easy_init())) {
        finish(*s, WebError::Transfer, "web requests are not available");
        return WebRequest(s);
    }
    s->max_bytes = options.max_bytes;
    CURL* e = s->easy;
    // curl takes 0 as no timeout at all, so the value is kept at 1 ms or more: 0.0004 s would
    // otherwise truncate to 0.
    const long timeout_ms = std::max(1L, static_cast<long>(options.timeout_seconds * 1000.0f));
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // An https answer never sends the request on in the clear.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout_ms);
    // Connecting gets at most 10 s of the total: a 15 s request allows 10 s for it, a 2 s request
    // the full 2 s.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout_ms, 10000L));
    // Keeps curl from using signals for its timeouts, which could disturb the rest of the process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Requests to this machine go direct even when the environment sets a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Emberhunt");
    // Lets curl refuse early when the server announces its size; on_data enforces the limit when
    // it does not.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &on_data);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, s.get());
    for (const std::string& h : options.headers) s->headers = curl_slist_append(s->headers, h.c_str());
    if (s->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, s->headers);
    if (options.post_body) {
        s->post_body = std::move(*options.post_body);
        // Must point into the state, not into options, which is gone when this function returns.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, s->post_body.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s->post_body.size()));
    }
    if (curl_multi_add_handle(multi().handle, e) != CURLM_OK) {
        release_easy(*s);
        finish(*s, WebError::Transfer, "the request could not be started");
        return WebRequest(s);
    }
    // From here the list keeps the state alive; the transfer itself advances with the next poll.
    multi().open.push_back(s);
    return WebRequest(s);
}

WebRequest WebRequests::post(const std::string& address, std::string body, WebRequestOptions options) {
    options.post_body = std::move(body);
    return get(address, std::move(options));
}

void WebRequests::poll() {
    Multi& m = multi();
    if (!m.handle || m.open.empty()) return;

    // A request that nobody holds any more is dropped before it costs another frame.
    for (auto& s : m.open)
        if (s.use_count() == 1 && !s->done) {
            // A count of 1 means only the open list still refers to the state. The condition from
            // until_done holds a reference too, so a waiting routine keeps its request going.
            release_easy(*s);
            finish(*s, WebError::Cancelled, "cancelled");
        }

    int running = 0;
    curl_multi_perform(m.handle, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.handle, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequestState* s = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &s);
        // The result is passed by value because complete removes the easy handle, after which msg
        // may no longer be used.
        if (s && s->easy == msg->easy_handle) complete(*s, msg->data.result);
    }
    // Also clears requests ended by cancel(), which stay in the list, and in active(), until this
    // point.
    std::erase_if(m.open, [](const std::shared_ptr<WebRequestState>& s) { return s->done; });
}

size_t WebRequests::active() { return multi().open.size(); }

void WebRequests::settle(float max_seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(max_seconds);
    // Polls once before looking at the clock, so even a limit of 0 makes some progress.
    poll();
    while (!multi().open.empty() && std::chrono::steady_clock::now() < until) {
        // Sleeps until there is network activity or 5 ms have passed, which avoids a busy loop.
        curl_multi_poll(multi().handle, nullptr, 0, 5, nullptr);
        poll();
    }
}

void WebRequests::shutdown() {
    Multi& m = multi();
    for (auto& s : m.open) {
        // The easy handles must go before the multi handle they are attached to. States still held
        // by callers remain readable as Cancelled.
        release_easy(*s);
        if (!s->done) finish(*s, WebError::Cancelled, "cancelled");
    }
    m.open.clear();
    if (m.handle) {
        curl_multi_cleanup(m.handle);
        m.handle = nullptr;
    }
}

bool WebRequest::done() const { return !state_ || state_->done; }
bool WebRequest::ok() const { return state_ && state_->done && state_->error == WebError::None; }
long WebRequest::status() const { return state_ ? state_->status : 0; }
WebError WebRequest::error() const {
    if (!state_) return WebError::BadAddress;
    // None is also the answer while the request is running, so it means success only together with
    // done().
    return state_->done ? state_->error : WebError::None;
}
std::string WebRequest::error_text() const {
    if (!state_) return "no request";
    return state_->done ? state_->error_text : std::string();
}
const std::string& WebRequest::body() const { return state_ && state_->done ? state_->body : kEmpty; }

std::string_view WebRequest::text() const {
    std::string_view t = body();
    // Drops the three bytes EF BB BF; body() and bytes() still include them.
    if (t.size() >= 3 && t.compare(0, 3, "\xEF\xBB\xBF") == 0) t.remove_prefix(3);
    return t;
}

std::span<const std::byte> WebRequest::bytes() const {
    const std::string& b = body();
    // Views the stored body without copying, so the span must not outlive the request's state.
    return {reinterpret_cast<const std::byte*>(b.data()), b.size()};
}

void WebRequest::cancel() {
    // A finished request keeps its result; cancelling it later changes nothing.
    if (!state_ || state_->done) return;
    release_easy(*state_);
    finish(*state_, WebError::Cancelled, "cancelled");
}

WaitUntil WebRequest::until_done() const {
    // Captures the shared state rather than this object, so the condition stays valid after the
    // WebRequest is gone; an empty handle counts as done at once.
    return WaitUntil{[s = state_] { return !s || s->done; }};
}

}  // namespace eh
