/*
 * Plays back scripted stage sheet answers in order, logging each fetch's address and timeout even
 * when no script is left.
 */
#include "support/fake_services.h"

#include <gtest/gtest.h>

namespace test_support {

eh::Routine FakeStageSheet::Fetch(std::string address, float timeout_seconds, SheetAnswer& answer) {
    addresses.push_back(address);
    timeouts.push_back(timeout_seconds);
    if (scripts.empty()) {
        ADD_FAILURE() << "unscripted stage sheet fetch";
        answer = {false, {}, "unscripted"};
        co_return;
    }
    // Taken off the queue before any wait, so an overlapping fetch gets the next script.
    Script s = std::move(scripts.front());
    scripts.pop_front();
    for (int i = 0; i < s.frames; ++i) co_await eh::NextFrame{};
    answer = std::move(s.answer);
}

}  // namespace test_support
