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
