// The cost of a frame and of a named message.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace {

// Times a step of a thousand live objects, then the cost of reaching a handler by name beside a
// plain virtual call. Both message benchmarks build the same object: two components that handle
// the name sent, with one between them that does not. One passes the name as text on each send,
// the other makes it once before the loop.
struct Empty : eh::Component {
    void update() override {}
};

// One of the three components keeps a routine that waits a frame, and every frame one
// object is destroyed and one made, so the destroy queue and the start queue are exercised.
struct WithRoutine : eh::Component {
    void start() override { start_routine(Loop()); }
    void update() override {}
    eh::Routine Loop() {
        // Goes on without end, so the wait is what hands control back to the step each time round.
        for (;;) co_await eh::NextFrame{};
    }
};

void build(eh::GameObject& o) {
    o.add_component<Empty>();
    o.add_component<Empty>();
    o.add_component<WithRoutine>();
}

void BM_FrameOf1000ObjectsWith3Components(benchmark::State& state) {
    eh::Engine engine;
    engine.register_template("Thing", build);
    std::vector<eh::GameObject*> live;
    for (int i = 0; i < 1000; ++i) live.push_back(engine.instantiate("Thing", eh::Vec3{}));
    engine.step(1.0f / 60);
    // Walks the slots from 0 to 999 and round again, so the count stays at 1000. Each slot takes
    // its new object at once: a stale pointer left there would be destroyed again a lap later.
    size_t next = 0;
    for (auto _ : state) {
        engine.destroy(live[next]);
        live[next] = engine.instantiate("Thing", eh::Vec3{});
        next = (next + 1) % live.size();
        engine.step(1.0f / 60);
    }
}
BENCHMARK(BM_FrameOf1000ObjectsWith3Components)->Unit(benchmark::kMicrosecond);

struct Target : eh::Component {
    int hits = 0;
    void Hit(int v) { hits += v; }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable t = eh::MessageTable::of<Target>().on("Hit", &Target::Hit);
        return &t;
    }
};
struct Other : eh::Component {
    void Heal(float) {}
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable t = eh::MessageTable::of<Other>().on("Heal_Persent", &Other::Heal);
        return &t;
    }
};

void BM_NamedMessageTo3Components(benchmark::State& state) {
    eh::Engine engine;
    auto& o = engine.create("Monster");
    o.add_component<Target>();
    o.add_component<Other>();
    auto* t = o.add_component<Target>();
    for (auto _ : state) {
        o.send("Hit", 1);
    }
    benchmark::DoNotOptimize(t->hits);
}
BENCHMARK(BM_NamedMessageTo3Components);

void BM_NamedMessageInterned(benchmark::State& state) {
    eh::Engine engine;
    auto& o = engine.create("Monster");
    o.add_component<Target>();
    o.add_component<Other>();
    auto* t = o.add_component<Target>();
    static const eh::MsgName kHit{"Hit"};
    for (auto _ : state) {
        o.send(kHit, 1);
    }
    benchmark::DoNotOptimize(t->hits);
}
BENCHMARK(BM_NamedMessageInterned);

struct Virtual {
    virtual ~Virtual() = default;
    virtual void Hit(int v) = 0;
};
struct VirtualImpl : Virtual {
    int hits = 0;
    void Hit(int v) override { hits += v; }
};

void BM_DirectVirtualCall(benchmark::State& state) {
    VirtualImpl impl;
    Virtual* v = &impl;
    // Hides what `v` points to, so the compiler cannot turn the virtual call into a direct one.
    benchmark::DoNotOptimize(v);
    for (auto _ : state) {
        v->Hit(1);
        // Counts as a read of all memory, so `hits` is stored on each pass and the additions
        // cannot be merged into one.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DirectVirtualCall);

}  // namespace
