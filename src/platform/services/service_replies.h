// The replies of the platform's services, handed to the main loop: a service posts each reply
// and it runs at the next `poll()`, which the runner calls once a frame (beside the web
// requests), so a reply never runs inside the call that asked for it and no thread of the
// game's own exists.
#pragma once
#include <cstddef>
#include <functional>

namespace eh {

class ServiceReplies {
public:
    static void post(std::function<void()> reply);
    // Runs every reply posted before this call, in order (one posted meanwhile waits).
    static void poll();
    static size_t pending();
    // Drops every reply not yet run (the end of a run).
    static void clear();
};

}  // namespace eh
