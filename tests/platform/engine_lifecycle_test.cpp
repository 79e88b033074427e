// Component life, routines, scenes and weak references.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace {

// Shared by Ordered and Updater, with no fixture to reset it, so a test clears it just before the
// steps it checks; otherwise lines from the set-up or from an earlier test would be compared too.
std::vector<std::string> g_log;

// Each N makes a separate type. That matters because set_script_order takes a type, not an object,
// so five instances of one class could not be given different places.
template <int N>
class Ordered : public eh::Component {
public:
    void awake() override { g_log.push_back("awake " + std::to_string(N)); }
    void start() override { g_log.push_back("start " + std::to_string(N)); }
};

TEST(EngineLifecycle, ScriptOrderDecidesWakeAndStartWhateverTheCreationOrder) {
    std::vector<int> creation{0, 1, 2, 3, 4};
    std::mt19937 shuffle_rng(7);
    for (int round = 0; round < 5; ++round) {
        std::shuffle(creation.begin(), creation.end(), shuffle_rng);
        eh::Engine engine;
        // Ordered<4> is given no order, yet is expected last, after the -20 of Ordered<3>: a type
        // without a set order comes behind these negative ones.
        engine.set_script_order<Ordered<0>>(-50);
        engine.set_script_order<Ordered<1>>(-40);
        engine.set_script_order<Ordered<2>>(-30);
        engine.set_script_order<Ordered<3>>(-20);
        // The lambda holds creation by reference and runs inside load_scene_now of the same round,
        // so it sees the current shuffle.
        engine.register_scene("S", [&](eh::Engine& e) {
            for (int k : creation) {
                auto& o = e.create("o" + std::to_string(k));
                // A template argument must be known at compile time, so the shuffled number has to
                // be mapped to its type by hand.
                switch (k) {
                    case 0: o.add_component<Ordered<0>>(); break;
                    case 1: o.add_component<Ordered<1>>(); break;
                    case 2: o.add_component<Ordered<2>>(); break;
                    case 3: o.add_component<Ordered<3>>(); break;
                    default: o.add_component<Ordered<4>>(); break;
                }
            }
        });
        g_log.clear();
        engine.load_scene_now("S");
        engine.step(1.0f / 60);
        // Script order applies to the two phases separately: no start comes before the last awake.
        EXPECT_EQ(g_log, (std::vector<std::string>{"awake 0", "awake 1", "awake 2", "awake 3", "awake 4", "start 0",
                                                   "start 1", "start 2", "start 3", "start 4"}));
    }
}

template <int N>
class Updater : public eh::Component {
public:
    void update() override { g_log.push_back("update " + std::to_string(N)); }
};

// A component added after another was destroyed still updates in script order, whether the
// destroyed one sat last in the update list (its hole at the back) or anywhere else.
TEST(EngineLifecycle, UpdateKeepsScriptOrderAfterADestroy) {
    for (bool destroy_last : {true, false}) {
        eh::Engine engine;
        engine.set_script_order<Updater<-10>>(-10);
        auto& a = engine.create("a");
        a.add_component<Updater<0>>();
        auto& b = engine.create("b");
        b.add_component<Updater<1>>();
        engine.step(1.0f / 60);
        engine.destroy(destroy_last ? &b : &a);
        engine.step(1.0f / 60);  // the destroyed one leaves its hole in the list

        // Added last but ordered first. With b destroyed the list is Updater<0> and then a hole;
        // filling that hole without sorting would log "update 0" before "update -10".
        engine.create("late").add_component<Updater<-10>>();
        g_log.clear();
        engine.step(1.0f / 60);
        const std::string kept = destroy_last ? "update 0" : "update 1";
        EXPECT_EQ(g_log, (std::vector<std::string>{"update -10", kept}))
            << (destroy_last ? "the hole at the back" : "a hole before the last");
    }
}

class Looper : public eh::Component {
public:
    int ticks = 0;
    int enables = 0;
    // Runs again on re-activation, and each run begins a fresh Tick. start_routine carries the
    // routine to its first wait, so ticks goes up at once.
    void on_enable() override {
        ++enables;
        start_routine(Tick());
    }
    eh::Routine Tick() {
        // The loop has no exit of its own: it lasts until the engine drops the routine, as happens
        // on deactivation.
        for (;;) {
            ++ticks;
            co_await eh::NextFrame{};
        }
    }
};

TEST(EngineLifecycle, RoutineStopsWhenAnAncestorIsDeactivatedAndRestartsOnEnable) {
    eh::Engine engine;
    auto& parent = engine.create("Parent");
    auto& child = engine.create("Child", &parent);
    auto* looper = child.add_component<Looper>();
    for (int i = 0; i < 3; ++i) engine.step(0.1f);
    int before = looper->ticks;
    EXPECT_EQ(before, 4);  // once at start, then once a frame
    // Only the parent is switched off; the child's own flag is not touched. The routine is gone at
    // once, before another step, and ticks stays at 4.
    parent.set_active(false);
    EXPECT_EQ(engine.routine_count(), 0u);
    for (int i = 0; i < 3; ++i) engine.step(0.1f);
    EXPECT_EQ(looper->ticks, before);
    parent.set_active(true);
    EXPECT_EQ(looper->enables, 2);
    engine.step(0.1f);
    // The new routine adds one tick inside set_active and one in the step, so 4 becomes 6.
    EXPECT_EQ(looper->ticks, before + 2);
}

TEST(EngineLifecycle, ScaledWaitsFreezeAtTimeScaleZeroAndUnscaledOnesDoNot) {
    struct Waiter : eh::Component {
        bool scaled = false, unscaled = false;
        void start() override {
            start_routine(A());
            start_routine(B());
        }
        eh::Routine A() {
            co_await eh::WaitSeconds{0.5f};
            scaled = true;
        }
        eh::Routine B() {
            co_await eh::WaitRealtime{0.5f};
            unscaled = true;
        }
    };
    eh::Engine engine;
    auto* w = engine.create("W").add_component<Waiter>();
    // Set before the first step, so the scaled wait makes no progress at all, while 40 frames of
    // 1/60 s give 0.67 s of unscaled time, past the 0.5 s that B waits.
    engine.clock().scale = 0;
    for (int i = 0; i < 40; ++i) engine.step(1.0f / 60);
    EXPECT_FALSE(w->scaled);
    EXPECT_TRUE(w->unscaled);
    engine.clock().scale = 1;
    // Thirty frames make 0.5 s; the 31st leaves room for rounding in the summed float time.
    for (int i = 0; i < 31; ++i) engine.step(1.0f / 60);
    EXPECT_TRUE(w->scaled);
}

TEST(EngineLifecycle, SceneLoadKeepsPersistentObjectsAndTheirRoutines) {
    eh::Engine engine;
    // Weak references can still be tested after the load, where a raw pointer to Dropped could not
    // tell that its object is gone. The raw looper stays usable because its object is kept.
    eh::Ref<eh::GameObject> kept, dropped;
    Looper* looper = nullptr;
    engine.register_scene("A", [&](eh::Engine& e) {
        auto& k = e.create("Kept");
        looper = k.add_component<Looper>();
        e.dont_destroy_on_load(&k);
        kept = &k;
        dropped = &e.create("Dropped");
    });
    engine.register_scene("B", [&](eh::Engine& e) { e.create("New"); });
    engine.load_scene_now("A");
    engine.step(0.1f);
    engine.load_scene("B");
    EXPECT_EQ(engine.active_scene(), "A");  // loads at the end of the frame
    engine.step(0.1f);
    EXPECT_EQ(engine.active_scene(), "B");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_NE(engine.find("New"), nullptr);
    // A tick gained in the next frame shows that the routine outlived scene A; had it been stopped
    // with the scene, the count would stand still.
    int t = looper->ticks;
    engine.step(0.1f);
    EXPECT_EQ(looper->ticks, t + 1);

    engine.load_scene("Nowhere");  // unknown: logged, nothing changes
    engine.step(0.1f);
    EXPECT_EQ(engine.active_scene(), "B");
}

// Hears the scene going, and sees whether its neighbour is still there then.
class UnloadWitness : public eh::Component {
public:
    // Being weak, it reads as none once the neighbour is destroyed, which turns the reported text
    // into "alone".
    eh::Ref<eh::GameObject> neighbour;
    // Must be set before the scene goes, since on_scene_unload uses it without a check.
    std::vector<std::string>* told = nullptr;
    void on_scene_unload() override {
        told->push_back(game_object().name() + (neighbour ? " sees its neighbour" : " alone"));
    }
};

TEST(EngineLifecycle, ComponentsOfAGoingSceneHearItBeforeAnyOfThemIsDestroyed) {
    eh::Engine engine;
    std::vector<std::string> told;
    engine.register_scene("A", [&](eh::Engine& e) {
        auto& first = e.create("First");
        auto& child = e.create("Child", &first);
        auto& kept = e.create("Kept");
        e.dont_destroy_on_load(&kept);
        auto* w1 = first.add_component<UnloadWitness>();
        auto* w2 = child.add_component<UnloadWitness>();
        // This one has no neighbour and would report "Kept alone" if it were told. The expected
        // list lacks that line, so a persistent object does not hear the scene going.
        auto* w3 = kept.add_component<UnloadWitness>();
        w1->told = w2->told = w3->told = &told;
        // Each points at the other, so whichever were destroyed first, the one told afterwards
        // would give it away.
        w1->neighbour = &child;
        w2->neighbour = &first;
    });
    engine.register_scene("B", [](eh::Engine&) {});
    engine.load_scene_now("A");
    engine.step(0.1f);
    engine.load_scene("B");
    engine.step(0.1f);
    EXPECT_EQ(told, (std::vector<std::string>{"First sees its neighbour", "Child sees its neighbour"}));
}

TEST(EngineLifecycle, WeakReferencesReadNoneAfterDestroy) {
    eh::Engine engine;
    auto& o = engine.create("Target");
    auto* c = o.add_component<Looper>();
    eh::Ref<eh::GameObject> ro(&o);
    eh::Ref<Looper> rc(c);
    // A reference to the derived type converts to one of the base type, and both read none after
    // the same destruction.
    eh::Ref<eh::Component> rbase(rc);
    engine.destroy(&o);
    EXPECT_TRUE(ro);  // destruction happens at the end of the frame
    engine.step(0.1f);
    EXPECT_FALSE(ro);
    EXPECT_FALSE(rc);
    EXPECT_FALSE(rbase);
    EXPECT_EQ(engine.find("Target"), nullptr);
}

TEST(EngineLifecycle, FindsSeeActiveObjectsInCreationOrder) {
    eh::Engine engine;
    auto& a = engine.create("Same");
    a.set_tag("Enemy");
    auto& b = engine.create("Same");
    b.set_tag("Enemy");
    b.add_component<Looper>();
    auto& c = engine.create("Same");
    c.set_tag("Enemy");
    EXPECT_EQ(engine.find("Same"), &a);
    // Lookups skip inactive objects, so b becomes the first of its name and a drops out of the tag
    // list.
    a.set_active(false);
    EXPECT_EQ(engine.find("Same"), &b);
    EXPECT_EQ(engine.find_all_with_tag("Enemy"), (std::vector<eh::GameObject*>{&b, &c}));
    EXPECT_EQ(engine.find_object_of_type<Looper>(), b.get_component<Looper>());
}

TEST(EngineLifecycle, ARoutineCanWaitForAnother) {
    struct Chain : eh::Component {
        std::vector<int> steps;
        void start() override { start_routine(Outer()); }
        eh::Routine Inner() {
            steps.push_back(1);
            co_await eh::WaitSeconds{0.2f};
            steps.push_back(2);
        }
        eh::Routine Outer() {
            steps.push_back(0);
            // Outer stays suspended until Inner has finished, its wait included, so 3 cannot come
            // before 2. The 20 frames give 0.33 s, enough for the 0.2 s wait.
            co_await Inner();
            steps.push_back(3);
        }
    };
    eh::Engine engine;
    auto* c = engine.create("C").add_component<Chain>();
    for (int i = 0; i < 20; ++i) engine.step(1.0f / 60);
    EXPECT_EQ(c->steps, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
