// The toast path for the data core's player-facing reports. The popup service installs a
// sink; a notice raised while none is installed is held and shown once one arrives.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "data/services/service.h"

class PlayerNotices : public Service<PlayerNotices> {
public:
    static constexpr const char* kServiceName = "notice sink";
    // Shows one notice (style: the popup service's message style: 1 notice, 2 error, 3 done,
    // 10 warning).
    virtual void Show(const std::string& /*text*/, int /*style*/) { Skipped("Show"); }

    // Installs the sink and shows it every notice held so far; returns the one it replaces.
    static PlayerNotices* Install(PlayerNotices* sink);
    // Shows the notice now, or once a sink is installed; each notice is shown once.
    static void Raise(const std::string& text, int style);
    // Notices waiting for a sink (tests), and a reset: nothing held, no sink.
    static size_t Pending();
    static void Clear();

private:
    static inline std::vector<std::pair<std::string, int>> pending_;
};
