// The character controller: sliding along walls, standing on the ground, falling, direct writes.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {

using namespace physics_test;
using eh::Shape;
using eh::Vec3;

eh::CharacterController& hero_at(eh::Engine& e, Vec3 pos) {
    eh::GameObject& o = e.create("Hero");
    o.set_tag("Player");
    o.transform().set_position(pos);
    return *o.add_component<eh::CharacterController>(0.5f, 2.0f);
}

TEST(PhysicsController, MovesSlideAlongWallsAndStopInCorners) {
    eh::Engine e;
    eh::make_ground(e);
    eh::make_wall(e, {2, 0, 0}, {1, 3, 10});  // its face at x = 1.5
    Log log;
    thing(e, "Pickup", {1, 0.5f, 2.7f}, Shape::sphere(0.3f), true, &log);
    eh::CharacterController& hero = hero_at(e, {0, 0, 0});

    eh::CollisionFlags f = hero.move({3, 0, 3});  // into the wall at 45 degrees
    Vec3 p = hero.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f, 1e-4f) << "the part along the wall is kept";
    EXPECT_NEAR(p.y, 0, 1e-6f);
    EXPECT_TRUE(f & eh::CollisionSides);
    EXPECT_TRUE(hero.is_grounded());
    e.step(kStep);
    EXPECT_EQ(log, (Log{"Pickup enter Hero"})) << "it walked into the pickup";

    // A second wall across the way makes a corner: both stop it.
    eh::make_wall(e, {0, 0, 5}, {10, 3, 1});  // its face at z = 4.5
    hero.move({2, 0, 4});
    p = hero.transform().position();
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.z, 4.0f, 1e-4f);

    // Writing the position moves it at once; the next move starts there.
    hero.transform().set_position({-10, 0, -10});
    hero.move({0.25f, 0, 0});
    EXPECT_NEAR(hero.transform().position().x, -9.75f, 1e-5f);
    EXPECT_NEAR(hero.transform().position().z, -10, 1e-5f);
}

TEST(PhysicsController, GroundedOnlyOnTheFloorAndFallingUntilThen) {
    eh::Engine e;
    eh::make_ground(e);
    eh::CharacterController& hero = hero_at(e, {0, 3, 0});
    // The hero's own rule: off the ground it falls at the constant speed of gravity.
    int frames = 0;
    while (!hero.is_grounded() && frames < 100) {
        hero.move({0, -9.81f * kStep, 0});
        ++frames;
        if (!hero.is_grounded()) {
            EXPECT_GT(hero.transform().position().y, 0.0f);
        }
    }
    EXPECT_EQ(frames, 19) << "3 units at 9.81 a second: 18.35 frames, so landed in the 19th";
    EXPECT_NEAR(hero.transform().position().y, 0, 1e-5f);
    hero.move({1, 0, 0});
    EXPECT_TRUE(hero.is_grounded()) << "walking along the floor stays grounded";
    hero.move({0, 2, 0});
    EXPECT_FALSE(hero.is_grounded());

    // A simple move falls faster and faster: from 2 up it lands after sqrt(2·2/9.81) = 0.64 s.
    frames = 0;
    while (!hero.simple_move({6, 0, 0}, kStep) && frames < 100) ++frames;
    EXPECT_NEAR(frames, 38, 1);
    EXPECT_NEAR(hero.transform().position().x, 1 + 6 * (frames + 1) * kStep, 1e-3f);
    EXPECT_NEAR(hero.transform().position().y, 0, 1e-5f);
}

}  // namespace
