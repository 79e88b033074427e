// Steps an engine without a window, at a fixed step.
#pragma once
#include <functional>

#include "platform/engine/engine.h"

namespace eh {

class HeadlessRunner {
public:
    explicit HeadlessRunner(Engine& engine, float step_seconds = 1.0f / 60.0f) : engine_(engine), step_(step_seconds) {}

    // Runs `frames` frames (fewer when the game asks to quit); returns the frames run.
    long run_frames(long frames);
    // Runs until `done` holds after a frame, or `max_frames` have run; returns whether it held.
    bool run_until(const std::function<bool()>& done, long max_frames);
    float step() const { return step_; }

private:
    Engine& engine_;
    float step_;
};

}  // namespace eh
