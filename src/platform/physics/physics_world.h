// The physics of one engine: the colliders, bodies, controllers and navigation agents of its
// scene objects, stepped at the engine's fixed step (1/60 s), and the queries on them.
//
// A step, in this order:
//   1. the static world (ground planes, walls) is re-read; moved or changed statics rebuild
//      its grid and the navigation grid;
//   2. every navigation agent walks (in the order the agents were enabled), then agents that
//      overlap one another are pushed apart a little;
//   3. every dynamic body moves (see body.h), pushed out of the static world's solid colliders;
//   4. every moving collider is placed; a uniform grid pairs the near ones, the static grid
//      pairs them with walls, and each pair is tested;
//   5. contacts that end are told, then contacts that begin, each sorted by the creation order
//      of the two colliders (older first); each is told to every component of the older
//      collider's object, then of the newer's. Nothing is told to or about a collider that is
//      no longer enabled, or whose object is destroyed, by the time its turn comes, so a
//      handler that destroys its object (or switches its collider off) ends every contact of
//      it left in that step.
// A collider that is switched off and on again starts afresh: everything still inside it
// begins again at the next step, with no end told for the old contact. A contact ends (and
// its end is told) only when two colliders that stayed enabled stop touching.
#pragma once
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/broad_phase.h"
#include "platform/physics/nav_grid.h"
#include "platform/physics/shape.h"

namespace eh {

class Body;
class Collider;
class NavAgent;

// What a query looks at.
struct QueryFilter {
    uint32_t layer_mask = ~0u;          // the layers it sees (bit n: layer n)
    bool hit_triggers = false;          // triggers too (they are skipped by default)
    std::string_view tag{};             // only colliders whose object has this tag; empty: any
    const GameObject* ignore = nullptr;  // skips the colliders of this object (the asker)
};

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point{};
    Vec3 normal{};
    float distance = 0;
};

class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    static PhysicsWorld& of(Engine& engine) { return engine.service<PhysicsWorld>(); }

    void fixed_step(float h) override { step(h); }
    // One physics step of h seconds (the engine runs it; tests and benchmarks may call it).
    void step(float h);

    // ---- settings
    Vec3 gravity() const { return gravity_; }
    void set_gravity(Vec3 g) { gravity_ = g; }
    // Whether colliders on these two layers (0..31) touch at all: contacts, response, nothing else.
    void set_layer_collision(int a, int b, bool collide);
    bool layers_collide(int a, int b) const;
    // The smallest cell edge of the grid that pairs moving colliders (cells grow to the widest
    // collider, up to 8 units; wider ones are tested against every other).
    void set_broad_phase_cell(float cell) { broad_.set_cell(cell); }
    const NavSettings& nav_settings() const { return nav_settings_; }
    void set_nav_settings(const NavSettings& s);

    // ---- queries (they read where the objects stand now)
    std::optional<RayHit> ray_cast(Vec3 origin, Vec3 direction, float max_distance = INFINITY,
                                   const QueryFilter& filter = {});
    // Every hit, nearest first (equal distances by creation order).
    std::vector<RayHit> ray_cast_all(Vec3 origin, Vec3 direction, float max_distance = INFINITY,
                                     const QueryFilter& filter = {});
    // Every collider touching the shape, in creation order.
    std::vector<Collider*> overlap(const WorldShape& shape, const QueryFilter& filter = {});
    std::vector<Collider*> overlap_sphere(Vec3 center, float radius, const QueryFilter& filter = {});
    // An upright capsule standing on `base` (its lowest point), `height` tall.
    std::vector<Collider*> overlap_capsule(Vec3 base, float radius, float height, const QueryFilter& filter = {});
    std::vector<Collider*> overlap_box(Vec3 center, Vec3 size, float yaw_deg = 0, const QueryFilter& filter = {});

    // ---- navigation (over the static world; see nav_grid.h)
    bool find_path(Vec3 from, Vec3 to, std::vector<Vec3>& corners);
    bool nav_line_clear(Vec3 a, Vec3 b);
    bool nav_blocked(Vec3 p);
    // Changes whenever the navigation grid is rebuilt.
    unsigned nav_version();

    // ---- what the last step found
    size_t contact_count() const { return contacts_.size(); }
    size_t moving_count() const { return moving_.size(); }
    size_t static_count() const { return statics_.size() + planes_.size(); }

    // ---- used by the components
    struct SlideResult {
        Vec3 position;
        Vec3 velocity;
        uint8_t flags;  // CollisionFlags
    };
    // Moves shapes (placed at `start`, carried together) at `velocity` for `duration`, pushed out of
    // the static world's solid colliders on layers that touch `layer`; the velocity loses what goes
    // into a surface (or bounces back by `bounce` when it hits faster than a crawl) and, sliding on
    // a surface below, `grip` units a second each second.
    SlideResult slide(WorldShape* shapes, size_t count, Vec3 start, Vec3 velocity, float duration, float bounce,
                      float grip, int layer, const GameObject* self);
    // Whether the shape rests on a solid surface within a hair below it.
    bool resting_below(const WorldShape& shape, int layer, const GameObject* self);
    void attach(Collider& c);
    void detach(Collider& c);
    void attach(Body& b);
    void detach(Body& b);
    void attach(NavAgent& a);
    void detach(NavAgent& a);
    void statics_changed() { statics_dirty_ = true; }

private:
    struct Posed {
        WorldShape shape;
        Bounds box;
        uint32_t slot;
        uint32_t generation;
        int layer;
        const GameObject* object;
        bool trigger;
    };
    struct Pair {
        uint64_t key;
        uint32_t slot_a, gen_a, slot_b, gen_b;
        bool trigger;
    };
    struct Event {
        bool begin;
        bool trigger;
        uint64_t seq_a, seq_b;  // creation order: a is the older
        uint32_t slot_a, gen_a, slot_b, gen_b;
    };

    struct Crowded {
        NavAgent* agent;
        Vec3 position;
        Vec3 push;
    };

    // A layer number in 0..31 (anything else counts as layer 0).
    static int layer_of(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }
    Collider* live(uint32_t slot, uint32_t generation) const;
    void refresh_statics();
    void separate_agents();
    void move_bodies(float h);
    void place_moving();
    void find_pairs();
    void add_pair(const Posed& a, const Posed& b);
    void tell_contacts();
    void tell(const Event& e, bool to_a);
    const std::vector<uint32_t>& statics_near(const Bounds& box);
    void ensure_nav();
    bool sees(const Collider& c, const QueryFilter& f) const;

    Engine& engine_;
    Vec3 gravity_{0, -9.81f, 0};
    uint32_t layer_masks_[32];
    float skin_ = 1e-3f;  // touching within this still counts as a contact

    std::vector<Collider*> slots_;  // attached colliders by slot; null where free
    std::vector<uint32_t> free_slots_;
    uint32_t generations_ = 0;
    std::vector<Body*> bodies_;
    std::vector<NavAgent*> agents_;

    // The static world.
    bool statics_dirty_ = true;
    std::vector<Posed> statics_, planes_;
    StaticGrid static_grid_;
    std::vector<uint32_t> near_;
    NavSettings nav_settings_;
    NavGrid nav_;
    bool nav_dirty_ = true;
    unsigned nav_version_ = 1;

    // Moving colliders and contacts.
    std::vector<Posed> moving_;
    std::vector<Bounds> boxes_;
    BroadPhase broad_;
    std::vector<std::pair<uint32_t, uint32_t>> candidates_;
    std::vector<Pair> found_;     // this step's contacts, while they are found
    std::vector<Pair> contacts_;  // the contacts standing after the last step
    PairTable contacts_index_;
    std::vector<uint8_t> seen_;
    std::vector<Event> events_;
    std::vector<WorldShape> scratch_shapes_;
    std::vector<const WorldShape*> near_shapes_;
    std::vector<Crowded> crowd_;
    BroadPhase agent_broad_;
};

// The physics of the current engine, for game code.
struct Physics {
    static PhysicsWorld& world() { return PhysicsWorld::of(*Engine::current()); }
    static std::optional<RayHit> ray_cast(Vec3 origin, Vec3 direction, float max_distance = INFINITY,
                                          const QueryFilter& filter = {}) {
        return world().ray_cast(origin, direction, max_distance, filter);
    }
    static std::vector<Collider*> overlap_sphere(Vec3 center, float radius, const QueryFilter& filter = {}) {
        return world().overlap_sphere(center, radius, filter);
    }
    static Vec3 gravity() { return world().gravity(); }
};

}  // namespace eh
