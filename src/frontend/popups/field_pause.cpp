/*
 * Keeps a count of holds on each engine: the first `Take` saves the clock's scale and stops it,
 * the last `Release` restores it. A hold remembers its engine, so it is given back there even if
 * another engine is current by then; a null pointer means no hold.
 */
#include "frontend/popups/field_pause.h"

#include <utility>

#include "platform/engine/engine.h"

namespace {

// The count of one engine's holds and the pace to go back to.
class Pause_Count : public eh::EngineService {
public:
    explicit Pause_Count(eh::Engine&) {}
    int holds = 0;
    float resume_scale = 1;
};

}  // namespace

Field_Pause Field_Pause::Take() {
    Field_Pause p;
    eh::Engine* engine = eh::Engine::current();
    if (!engine) return p;
    Pause_Count& count = engine->service<Pause_Count>();
    // Only the first hold saves the pace. A second would save 0, and the clock would never start
    // again.
    if (count.holds++ == 0) {
        count.resume_scale = engine->clock().scale;
        engine->clock().scale = 0;
    }
    p.engine_ = engine;
    return p;
}

Field_Pause::Field_Pause(Field_Pause&& other) noexcept : engine_(std::exchange(other.engine_, nullptr)) {}

Field_Pause& Field_Pause::operator=(Field_Pause&& other) noexcept {
    if (this != &other) {
        Release();
        engine_ = std::exchange(other.engine_, nullptr);
    }
    return *this;
}

void Field_Pause::Release() {
    // Emptied first, so the destructor after a `Release` finds null and does not count down twice.
    eh::Engine* engine = std::exchange(engine_, nullptr);
    if (!engine) return;
    Pause_Count& count = engine->service<Pause_Count>();
    if (count.holds > 0 && --count.holds == 0 && engine->clock().scale == 0) engine->clock().scale = count.resume_scale;
}

int Field_Pause::Holds() {
    eh::Engine* engine = eh::Engine::current();
    return engine ? engine->service<Pause_Count>().holds : 0;
}
