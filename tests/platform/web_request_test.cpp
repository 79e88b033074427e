// Web requests against a server the test starts on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/net/web_request.h"
#include "support/loopback_http_server.h"

namespace {

using Reply = eh::test::LoopbackHttpServer::Reply;
using Mode = Reply::Mode;

// Polls like the frame loop does until the request ends; bounded at five seconds.
bool poll_until_done(const eh::WebRequest& req) {
    // steady_clock doesn't move with changes to the system time, so the bound holds whatever
    // happens to the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!req.done() && std::chrono::steady_clock::now() < deadline) {
        eh::WebRequests::poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asks again instead of returning false at the deadline, so a request that ended in the last
    // poll still counts as done.
    return req.done();
}

// Returned as a temporary, so the server is built straight in the caller's variable. Each test
// declares it before its requests or engine; locals are destroyed in reverse, so the server
// outlives them.
eh::test::LoopbackHttpServer make_server() {
    // The return type is spelled out because a lambda can't deduce one from the braced lists it
    // returns. Answers depend on the path alone, so a POST to /hello gets the same text as a GET.
    return eh::test::LoopbackHttpServer([](const std::string& path) -> Reply {
        if (path == "/hello") return {200, "hello, world", Mode::Normal, {}};
        // A UTF-8 byte order mark in front of seven characters. The letter after the last escape
        // must not be a hex digit, or it would be read as part of that escape.
        if (path == "/bom") return {200, "\xEF\xBB\xBFK,A\n1,a", Mode::Normal, {}};
        if (path == "/missing") return {404, "not here", Mode::Normal, {}};
        if (path == "/broken") return {200, "0123456789", Mode::Truncated, {}};
        if (path == "/silent") return {200, "", Mode::CloseSilently, {}};
        if (path == "/big") return {200, std::string(5000, 'x'), Mode::Normal, {}};
        if (path == "/hang") return {200, "", Mode::NeverAnswer, {}};
        if (path == "/moved") return {302, "", Mode::Normal, "/hello"};
        if (path == "/to-file") return {302, "", Mode::Normal, "file:///etc/hostname"};
        return {500, "", Mode::Normal, {}};
    });
}

TEST(WebRequest, TextAndBytesArriveThroughPolling) {
    auto server = make_server();
    eh::WebRequest req = eh::WebRequests::get(server.url("/hello"));
    // Nothing has polled yet, so the request must still be open and counted as active.
    EXPECT_FALSE(req.done());
    EXPECT_EQ(eh::WebRequests::active(), 1u);
    ASSERT_TRUE(poll_until_done(req));
    EXPECT_TRUE(req.ok()) << req.error_text();
    EXPECT_EQ(req.status(), 200);
    EXPECT_EQ(req.text(), "hello, world");
    EXPECT_EQ(req.bytes().size(), 12u);
    // The count falls when the request ends, although req still holds it and its answer can still
    // be read.
    EXPECT_EQ(eh::WebRequests::active(), 0u);

    eh::WebRequest bom = eh::WebRequests::get(server.url("/bom"));
    ASSERT_TRUE(poll_until_done(bom));
    EXPECT_EQ(bom.text(), "K,A\n1,a");
    // text() leaves the mark out while body() keeps it: 3 + 7 = 10 bytes.
    EXPECT_EQ(bom.body().size(), 10u);

    eh::WebRequest moved = eh::WebRequests::get(server.url("/moved"));
    ASSERT_TRUE(poll_until_done(moved));
    EXPECT_TRUE(moved.ok());
    EXPECT_EQ(moved.text(), "hello, world");

    eh::WebRequest posted = eh::WebRequests::post(server.url("/hello"), "code=1");
    ASSERT_TRUE(poll_until_done(posted));
    EXPECT_TRUE(posted.ok());
    // rfind with position 0 can only match at the very start, so this checks that the request head
    // begins with the POST line.
    EXPECT_EQ(server.last_head().rfind("POST /hello ", 0), 0u) << server.last_head();
}

TEST(WebRequest, FailuresEndWithAKindAndAGenericText) {
    auto server = make_server();
    // The defaults suit the cases about other errors: five seconds are ample, and 1000 bytes hold
    // every reply but the 5000 of /big. Only /hang shortens its time, to 0.3 s, so that it ends
    // well before poll_until_done gives up.
    struct Case {
        const char* path;
        eh::WebError error;
        float timeout = 5.0f;
        size_t max_bytes = 1000;
    };
    const Case cases[] = {
        {"/missing", eh::WebError::HttpStatus},
        {"/broken", eh::WebError::Transfer},
        {"/silent", eh::WebError::Transfer},
        {"/big", eh::WebError::TooLarge},
        {"/hang", eh::WebError::Timeout, 0.3f},
        {"/to-file", eh::WebError::BadAddress},
    };
    for (const Case& c : cases) {
        eh::WebRequestOptions options;
        options.timeout_seconds = c.timeout;
        options.max_bytes = c.max_bytes;
        const auto started = std::chrono::steady_clock::now();
        eh::WebRequest req = eh::WebRequests::get(server.url(c.path), options);
        ASSERT_TRUE(poll_until_done(req)) << c.path;
        EXPECT_FALSE(req.ok()) << c.path;
        EXPECT_EQ(req.error(), c.error) << c.path << ": " << req.error_text();
        EXPECT_FALSE(req.error_text().empty()) << c.path;
        // The text may be shown to a player, so it must not carry the server's address; the path
        // and kind are printed here only for the test's own messages.
        EXPECT_EQ(req.error_text().find("127.0.0.1"), std::string::npos) << req.error_text();
        // Three seconds lie under both the default timeout and the polling bound, so a failure
        // noticed only when time runs out doesn't pass.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3)) << c.path;
    }
    EXPECT_EQ(eh::WebRequests::active(), 0u);
}

TEST(WebRequest, OnlyHttpAndHttpsAddressesAreRequested) {
    for (const char* address : {"file:///etc/hostname", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://", "", "127.0.0.1/x"}) {
        eh::WebRequest req = eh::WebRequests::get(address);
        // A refused address is done as soon as get() returns, with no poll in between, and never
        // counts as active.
        EXPECT_TRUE(req.done()) << address;
        EXPECT_EQ(req.error(), eh::WebError::BadAddress) << address;
    }
    EXPECT_EQ(eh::WebRequests::active(), 0u);
    EXPECT_TRUE(eh::is_web_address("HTTPS://example.test/a"));
}

TEST(WebRequest, ARequestNobodyHoldsIsDroppedAndACancelledOneEnds) {
    auto server = make_server();
    {
        eh::WebRequest dropped = eh::WebRequests::get(server.url("/hang"));
        EXPECT_EQ(eh::WebRequests::active(), 1u);
    }
    // Letting go of the last handle is not enough to lower the count by itself here; the test
    // allows one poll for it.
    eh::WebRequests::poll();
    EXPECT_EQ(eh::WebRequests::active(), 0u);

    eh::WebRequest req = eh::WebRequests::get(server.url("/hang"));
    req.cancel();
    // cancel() ends the request for its holder at once; the poll below then takes it off the
    // active count.
    EXPECT_TRUE(req.done());
    EXPECT_EQ(req.error(), eh::WebError::Cancelled);
    eh::WebRequests::poll();
    EXPECT_EQ(eh::WebRequests::active(), 0u);
}

class Fetcher : public eh::Component {
public:
    std::string address, got;
    bool finished = false;
    void start() override { start_routine(Fetch()); }
    eh::Routine Fetch() {
        eh::WebRequest req = eh::WebRequests::get(address);
        co_await req.until_done();
        // Copied into the component because req lives in the routine and goes with it. finished is
        // set last, so whoever sees it true finds got filled.
        got = std::string(req.text());
        finished = true;
    }
};

TEST(WebRequest, AWaitingRoutineGetsTheAnswerOnALaterFrame) {
    auto server = make_server();
    eh::Engine engine;
    // Polling is tied to the engine's frames, so the loop below only has to step the engine.
    engine.add_frame_hook([] { eh::WebRequests::poll(); });
    Fetcher* f = engine.create("fetch").add_component<Fetcher>();
    // Set after add_component, so the test relies on start() running no earlier than the first
    // step; otherwise the routine would request an empty address.
    f->address = server.url("/hello");
    int frames = 0;
    while (!f->finished && frames < 2000) {
        engine.step(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ++frames;
    }
    EXPECT_TRUE(f->finished);
    // More than one frame shows that the routine really waited and didn't get its answer within
    // the first step.
    EXPECT_GT(frames, 1);
    EXPECT_EQ(f->got, "hello, world");
}

}  // namespace
