// Where the data layer, and every layer above it, reports a failure that stops start-up: a
// cap the tables do not match, a shipped setting that is missing or of the wrong type. The
// executable installs the handler, which ends the run with the message and exit code 3 (a
// window shows the message first). The reporter logs its details itself; with no handler
// installed a report does nothing more.
#pragma once
#include <functional>
#include <string>

class StartupFailure {
public:
    using Handler = std::function<void(const std::string& message)>;
    // Installs the handler and returns the one it replaces; an empty handler removes it.
    static Handler Install(Handler handler);
    static void Report(const std::string& message);
};
