// Ray casts and overlap queries against the shapes of the world.
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace {

using namespace physics_test;
using eh::Shape;
using eh::Vec3;

struct Arena {
    eh::Engine e;
    eh::PhysicsWorld& world = eh::PhysicsWorld::of(e);
    eh::GameObject& ground = eh::make_ground(e);
    eh::GameObject& wall = eh::make_wall(e, {6, 0, 0}, {2, 3, 8});  // x 5..7, up to 3
    eh::GameObject& hero = thing(e, "Hero", {0, 0, 0}, Shape::capsule(0.5f, 2, {0, 1, 0}), false, nullptr, "Player");
    eh::GameObject& monster = thing(e, "Monster", {3, 0, 0}, Shape::capsule(0.5f, 2, {0, 1, 0}), false, nullptr, "Enemy");
    eh::GameObject& zone = thing(e, "Zone", {0, 3, 0}, Shape::sphere(1), true);
};

TEST(PhysicsQueries, RayCastsFindTheNearestSolidTheFilterLetsThrough) {
    Arena a;
    // Straight down onto the floor, through a trigger that rays skip unless asked.
    auto down = a.world.ray_cast({0, 5, 0}, {0, -1, 0}, 1000, {.ignore = &a.hero});
    ASSERT_TRUE(down);
    EXPECT_EQ(&down->collider->game_object(), &a.ground);
    EXPECT_FLOAT_EQ(down->distance, 5);
    EXPECT_EQ(down->normal, Vec3::up());
    auto with_triggers = a.world.ray_cast({0, 5, 0}, {0, -1, 0}, 1000, {.hit_triggers = true});
    ASSERT_TRUE(with_triggers);
    EXPECT_EQ(&with_triggers->collider->game_object(), &a.zone);
    EXPECT_FLOAT_EQ(with_triggers->distance, 1);

    // Forward from inside the hero: its own capsule is not hit, the monster is.
    auto ahead = a.world.ray_cast({0, 1, 0}, {1, 0, 0}, 2.6f);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(&ahead->collider->game_object(), &a.monster);
    EXPECT_FLOAT_EQ(ahead->distance, 2.5f);
    EXPECT_NEAR(ahead->normal.x, -1, 1e-6f);
    EXPECT_FALSE(a.world.ray_cast({0, 1, 0}, {1, 0, 0}, 2.4f)) << "too short";
    // Above the monster (2 tall) the wall is next; tags and layers filter.
    auto high = a.world.ray_cast({0, 2.8f, 0}, {1, 0, 0});
    ASSERT_TRUE(high);
    EXPECT_EQ(high->collider->game_object().tag(), "Wall");
    EXPECT_FLOAT_EQ(high->point.x, 5);
    auto walls = a.world.ray_cast({0, 1, 0}, {1, 0, 0}, 100, {.tag = "Wall"});
    ASSERT_TRUE(walls);
    EXPECT_FLOAT_EQ(walls->distance, 5);
    a.monster.layer = 4;
    auto not_4 = a.world.ray_cast({0, 1, 0}, {1, 0, 0}, 100, {.layer_mask = ~(1u << 4)});
    ASSERT_TRUE(not_4);
    EXPECT_EQ(not_4->collider->game_object().tag(), "Wall");
    // Every hit along one line, nearest first; a ray from under the floor misses it.
    std::vector<eh::RayHit> all = a.world.ray_cast_all({-3, 1, 0}, {1, 0, 0}, 100);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(&all[0].collider->game_object(), &a.hero);
    EXPECT_EQ(&all[1].collider->game_object(), &a.monster);
    EXPECT_EQ(&all[2].collider->game_object(), &a.wall);
    EXPECT_FALSE(a.world.ray_cast({20, -1, 0}, {0, -1, 0}));
}

TEST(PhysicsQueries, OverlapsListTouchingCollidersInCreationOrder) {
    Arena a;
    std::vector<eh::Collider*> near = a.world.overlap_sphere({1.5f, 1.5f, 0}, 1.2f);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(&near[0]->game_object(), &a.hero);
    EXPECT_EQ(&near[1]->game_object(), &a.monster);
    EXPECT_EQ(a.world.overlap_sphere({1.5f, 1.5f, 0}, 1.2f, {.tag = "Enemy"}).size(), 1u);
    // The floor counts when touched; triggers only when asked for.
    EXPECT_EQ(a.world.overlap_sphere({10, 0.5f, 10}, 0.5f).size(), 1u);
    EXPECT_EQ(a.world.overlap_sphere({0, 3, 0}, 0.1f).size(), 0u);
    EXPECT_EQ(a.world.overlap_sphere({0, 3, 0}, 0.1f, {.hit_triggers = true}).size(), 1u);
    // A capsule standing beside the wall touches it and the ground.
    EXPECT_EQ(a.world.overlap_capsule({4.6f, 0, 0}, 0.5f, 2).size(), 2u);
    EXPECT_EQ(a.world.overlap_capsule({4.6f, 3.6f, 0}, 0.5f, 2).size(), 0u) << "above the wall's top";
}

TEST(PhysicsQueries, ABoxTurnsWithItsObjectsYaw) {
    eh::Engine e;
    auto& world = eh::PhysicsWorld::of(e);
    eh::GameObject& plank = thing(e, "Plank", {0, 0, 0}, Shape::box({4, 1, 0.5f}, {0, 0.5f, 0}), false);
    auto hits = [&](Vec3 p) { return world.overlap_sphere(p, 0.1f).size(); };
    EXPECT_EQ(hits({1.5f, 0.5f, 0}), 1u);
    EXPECT_EQ(hits({0, 0.5f, 1.5f}), 0u);
    plank.transform().set_local_euler({0, 90, 0});  // now long along z
    EXPECT_EQ(hits({1.5f, 0.5f, 0}), 0u);
    EXPECT_EQ(hits({0, 0.5f, 1.5f}), 1u);
    plank.transform().set_local_euler({0, 45, 0});
    EXPECT_EQ(hits({1.2f, 0.5f, -1.2f}), 1u) << "right turns from +x toward -z";
    EXPECT_EQ(hits({1.2f, 0.5f, 1.2f}), 0u);
    auto ray = world.ray_cast({-5, 0.5f, 0}, {1, 0, 0});
    ASSERT_TRUE(ray);
    EXPECT_NEAR(ray->distance, 5 - 0.25f * std::sqrt(2.0f), 1e-5f) << "meets the long face";
    EXPECT_NEAR(ray->normal.x, -std::sqrt(0.5f), 1e-5f);
}

}  // namespace
