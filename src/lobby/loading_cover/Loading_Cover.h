// The loading cover of the lobby: the scene is drawn once right after it loads, before any of
// its parts has started (no labels, no locks), so the lobby's assembly lays the loader's look
// over it, on a root of its own above the lobby and below the popups, and the cover goes at
// the first update, when every part has started and drawn itself.
#pragma once
#include "platform/engine/component.h"

namespace eh {
class Engine;
}

inline constexpr int kLoading_Cover_Sort_Order = 90;

class Loading_Cover : public eh::Component {
public:
    static constexpr const char* kScreen = "Loading_Cover";
    void update() override;
};

// The cover's root "Loading Cover" with the screen "Loading_Cover" under it.
Loading_Cover& Assemble_Loading_Cover(eh::Engine& engine);
