// One physics step of a walled arena: moving bodies bouncing off the walls and pillars while
// they pass through trigger volumes, stepped by our physics and, on the same scene, by Box2D.
//
// The scene grows with the body count at a constant density: n bodies (radius 0.5, 2 to 6
// units a second), n / 5 triggers (radius 1.5), a square arena of side 100·sqrt(n / 500) with
// four walls and sixteen pillars. Bodies do not push each other (ours never do; Box2D is told
// so by its collision filter), so both engines do the same work: move, bounce off the static
// world, report trigger contacts. A second Box2D run lets the bodies collide, for scale.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/random/random.h"

namespace {

// Builds a seeded layout as plain data, loads it into two physics engines and times their steps.
// `Ours` turns it into game objects on the x/z plane, `Box2D` into fixtures in a world without
// gravity, with z as its y. Both sides take 30 untimed steps first and report contacts and trigger
// entries per step, so the figures can be set side by side. The last benchmark takes only walls
// and starting points from a scene and sends navigation agents through it.
constexpr float kStep = 1.0f / 60.0f;

struct Scene {
    float side;
    struct Disc {
        float x, z, vx, vz;
    };
    std::vector<Disc> bodies, triggers;
    struct Block {
        float x, z, w, d;  // centre and edge lengths on the ground plane
    };
    // The four outer walls come first and the pillars after them; `open_point` counts on this
    // order.
    std::vector<Block> walls;
};

Scene make_scene(int n) {
    // The fixed seed gives the same scene for the same n, which is what lets two engines be
    // compared. A draw added or moved below changes the ones after it.
    eh::Random::seed(2024);
    Scene s;
    // Keeps 20 square units for each body: 500 bodies get a side of 100, 2000 a side of 200.
    s.side = 100.0f * std::sqrt(static_cast<float>(n) / 500.0f);
    float h = s.side / 2;
    // Centred on the edge and 2 thick, so the inner face lies at h - 1; the extra 2 in length
    // closes the corners.
    s.walls = {{0, h, s.side + 2, 2}, {0, -h, s.side + 2, 2}, {h, 0, 2, s.side + 2}, {-h, 0, 2, s.side + 2}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k) s.walls.push_back({-h + s.side * (i + 0.5f) / 4, -h + s.side * (k + 0.5f) / 4, 3, 3});
    // Draws points until one is clear of the pillars. The limit h - 2 keeps a body of radius 0.5
    // half a unit off the wall's inner face.
    auto open_point = [&](float& x, float& z) {
        for (;;) {
            x = eh::Random::Range(-h + 2, h - 2);
            z = eh::Random::Range(-h + 2, h - 2);
            bool clear = true;
            // A pillar reaches 1.5 from its centre, so 2.5 leaves room for a body's radius and
            // half a unit more.
            for (size_t w = 4; w < s.walls.size(); ++w)
                if (std::fabs(x - s.walls[w].x) < 2.5f && std::fabs(z - s.walls[w].z) < 2.5f) clear = false;
            if (clear) return;
        }
    };
    for (int i = 0; i < n; ++i) {
        Scene::Disc d{};
        open_point(d.x, d.z);
        float speed = eh::Random::Range(2.0f, 6.0f), angle = eh::Random::Range(0.0f, 6.2831853f);
        d.vx = speed * std::cos(angle);
        d.vz = speed * std::sin(angle);
        s.bodies.push_back(d);
    }
    for (int i = 0; i < n / 5; ++i) {
        Scene::Disc d{};
        open_point(d.x, d.z);
        s.triggers.push_back(d);
    }
    return s;
}

// ---------------------------------------------------------------- ours

struct Counter : eh::Component {
    // Not owned: points at `Ours::enters`, which all zones share, so an `Ours` must stay where it
    // was built.
    long* enters;
    explicit Counter(long* e) : enters(e) {}
    void on_trigger_enter(eh::Collider&) override { ++*enters; }
};

struct Ours {
    eh::Engine engine;
    eh::PhysicsWorld& world = eh::PhysicsWorld::of(engine);
    long enters = 0;
    explicit Ours(const Scene& s) {
        eh::make_ground(engine);
        for (const auto& w : s.walls) eh::make_wall(engine, {w.x, 0, w.z}, {w.w, 3, w.d});
        for (const auto& b : s.bodies) {
            eh::GameObject& o = engine.create("Body");
            // The same height as the zones, so a body and a zone meet at 0.5 + 1.5 = 2 on the
            // plane, as the circles do in Box2D.
            o.transform().set_position({b.x, 0.5f, b.z});
            o.add_component<eh::Collider>(eh::Shape::sphere(0.5f));
            auto* body = o.add_component<eh::Body>();
            body->set_bounciness(1);
            body->set_friction(0);
            body->set_velocity({b.vx, 0, b.vz});
        }
        for (const auto& t : s.triggers) {
            eh::GameObject& o = engine.create("Zone");
            o.transform().set_position({t.x, 0.5f, t.z});
            o.add_component<eh::Collider>(eh::Shape::sphere(1.5f), true);
            o.add_component<Counter>(&enters);
        }
    }
};

void BM_OursStep(benchmark::State& state) {
    Scene s = make_scene(static_cast<int>(state.range(0)));
    Ours ours(s);
    // Half a second of game time before timing starts. Its entries stay in `enters`, so the rate
    // below divides by steps + 30.
    for (int i = 0; i < 30; ++i) ours.world.step(kStep);
    long steps = 0;
    for (auto _ : state) {
        ours.world.step(kStep);
        ++steps;
    }
    state.counters["contacts"] = static_cast<double>(ours.world.contact_count());
    state.counters["enters/step"] = static_cast<double>(ours.enters) / static_cast<double>(steps + 30);
}
BENCHMARK(BM_OursStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- Box2D

struct Listener : b2ContactListener {
    long enters = 0;
    void BeginContact(b2Contact* c) override {
        // Contacts with walls begin here too and are passed over. The filter keeps zones from
        // meeting each other, so one entry is one body and one zone.
        if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) ++enters;
    }
};

// Box2D lets two of these fixtures touch only if each one's mask holds the other's category. A
// body's mask is 0x5, walls and zones, or 0x7 when bodies collide as well; walls and zones list
// movers alone.
constexpr uint16 kWall = 0x1, kMover = 0x2, kZone = 0x4;

struct Box2D {
    b2World world{b2Vec2(0, 0)};
    Listener listener;
    Box2D(const Scene& s, bool bodies_collide) {
        world.SetContactListener(&listener);
        b2BodyDef ground_def;
        b2Body* ground = world.CreateBody(&ground_def);
        for (const auto& w : s.walls) {
            b2PolygonShape box;
            box.SetAsBox(w.w / 2, w.d / 2, b2Vec2(w.x, w.z), 0);
            b2FixtureDef f;
            f.shape = &box;
            f.filter.categoryBits = kWall;
            f.filter.maskBits = kMover;
            ground->CreateFixture(&f);
        }
        for (const auto& b : s.bodies) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(b.x, b.z);
            def.linearVelocity.Set(b.vx, b.vz);
            def.fixedRotation = true;
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.5f;
            b2FixtureDef f;
            f.shape = &circle;
            f.density = 1;
            f.friction = 0;
            f.restitution = 1;
            f.filter.categoryBits = kMover;
            f.filter.maskBits = static_cast<uint16>(kWall | kZone | (bodies_collide ? kMover : 0));
            body->CreateFixture(&f);
        }
        for (const auto& t : s.triggers) {
            b2BodyDef def;
            def.position.Set(t.x, t.z);
            b2Body* zone = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 1.5f;
            b2FixtureDef f;
            f.shape = &circle;
            f.isSensor = true;
            f.filter.categoryBits = kZone;
            f.filter.maskBits = kMover;
            zone->CreateFixture(&f);
        }
    }
};

void run_box2d(benchmark::State& state, bool bodies_collide) {
    Scene s = make_scene(static_cast<int>(state.range(0)));
    auto box = std::make_unique<Box2D>(s, bodies_collide);
    for (int i = 0; i < 30; ++i) box->world.Step(kStep, 8, 3);
    long steps = 0;
    for (auto _ : state) {
        box->world.Step(kStep, 8, 3);
        ++steps;
    }
    state.counters["contacts"] = static_cast<double>(box->world.GetContactCount());
    state.counters["enters/step"] = static_cast<double>(box->listener.enters) / static_cast<double>(steps + 30);
}

void BM_Box2DStep(benchmark::State& state) { run_box2d(state, false); }
BENCHMARK(BM_Box2DStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_Box2DStepBodiesColliding(benchmark::State& state) { run_box2d(state, true); }
BENCHMARK(BM_Box2DStepBodiesColliding)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------- navigation

// Agents chasing a target that circles the arena, around the pillars: the cost of walking,
// sight checks and re-planning in one step.
void BM_OursChasingAgents(benchmark::State& state) {
    Scene s = make_scene(500);
    eh::Engine engine;
    auto& world = eh::PhysicsWorld::of(engine);
    eh::make_ground(engine);
    for (const auto& w : s.walls) eh::make_wall(engine, {w.x, 0, w.z}, {w.w, 3, w.d});
    std::vector<eh::NavAgent*> agents;
    // Each agent starts at a body's point, so the count must not pass the scene's 500 bodies.
    for (int i = 0; i < state.range(0); ++i) {
        eh::GameObject& o = engine.create("Monster");
        o.transform().set_position({s.bodies[i].x, 0, s.bodies[i].z});
        o.add_component<eh::Collider>(eh::Shape::capsule(0.5f, 2, {0, 1, 0}));
        o.add_component<eh::Body>()->set_kinematic(true);
        agents.push_back(o.add_component<eh::NavAgent>());
        agents.back()->set_speed(3);
    }
    float t = 0;
    auto chase = [&] {
        t += kStep;
        // A circle of radius 30 runs between the inner and the outer pillars. At 0.3 radians a
        // second the target moves at 9, three times an agent's speed, and comes round in about 21
        // seconds.
        eh::Vec3 target{30 * std::cos(t * 0.3f), 0, 30 * std::sin(t * 0.3f)};
        for (eh::NavAgent* a : agents) a->set_destination(target);
        world.step(kStep);
    };
    for (int i = 0; i < 600; ++i) chase();  // the crowd forms behind the target
    for (auto _ : state) chase();
}
BENCHMARK(BM_OursChasingAgents)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
