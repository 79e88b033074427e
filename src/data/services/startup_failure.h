// Where the data layer, and every layer above it, reports a failure that stops start-up: a
// cap the tables do not match, a shipped setting that is missing, mistyped or out of range.
// The executable installs the handler, which ends the run with the message and exit code 3
// (a window shows the message first). The reporter logs its details itself; with no handler
// installed a report does nothing more.
#pragma once
#include <string>

#include "data/services/service.h"

class StartupFailure : public Service<StartupFailure> {
public:
    static constexpr const char* kServiceName = "start-up failure handler";
    // Ends start-up with the message.
    virtual void Stop_Start_Up(const std::string& /*message*/) { Skipped("Stop_Start_Up"); }

    static void Report(const std::string& message) { Get().Stop_Start_Up(message); }
};
