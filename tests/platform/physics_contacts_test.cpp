// Contacts: begins and ends, their order, re-enabled colliders, destroyed objects, filters.
#include <gtest/gtest.h>

#include <algorithm>

#include "physics_fixture.h"

namespace {

using namespace physics_test;
using eh::Shape;
using eh::Vec3;

// Switches its object's collider off and on again in one update, when asked.
struct Reopen : eh::Component {
    bool now = false;
    void update() override {
        if (!now) return;
        now = false;
        auto* c = game_object().get_component<eh::Collider>();
        c->set_enabled(false);
        c->set_enabled(true);
    }
};

TEST(PhysicsContacts, AColliderReopenedInOneFrameBeginsAgainWithEverythingInside) {
    eh::Engine e;
    Log log;
    // A pickup volume and two drops lying inside it; no ground, so nothing else touches.
    eh::GameObject& volume = thing(e, "Volume", {0, 5, 0}, Shape::sphere(2), true, &log);
    auto* reopen = volume.add_component<Reopen>();
    thing(e, "DropA", {1, 5, 0}, Shape::box({0.5f, 0.5f, 0.5f}), false, &log);
    thing(e, "DropB", {-1, 5, 0}, Shape::sphere(0.3f), false, &log);

    e.step(kStep);
    EXPECT_EQ(log, (Log{"Volume enter DropA", "DropA enter Volume", "Volume enter DropB", "DropB enter Volume"}));
    log.clear();
    e.step(kStep);
    EXPECT_TRUE(log.empty()) << "a contact that stands is told once";

    reopen->now = true;  // off and on within this frame's update
    e.step(kStep);
    e.step(kStep);
    EXPECT_EQ(log, (Log{"Volume enter DropA", "DropA enter Volume", "Volume enter DropB", "DropB enter Volume"}))
        << "no end for the old contact, a fresh begin at the next step";
    log.clear();

    // The same through the object: off in one frame, on in the next.
    volume.set_active(false);
    e.step(kStep);
    EXPECT_TRUE(log.empty()) << "a switched-off collider ends its contacts silently";
    volume.set_active(true);
    e.step(kStep);
    EXPECT_EQ(log, (Log{"Volume enter DropA", "DropA enter Volume", "Volume enter DropB", "DropB enter Volume"}));
}

// A shot that stops at the first monster it touches: it strikes and destroys itself. What it
// did is kept by the test, since the shot is gone when the frame ends.
struct Shot : eh::Component {
    int& strikes;
    bool& pinged;
    Shot(int& s, bool& p) : strikes(s), pinged(p) {}
    void on_trigger_enter(eh::Collider& other) override {
        if (!other.game_object().compare_tag("Enemy")) return;
        ++strikes;
        other.game_object().send("Hit", 10);
        engine().destroy(&game_object());
        game_object().send("Ping");  // a destroyed object hears nothing more, even now
    }
    void Ping() { pinged = true; }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable t = eh::MessageTable::of<Shot>().on("Ping", &Shot::Ping);
        return &t;
    }
};

struct Monster : eh::Component {
    int damage = 0;
    void Hit(int d) { damage += d; }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable t = eh::MessageTable::of<Monster>().on("Hit", &Monster::Hit);
        return &t;
    }
};

TEST(PhysicsContacts, AnObjectDestroyedByItsContactIsTouchedByNothingMoreInThatStep) {
    eh::Engine e;
    eh::make_ground(e);
    Log log;
    eh::GameObject& m1 = thing(e, "M1", {0, 0, 2}, Shape::capsule(0.5f, 2, {0, 1, 0}), false, &log, "Enemy");
    eh::GameObject& m2 = thing(e, "M2", {0, 0, 2.6f}, Shape::capsule(0.5f, 2, {0, 1, 0}), false, &log, "Enemy");
    m1.get_component<eh::Collider>()->set_contact_tags({"Shot"});
    m2.get_component<eh::Collider>()->set_contact_tags({"Shot"});
    auto* hurt1 = m1.add_component<Monster>();
    auto* hurt2 = m2.add_component<Monster>();
    // The shot appears overlapping both monsters; its log comes after the shot component, and
    // hears the contact that destroyed it, as a message would reach it.
    eh::GameObject& shot = e.create("Shot");
    shot.set_tag("Shot");
    shot.transform().set_position({0, 1, 2.3f});
    shot.add_component<eh::Collider>(Shape::sphere(0.4f), true);
    int strikes = 0;
    bool pinged = false;
    shot.add_component<Shot>(strikes, pinged);
    shot.add_component<ContactLog>(&log);
    eh::Ref<eh::GameObject> alive(&shot);

    e.step(kStep);
    EXPECT_EQ(strikes, 1);
    EXPECT_FALSE(pinged);
    EXPECT_EQ(hurt1->damage, 10);
    EXPECT_EQ(hurt2->damage, 0) << "the second monster is never struck";
    EXPECT_EQ(log, (Log{"M1 enter Shot", "Shot enter M1"})) << "nothing of the second monster";
    EXPECT_FALSE(alive) << "gone at the end of the frame";
    e.step(kStep);
    EXPECT_EQ(log.size(), 2u);
}

TEST(PhysicsContacts, EndsComeBeforeBeginsEachInCreationOrder) {
    eh::Engine e;
    Log log;
    eh::GameObject& zone = thing(e, "Zone", {0, 5, 0}, Shape::box({4, 4, 4}), true, &log);
    eh::GameObject& c = thing(e, "C", {0, 5, 1}, Shape::sphere(0.5f), false, &log);
    eh::GameObject& b = thing(e, "B", {0, 5, -1}, Shape::sphere(0.5f), false, &log);
    eh::GameObject& d = thing(e, "D", {10, 5, 0}, Shape::sphere(0.5f), false, &log);
    (void)zone;
    (void)c;
    e.step(kStep);
    EXPECT_EQ(log, (Log{"Zone enter C", "C enter Zone", "Zone enter B", "B enter Zone"}));
    log.clear();
    // In one step B leaves and D comes in; C touching D is a collision of two solids.
    b.transform().set_position({10, 5, -5});
    d.transform().set_position({0.6f, 5, 1});
    e.step(kStep);
    EXPECT_EQ(log, (Log{"Zone exit B", "B exit Zone", "Zone enter D", "D enter Zone", "C hit D", "D hit C"}));
}

TEST(PhysicsContacts, LayersKeepPairsApartAndTagsChooseWhatAnObjectHears) {
    eh::Engine e;
    auto& world = eh::PhysicsWorld::of(e);
    Log log;
    // The hero's own magnet volume on its own layer never meets the hero's body.
    eh::GameObject& hero = thing(e, "Hero", {0, 0, 0}, Shape::capsule(0.5f, 2, {0, 1, 0}), false, &log, "Player");
    hero.layer = 8;
    eh::GameObject& magnet = thing(e, "Magnet", {0, 1, 0}, Shape::sphere(3), true, &log, "mag");
    magnet.layer = 9;
    world.set_layer_collision(8, 9, false);
    // A drop listens only for the hero and the magnet; the hero hears everything.
    eh::GameObject& drop = thing(e, "Drop", {0.7f, 0.5f, 0}, Shape::sphere(0.3f), true, &log);
    drop.get_component<eh::Collider>()->set_contact_tags({"Player", "mag"});
    thing(e, "Stone", {0.7f, 0.5f, 0.5f}, Shape::sphere(0.3f), false, &log, "Stone");
    e.step(kStep);
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Log{"Drop enter Hero", "Drop enter Magnet", "Hero enter Drop", "Magnet enter Drop",
                        "Magnet enter Stone", "Stone enter Drop", "Stone enter Magnet"}))
        << "no hero-magnet pair at all; the drop does not hear the stone, the stone hears the drop";
}

TEST(PhysicsContacts, TheEngineStepsPhysicsByTheFixedStepOfScaledTime) {
    eh::Engine e;
    eh::PhysicsWorld::of(e);
    struct Case {
        float frame, scale;
        long steps;
    };
    for (Case c : {Case{1.0f / 60, 1, 1}, Case{1.0f / 30, 1, 2}, Case{1.0f / 60, 0, 0}, Case{1.0f / 120, 1, 0},
                   Case{1.0f, 1, 5}}) {
        e.clock().scale = c.scale;
        e.clock().fixed_accumulator = 0;
        long before = e.clock().fixed_steps;
        e.step(c.frame);
        EXPECT_EQ(e.clock().fixed_steps - before, c.steps) << "frame " << c.frame << " scale " << c.scale;
    }
    // Two half frames make one step; a stall longer than five steps drops the rest.
    e.clock().fixed_accumulator = 0;
    long before = e.clock().fixed_steps;
    e.step(1.0f / 120);
    e.step(1.0f / 120);
    EXPECT_EQ(e.clock().fixed_steps - before, 1);
}

}  // namespace
