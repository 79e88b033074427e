// The simple visual forms of the world: floating numbers and particle bursts live their
// life and go; visuals keep their animation state's clock.
#include <gtest/gtest.h>

#include "platform/render/visual.h"
#include "support/ui_world.h"

namespace eh {
namespace {

// Steps a world frame by frame and checks that effects with a set life leave it on time, unless
// they are pooled, and that a visual's clock counts from its latest state.
TEST(RenderWorld, FloatingNumbersAndBurstsRemoveThemselvesAfterTheirLife) {
    test_support::UiWorld h;
    GameObject& number = h.engine->create("Damage");
    auto* text = number.add_component<FloatingText>();
    text->show("1234", Color::rgba8(255, 80, 80));
    text->seconds = 0.5f;
    GameObject& pooled = h.engine->create("Pooled");
    auto* reused = pooled.add_component<FloatingText>();
    reused->seconds = 0.5f;
    // With this off the object outlives its text and is only made inactive, so its reference stays
    // usable below.
    reused->destroy_when_done = false;
    GameObject& burst = h.engine->create("Burst");
    auto* b = burst.add_component<ParticleBurst>();
    b->seconds = 0.3f;
    // Looks up by name because a finished object is destroyed, which leaves its reference
    // dangling.
    auto alive = [&](const char* name) { return h.engine->find(name) != nullptr; };
    h.frame({}, 0.25f);
    EXPECT_TRUE(alive("Damage") && alive("Burst"));
    // 0.45 s in all: past the burst's 0.3 but short of the number's 0.5.
    h.frame({}, 0.2f);
    EXPECT_FALSE(alive("Burst"));
    EXPECT_TRUE(alive("Damage"));
    h.frame({}, 0.1f);
    EXPECT_FALSE(alive("Damage"));
    EXPECT_FALSE(pooled.active_self()) << "a pooled number hides for its next use";
    pooled.set_active(true);
    EXPECT_NEAR(reused->age(), 0, 1e-6) << "shown again, it starts its life over";
}

TEST(RenderWorld, SettingAStateRestartsItsClock) {
    test_support::UiWorld h;
    GameObject& o = h.engine->create("Monster");
    auto* v = o.add_component<Visual>();
    EXPECT_EQ(v->state(), "Idle");
    h.frame({}, 0.5f);
    v->set_state("Hit");
    h.frame({}, 0.1f);
    // The half second spent in Idle does not carry over.
    EXPECT_NEAR(v->state_seconds(), 0.1f, 1e-5);
    // Setting the state already in force restarts the clock too.
    v->set_state("Hit");
    EXPECT_NEAR(v->state_seconds(), 0, 1e-6);
}

}  // namespace
}  // namespace eh
