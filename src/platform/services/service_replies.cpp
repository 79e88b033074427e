/*
 * Holds the posted replies in one queue and runs them in order at each poll.
 */
#include "platform/services/service_replies.h"

#include <utility>
#include <vector>

namespace eh {
namespace {
std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void ServiceReplies::post(std::function<void()> reply) { queue().push_back(std::move(reply)); }

void ServiceReplies::poll() {
    if (queue().empty()) return;
    // Taken out first, so a reply that posts adds to the emptied queue and not to the vector being
    // walked.
    std::vector<std::function<void()>> now = std::move(queue());
    queue().clear();
    for (auto& reply : now)
        if (reply) reply();
}

size_t ServiceReplies::pending() { return queue().size(); }
void ServiceReplies::clear() { queue().clear(); }

}  // namespace eh
