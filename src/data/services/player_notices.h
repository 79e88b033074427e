// The toast path for the data core's player-facing reports. The popup service installs a
// sink; a notice raised before one exists is held and shown once the sink arrives.
#pragma once
#include <functional>
#include <string>

class PlayerNotices {
public:
    // text, style (the popup service's message style: 1 notice, 2 error, 3 done, 10 warning)
    using Sink = std::function<void(const std::string&, int)>;
    static void Install(Sink sink);  // an empty sink removes it
    // Shows the notice now, or once a sink is installed; each notice is shown once.
    static void Raise(const std::string& text, int style);
    // Notices waiting for a sink (tests).
    static size_t Pending();
    static void Clear();
};
