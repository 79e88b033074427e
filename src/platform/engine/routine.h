// Timed routines as C++20 coroutines.
//
//     eh::Routine Wait_Then_Fire(float delay) {
//         co_await eh::WaitSeconds{delay};      // scaled game time
//         co_await eh::WaitRealtime{0.5f};      // unscaled time
//         co_await eh::NextFrame{};
//         co_await eh::WaitUntil{[this] { return ready; }};
//         co_await Other_Routine();             // runs it and waits for its end
//     }
//     start_routine(Wait_Then_Fire(1.0f));      // from a component
//
// A routine runs at once up to its first wait. It belongs to the component that started
// it: it stops when that component's object becomes inactive or the component is destroyed.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace eh {

class Component;
struct RoutineState;

struct WaitSeconds { float seconds; };
struct WaitRealtime { float seconds; };
struct NextFrame {};
struct WaitUntil { std::function<bool()> condition; };

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, Scaled, Unscaled, Frame, Until, Child } kind = Kind::None;
    double until = 0;                         // time at which Scaled / Unscaled waits end
    long frame = 0;                           // frame after which a Frame wait ends
    std::function<bool()> condition;          // Until
    std::shared_ptr<RoutineState> child;      // Child: ends when the child is done
};

struct Routine {
    struct promise_type {
        std::shared_ptr<RoutineState> state;
        Routine get_return_object();
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept;
        void return_void() noexcept {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealtime w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(Routine child);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& o) noexcept : handle(o.handle) { o.handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to the scheduler.
    Handle release() { auto h = handle; handle = nullptr; return h; }
    Handle handle = nullptr;
};

// The scheduler's record of one running routine; shared so a parent can watch a child.
struct RoutineState {
    Routine::Handle handle = nullptr;
    Component* owner = nullptr;
    uint32_t name = 0;  // interned name when started by name or by message, else 0
    RoutineWait wait;
    bool done = false;
    bool running = false;    // inside resume: its frame must not be destroyed now
    long started_frame = -1;  // a routine waits at least until the frame after it started
    uint64_t id = 0;
};

// A started routine; stop it through the component that owns it.
struct RoutineHandle {
    std::weak_ptr<RoutineState> state;
    bool running() const {
        auto s = state.lock();
        return s && !s->done;
    }
};

}  // namespace eh
