// The scene singletons' instance: stored at wake before the class's own wake work, the
// newest to wake wins, and it reads none once that component is destroyed.
#include <gtest/gtest.h>

#include "data/scene_singleton.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace {

class Probe : public SceneSingleton<Probe> {
public:
    bool saw_itself_at_wake = false;
    void on_awake() override { saw_itself_at_wake = instance.get() == this; }
};

TEST(SceneSingleton, TheNewestToWakeIsTheInstanceUntilItIsDestroyed) {
    eh::Engine engine;
    EXPECT_FALSE(Probe::instance);
    eh::GameObject& first = engine.create("First");
    Probe* a = first.add_component<Probe>();
    EXPECT_EQ(Probe::instance.get(), a);
    EXPECT_TRUE(a->saw_itself_at_wake);

    eh::GameObject& second = engine.create("Second");
    Probe* b = second.add_component<Probe>();
    EXPECT_EQ(Probe::instance.get(), b);

    engine.destroy(&second);
    engine.step(0);
    EXPECT_FALSE(Probe::instance) << "no fall back to an older one: callers see none";
    EXPECT_TRUE(first.alive());
}

}  // namespace
