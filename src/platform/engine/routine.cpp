/*
 * Turns what a coroutine awaits into data that can be polled. Each co_await overload clears the
 * previous wait, records a kind with its deadline, frame, condition or child in the shared state,
 * and suspends; nothing is resumed here. The state is held by shared_ptr, so its done flag can
 * still be read after the coroutine frame is gone, while Routine itself owns the frame.
 */
#include "platform/engine/routine.h"

#include <exception>

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace eh {

namespace {
// Needs a current engine: the pointer is dereferenced without a test.
Engine& engine() { return *Engine::current(); }

// Suspends unless the awaited thing is already over (a child that finished at once).
struct Suspend {
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
// Clears what a previous wait left behind, touching only the fields that hold something.
void clear_wait(RoutineWait& w) {
    if (w.condition) w.condition = nullptr;
    if (w.child) w.child.reset();
}
}  // namespace

Routine Routine::promise_type::get_return_object() {
    state = std::make_shared<RoutineState>();
    state->handle = Handle::from_promise(*this);
    return Routine(state->handle);
}

std::suspend_always Routine::promise_type::final_suspend() noexcept {
    // Suspending here keeps the finished frame allocated until a handle destroys it. If the
    // coroutine ran off its end instead, the frame would free itself and the owner's destroy()
    // would act on a dead handle.
    state->done = true;
    return {};
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type; both catches log it, so it does not reach whoever
        // resumed the routine.
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        log::error("routine stopped by an exception");
    }
    state->done = true;
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    clear_wait(state->wait);
    state->wait.kind = RoutineWait::Kind::Scaled;
    // An absolute deadline on the scaled clock: waiting 2.5 seconds at time 10 stores 12.5.
    state->wait.until = engine().clock().time + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealtime w) {
    clear_wait(state->wait);
    state->wait.kind = RoutineWait::Kind::Unscaled;
    state->wait.until = engine().clock().unscaled_time + static_cast<double>(w.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    clear_wait(state->wait);
    state->wait.kind = RoutineWait::Kind::Frame;
    state->wait.frame = engine().clock().frame;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    clear_wait(state->wait);
    state->wait.kind = RoutineWait::Kind::Until;
    state->wait.condition = std::move(w.condition);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine child) {
    clear_wait(state->wait);
    if (!child.handle) return {};
    // Taken before the child is moved away, since its handle is no longer ours to read afterwards.
    std::shared_ptr<RoutineState> c = child.handle.promise().state;
    if (state->owner) engine().start_routine(*state->owner, std::move(child), 0);
    state->wait.kind = RoutineWait::Kind::Child;
    state->wait.child = c;
    return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // Frees the frame held so far, which would otherwise leak; the source is then emptied so
        // that only one Routine destroys the new one.
        if (handle) handle.destroy();
        handle = o.handle;
        o.handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

}  // namespace eh
