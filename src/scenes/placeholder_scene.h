// A scene that is not built yet: it waits its scene setting "wait_seconds" and goes on to
// "next_scene" (if any), so the chain of scenes can be walked end to end.
#pragma once
#include <string>

#include "platform/engine/component.h"

namespace emberhunt {

class PlaceholderScene : public eh::Component {
public:
    PlaceholderScene(std::string next_scene, float wait_seconds)
        : next_scene_(std::move(next_scene)), wait_seconds_(wait_seconds) {}
    void start() override;

private:
    eh::Routine Go_Next();
    std::string next_scene_;
    float wait_seconds_;
};

}  // namespace emberhunt

namespace eh {
class Engine;
}

namespace emberhunt {

// A scene the game leads to but that is not made yet ("12_SelectMode", "4_Shop"): it says so
// and leads back to its scene setting "back_scene" by its button and by the back key.
void assemble_scene_in_making(eh::Engine& engine);

}  // namespace emberhunt
