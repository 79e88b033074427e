// Bodies: force modes, gravity and drag, lobs, pushes against walls, and repeatable runs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "physics_fixture.h"
#include "platform/random/random.h"

namespace {

using namespace physics_test;
using eh::Shape;
using eh::Vec3;

eh::Body& body_at(eh::Engine& e, const std::string& name, Vec3 pos, Shape shape, Log* log = nullptr) {
    eh::GameObject& o = thing(e, name, pos, shape, false, log);
    return *o.add_component<eh::Body>();
}

TEST(PhysicsBodies, EachForceModeChangesTheVelocityOnceAtTheNextStep) {
    // h = 1/60, mass 2, no gravity or drag: Force gives F·h/m, Impulse F/m, VelocityChange F,
    // Acceleration F·h.
    struct Case {
        eh::ForceMode mode;
        float force, expected;
    };
    for (Case c : {Case{eh::ForceMode::Force, 60, 0.5f}, Case{eh::ForceMode::Impulse, 3, 1.5f},
                   Case{eh::ForceMode::VelocityChange, 3, 3}, Case{eh::ForceMode::Acceleration, 60, 1}}) {
        eh::Engine e;
        eh::Body& b = body_at(e, "B", {0, 5, 0}, Shape::sphere(0.5f));
        b.set_mass(2);
        b.set_gravity_scale(0);
        b.add_force({c.force, 0, 0}, c.mode);
        e.step(kStep);
        EXPECT_FLOAT_EQ(b.velocity().x, c.expected) << static_cast<int>(c.mode);
        e.step(kStep);
        EXPECT_FLOAT_EQ(b.velocity().x, c.expected) << "applied once";
        EXPECT_NEAR(b.transform().position().x, 2 * c.expected * kStep, 1e-6f);
    }
}

TEST(PhysicsBodies, GravityDragAndKinematicBodies) {
    eh::Engine e;
    eh::Body& falling = body_at(e, "Falling", {0, 50, 0}, Shape::sphere(0.5f));
    eh::Body& dragged = body_at(e, "Dragged", {10, 50, 0}, Shape::sphere(0.5f));
    dragged.set_gravity_scale(0);
    dragged.set_drag(6);
    dragged.set_velocity({10, 0, 0});
    eh::Body& still = body_at(e, "Still", {20, 50, 0}, Shape::sphere(0.5f));
    still.set_kinematic(true);
    still.add_force({100, 0, 0}, eh::ForceMode::VelocityChange);
    e.step(kStep);
    EXPECT_FLOAT_EQ(falling.velocity().y, -9.81f / 60);
    EXPECT_FLOAT_EQ(dragged.velocity().x, 10 / 1.1f);  // v / (1 + drag·h)
    EXPECT_EQ(still.transform().position(), (Vec3{20, 50, 0}));
    // A kinematic body goes where it is put and reports that speed.
    still.transform().set_position({21, 50, 0});
    e.step(kStep);
    EXPECT_FLOAT_EQ(still.velocity().x, 60);

    // Sliding on the ground at 5 with friction 0.6 slows by 0.6·9.81 a second: it stops after
    // 5 / 5.886 = 0.85 s (51 steps), 5² / (2·5.886) = 2.12 further on.
    eh::make_ground(e);
    eh::Body& slider = body_at(e, "Slider", {30, 0.5f, 0}, Shape::sphere(0.5f));
    slider.set_velocity({5, 0, 0});
    int moving = 0;
    for (int i = 0; i < 120; ++i) {
        e.step(kStep);
        if (slider.velocity().x > 0) ++moving;
    }
    EXPECT_NEAR(moving, 51, 1);
    EXPECT_NEAR(slider.transform().position().x, 32.12f, 0.1f);
}

TEST(PhysicsBodies, ALobPassesOverAMonsterAndLandsBeyondIt) {
    eh::Engine e;
    eh::make_ground(e);
    Log log;
    // A monster standing 3 units ahead, 2 tall.
    eh::GameObject& monster = thing(e, "Monster", {0, 0, 3}, Shape::capsule(0.5f, 2, {0, 1, 0}), false, nullptr, "Enemy");
    monster.add_component<eh::Body>()->set_kinematic(true);
    // A shot launched from 1 unit up: forward 300 and up 600 in the default force mode, mass 1,
    // so v0 = (0, 10, 5). Height at the monster (t = 0.6 s) is about 1 + 6 - 1.8 = 5.2; it comes
    // down to its radius 0.2 at t = (10 + sqrt(100 + 2·9.81·0.8)) / 9.81 = 2.12 s, z = 10.6.
    eh::Body& lob = body_at(e, "Lob", {0, 1, 0}, Shape::sphere(0.2f), &log);
    lob.add_relative_force({0, 0, 300});
    lob.add_force({0, 600, 0});
    int landed = -1;
    float landed_z = 0;
    for (int frame = 1; frame <= 200 && landed < 0; ++frame) {
        e.step(kStep);
        if (!log.empty() && log.back() == "Lob hit Ground") {
            landed = frame;
            landed_z = lob.transform().position().z;
        }
    }
    EXPECT_EQ(log, (Log{"Lob hit Ground"})) << "never touched the monster";
    EXPECT_NEAR(landed, 127, 3);
    EXPECT_NEAR(landed_z, 10.6f, 0.3f);
    EXPECT_NEAR(lob.transform().position().y, 0.2f, 1e-3f);
    EXPECT_TRUE(lob.touched_ground());
    EXPECT_FLOAT_EQ(lob.velocity().y, 0) << "no bounce by default";
}

TEST(PhysicsBodies, APushedMonsterIsStoppedByAWall) {
    eh::Engine e;
    eh::make_ground(e);
    eh::make_wall(e, {5, 0, 0}, {1, 3, 10});  // its face toward the monster at x = 4.5
    Log log;
    eh::Body& monster = body_at(e, "Monster", {0, 0, 0}, Shape::capsule(0.5f, 2, {0, 1, 0}), &log);
    monster.set_kinematic(true);
    monster.transform().look_at({-1, 0, 0});  // facing away from the wall
    e.step(kStep);
    log.clear();
    // The push: dynamic for a while, a force along its backward axis (Δv = 1000·h/m ≈ 16.7).
    monster.set_kinematic(false);
    monster.add_relative_force({0, 0, -1000});
    float furthest = 0;
    for (int frame = 0; frame < 40; ++frame) {
        e.step(kStep);
        furthest = std::max(furthest, monster.transform().position().x);
    }
    EXPECT_NEAR(monster.transform().position().x, 4.0f, 1e-3f) << "against the wall, radius 0.5 off its face";
    EXPECT_LE(furthest, 4.0f + 1e-3f) << "never inside it";
    EXPECT_NEAR(monster.velocity().x, 0, 1e-4f);
    EXPECT_NEAR(monster.transform().position().y, 0, 1e-3f) << "standing on the ground";
    EXPECT_EQ(log, (Log{"Monster hit Wall"}));
    // A bouncy body comes back off the wall instead.
    eh::Body& ball = body_at(e, "Ball", {0, 0.5f, 3}, Shape::sphere(0.5f));
    ball.set_bounciness(1);
    ball.set_friction(0);
    ball.set_velocity({8, 0, 0});
    for (int frame = 0; frame < 70; ++frame) e.step(kStep);
    EXPECT_NEAR(ball.velocity().x, -8, 1e-3f);
    EXPECT_LT(ball.transform().position().x, 0);
}

// The same scene and seed, run twice, gives the same run frame by frame.
std::string run_arena(uint64_t seed) {
    eh::Random::seed(seed);
    eh::Engine e;
    eh::make_ground(e);
    eh::make_wall(e, {0, 0, 15}, {30, 3, 1});
    eh::make_wall(e, {0, 0, -15}, {30, 3, 1});
    eh::make_wall(e, {15, 0, 0}, {1, 3, 30});
    eh::make_wall(e, {-15, 0, 0}, {1, 3, 30});
    eh::make_wall(e, {3, 0, 2}, {2, 3, 6}, 30);
    Log log;
    for (int i = 0; i < 10; ++i) {
        Vec3 p{eh::Random::Range(-12.0f, 12.0f), 0, eh::Random::Range(-12.0f, 12.0f)};
        thing(e, "Zone" + std::to_string(i), p, Shape::sphere(1.5f), true, &log);
    }
    std::vector<eh::Body*> bodies;
    for (int i = 0; i < 40; ++i) {
        Vec3 p{eh::Random::Range(-12.0f, 12.0f), 0.5f, eh::Random::Range(-12.0f, 12.0f)};
        eh::Body& b = body_at(e, "Body" + std::to_string(i), p, i % 2 ? Shape::sphere(0.5f) : Shape::box({1, 1, 1}), &log);
        b.set_bounciness(1);
        b.set_friction(0);
        b.set_velocity({eh::Random::Range(-6.0f, 6.0f), 0, eh::Random::Range(-6.0f, 6.0f)});
        bodies.push_back(&b);
    }
    std::ostringstream out;
    out.precision(9);
    for (int frame = 0; frame < 240; ++frame) {
        e.step(kStep);
        for (eh::Body* b : bodies) {
            Vec3 p = b->transform().position();
            out << p.x << ',' << p.z << ';';
        }
        for (const std::string& line : log) out << line << '|';
        log.clear();
        out << '\n';
    }
    return out.str();
}

TEST(PhysicsBodies, TheSameSeedGivesTheSameRunFrameByFrame) {
    std::string a = run_arena(42), b = run_arena(42);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, run_arena(43));
    EXPECT_NE(a.find("enter"), std::string::npos) << "the run has contacts to compare";
}

}  // namespace
