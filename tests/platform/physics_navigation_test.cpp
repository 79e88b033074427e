// Navigation agents: walking to a destination and stopping, around walls, and after a push.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {

using namespace physics_test;
using eh::Shape;
using eh::Vec3;

// The returned agent belongs to an object created in the engine, so the reference is good only
// while that engine lives. The capsule's centre is lifted by 1, half its height, so `pos` is the
// point under its feet.
eh::NavAgent& monster_at(eh::Engine& e, Vec3 pos, float speed) {
    eh::GameObject& o = thing(e, "Monster", pos, Shape::capsule(0.5f, 2, {0, 1, 0}), false, nullptr, "Enemy");
    // The body has to be kinematic for the agent to walk: while it is dynamic the agent reports no
    // velocity and physics moves the object.
    o.add_component<eh::Body>()->set_kinematic(true);
    auto* agent = o.add_component<eh::NavAgent>();
    agent->set_speed(speed);
    return *agent;
}

TEST(PhysicsNavigation, AnAgentWalksToItsDestinationAndStops) {
    eh::Engine e;
    eh::make_ground(e);
    eh::NavAgent& agent = monster_at(e, {0, 0, 0}, 4);
    agent.set_destination({10, 0, 0});  // 10 units at 4 a second: 150 steps
    // One step short of arrival, so what remains is a single step's walk, 4/60 = 0.067 units.
    for (int i = 0; i < 149; ++i) e.step(kStep);
    EXPECT_FALSE(agent.arrived());
    EXPECT_NEAR(agent.remaining_distance(), 4 * kStep, 1e-3f);
    EXPECT_NEAR(agent.velocity().x, 4, 1e-3f);
    EXPECT_NEAR(agent.transform().forward().x, 1, 1e-5f) << "it faces where it walks";
    e.step(kStep);
    EXPECT_TRUE(agent.arrived());
    EXPECT_EQ(agent.transform().position(), (Vec3{10, 0, 0}));
    // The arriving step still moved the agent, so its velocity is checked for zero one step later.
    e.step(kStep);
    EXPECT_EQ(agent.velocity(), Vec3{});
    EXPECT_EQ(agent.transform().position(), (Vec3{10, 0, 0}));

    // Stopped, it stands; resumed, it walks on; with a stopping distance it halts short.
    agent.set_destination({10, 0, 6});
    // At 4 a second, 30 steps cover about 2 of the 6 units, so the stop comes in mid-walk.
    for (int i = 0; i < 30; ++i) e.step(kStep);
    agent.stop();
    Vec3 held = agent.transform().position();
    for (int i = 0; i < 30; ++i) e.step(kStep);
    EXPECT_EQ(agent.transform().position(), held);
    agent.resume();
    agent.set_stopping_distance(1);
    // About 4 units remain and the last one is not walked, so 3 units take some 45 steps; 120
    // leave room to overrun if the stopping distance were ignored.
    for (int i = 0; i < 120; ++i) e.step(kStep);
    EXPECT_TRUE(agent.arrived());
    EXPECT_NEAR(agent.transform().position().z, 5, 1e-3f);
    // Sent to where it stands (the monster's way of standing still), it stays.
    agent.set_destination(agent.transform().position());
    e.step(kStep);
    EXPECT_NEAR(agent.transform().position().z, 5, 1e-3f);
}

TEST(PhysicsNavigation, WallsAreWalkedAroundAndAWalledInPointIsApproached) {
    eh::Engine e;
    eh::make_ground(e);
    eh::GameObject& wall = eh::make_wall(e, {5, 0, 0}, {1, 3, 8});  // x 4.5..5.5, z -4..4
    eh::NavAgent& agent = monster_at(e, {0, 0, 0}, 5);
    agent.set_destination({10, 0, 0});
    // The corners are read only after a step has run with the new destination.
    e.step(kStep);
    ASSERT_GE(agent.corners().size(), 2u) << "no straight way";
    EXPECT_TRUE(agent.path_complete());
    eh::WorldShape footprint = wall.get_component<eh::Collider>()->world_shape();
    float nearest = 100, walked = 0;
    Vec3 last = agent.transform().position();
    // One step has already run, and `last` was taken after it, so `walked` leaves out that first
    // 5/60 = 0.083 units.
    int frames = 1;
    for (; frames < 600 && !agent.arrived(); ++frames) {
        e.step(kStep);
        Vec3 p = agent.transform().position();
        float nx, nz;
        // The distance is taken from the agent's position, its centre line, not from the capsule's
        // surface. `nx` and `nz` are only outputs the call requires.
        nearest = std::min(nearest, eh::core_distance(p.x, p.z, footprint, nx, nz));
        walked += Vec3::distance_flat(p, last);
        last = p;
    }
    EXPECT_TRUE(agent.arrived());
    EXPECT_EQ(agent.transform().position(), (Vec3{10, 0, 0}));
    EXPECT_GT(nearest, 0.1f) << "kept clear of the wall (radius 0.5 less half a cell's diagonal)";
    // Around the end at z = ±4: at least 2·sqrt(5² + 4.5²) = 13.5, and no wild detour.
    EXPECT_GT(walked, 13.4f);
    EXPECT_LT(walked, 15.5f);

    // A destination inside a closed pen: the agent goes as near as it can and says so.
    eh::make_wall(e, {20, 0, 4}, {6, 3, 1});
    // The four walls overlap at their corners, leaving no gap: the side walls span z -4.5..4.5 and
    // the end walls x 17..23. They go up after the agent has already walked here, so its next path
    // must take them into account.
    eh::make_wall(e, {20, 0, -4}, {6, 3, 1});
    eh::make_wall(e, {23, 0, 0}, {1, 3, 9});
    eh::make_wall(e, {17, 0, 0}, {1, 3, 9});
    agent.set_destination({18.5f, 0, 0});  // nearest from outside across the west wall
    EXPECT_FALSE(agent.arrived()) << "a new destination is not reached yet";
    for (int i = 0; i < 600 && !agent.arrived(); ++i) e.step(kStep);
    // Arriving means reaching the end of the path found, which need not be the destination;
    // `path_complete` tells the two apart.
    EXPECT_TRUE(agent.arrived());
    EXPECT_FALSE(agent.path_complete());
    EXPECT_LT(agent.transform().position().x, 16.5f) << "outside the pen's west wall";
    EXPECT_NEAR(agent.transform().position().z, 0, 1.0f);
}

TEST(PhysicsNavigation, APushedAgentWalksOnFromWhereThePushLeftIt) {
    eh::Engine e;
    eh::make_ground(e);
    eh::NavAgent& agent = monster_at(e, {0, 0, 0}, 3);
    eh::Body& body = *agent.game_object().get_component<eh::Body>();
    body.set_drag(5);
    agent.set_destination({10, 0, 0});
    for (int i = 0; i < 60; ++i) e.step(kStep);
    EXPECT_NEAR(agent.transform().position().x, 3, 1e-3f);

    // Knocked back: dynamic for 20 steps, a push of Δv = -600·h = -10 along x.
    body.set_kinematic(false);
    // The force is added once, before the loop, so later steps only carry on the slide while drag
    // slows it.
    body.add_force({-600, 0, 0});
    std::vector<float> xs;
    for (int i = 0; i < 20; ++i) {
        e.step(kStep);
        xs.push_back(agent.transform().position().x);
        EXPECT_EQ(agent.velocity(), Vec3{}) << "the agent does not walk while the push runs";
    }
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i], xs[i - 1]) << "the body slides back, step " << i;
    float pushed = xs.back();
    EXPECT_LT(pushed, 2.0f);
    EXPECT_NEAR(agent.transform().position().y, 0, 1e-3f);

    // Kinematic again, the agent resumes towards its old destination without being given it anew.
    // Its first step adds 3/60 = 0.05 to wherever the slide ended.
    body.set_kinematic(true);
    e.step(kStep);
    EXPECT_NEAR(agent.transform().position().x, pushed + 3 * kStep, 1e-4f) << "not snapped back to 3";
    for (int i = 0; i < 400 && !agent.arrived(); ++i) e.step(kStep);
    EXPECT_EQ(agent.transform().position(), (Vec3{10, 0, 0}));
}

}  // namespace

namespace {

TEST(PhysicsNavigation, AgentsSentToOnePointSpreadInsteadOfStacking) {
    eh::Engine e;
    eh::make_ground(e);
    std::vector<eh::NavAgent*> crowd;
    for (int i = 0; i < 4; ++i) {
        // They start at x -4.5, -1.5, 1.5 and 4.5. The outer two have 7.5 units to go, about 113
        // steps, so 300 leave time to settle.
        crowd.push_back(&monster_at(e, {static_cast<float>(i) * 3 - 4.5f, 0, -6}, 4));
        crowd.back()->set_destination({0, 0, 0});
    }
    for (int i = 0; i < 300; ++i) e.step(kStep);
    for (size_t a = 0; a < crowd.size(); ++a) {
        Vec3 pa = crowd[a]->transform().position();
        EXPECT_LT(Vec3::distance_flat(pa, {0, 0, 0}), 2.0f) << "still gathered at the point";
        // Starting at `a + 1` checks each pair once. Two capsules of radius 0.5 just touch at 1.0,
        // so 0.95 allows only a slight overlap.
        for (size_t b = a + 1; b < crowd.size(); ++b)
            EXPECT_GT(Vec3::distance_flat(pa, crowd[b]->transform().position()), 0.95f) << a << " and " << b;
    }
}

}  // namespace
