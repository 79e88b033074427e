/*
 * Steps the engine by one fixed time per frame, looking for a quit request before each step and,
 * in `run_until`, testing the caller's condition only after it.
 */
#include "platform/runner/headless.h"

#include "platform/device/device.h"

namespace eh {

long HeadlessRunner::run_frames(long frames) {
    long n = 0;
    while (n < frames && !Device::get().quit_requested()) {
        engine_.step(step_);
        ++n;
    }
    return n;
}

bool HeadlessRunner::run_until(const std::function<bool()>& done, long max_frames) {
    for (long n = 0; n < max_frames && !Device::get().quit_requested(); ++n) {
        engine_.step(step_);
        if (done()) return true;
    }
    return false;
}

}  // namespace eh
