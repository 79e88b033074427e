// Ray casts, overlaps and the navigation grid of the world.
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace eh {

namespace {

// Whether a ray can reach the box within max (a cheap test before the exact one).
bool ray_box(const Bounds& b, Vec3 o, Vec3 d, float max) {
    // t0..t1 is the stretch of the ray inside the pairs of faces tested so far. Along +x from 0, a
    // box from 2 to 4 leaves 2..4 when max is 10, but with max at 1 the stretch is empty and the
    // ray misses.
    float t0 = 0, t1 = max;
    const float org[3] = {o.x, o.y, o.z}, dir[3] = {d.x, d.y, d.z};
    const float lo[3] = {b.min.x, b.min.y, b.min.z}, hi[3] = {b.max.x, b.max.y, b.max.z};
    for (int i = 0; i < 3; ++i) {
        // Nearly parallel to this pair of faces: dividing would blow up, so the ray passes only if
        // it starts between them.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (org[i] < lo[i] || org[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - org[i]) / dir[i], c = (hi[i] - org[i]) / dir[i];
        // A ray going the negative way meets the high face first.
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------- queries

bool PhysicsWorld::sees(const Collider& c, const QueryFilter& f) const {
    const GameObject& o = c.game_object();
    if (!((f.layer_mask >> layer_of(o.layer)) & 1u)) return false;
    if (c.trigger_ && !f.hit_triggers) return false;
    if (&o == f.ignore) return false;
    // An empty tag in the filter accepts any object.
    if (!f.tag.empty() && o.tag() != f.tag) return false;
    return true;
}

// Poses each live collider afresh from the slots instead of using the step's lists, so the answer
// doesn't depend on when the last step ran.
std::vector<RayHit> PhysicsWorld::ray_cast_all(Vec3 origin, Vec3 direction, float max_distance,
                                               const QueryFilter& filter) {
    std::vector<RayHit> hits;
    // Unit length makes t a distance in world units. No direction, or a negative or NaN limit,
    // gives no hits.
    Vec3 d = direction.normalized();
    if (d == Vec3{} || !(max_distance >= 0)) return hits;
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        Collider* c = slots_[slot];
        if (!c || !live(slot, c->generation_) || !sees(*c, filter)) continue;
        WorldShape s = c->world_shape();
        if (!s.is_plane() && !ray_box(s.bounds(), origin, d, max_distance)) continue;
        float t;
        Vec3 n;
        if (ray_hit(s, origin, d, max_distance, t, n)) hits.push_back({c, origin + d * t, n, t});
    }
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) {
        // Equal distances go by sequence, which keeps the result repeatable.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->sequence() < b.collider->sequence();
    });
    return hits;
}

std::optional<RayHit> PhysicsWorld::ray_cast(Vec3 origin, Vec3 direction, float max_distance, const QueryFilter& filter) {
    std::vector<RayHit> hits = ray_cast_all(origin, direction, max_distance, filter);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> PhysicsWorld::overlap(const WorldShape& shape, const QueryFilter& filter) {
    std::vector<Collider*> out;
    Bounds box = shape.bounds().grown(skin_);
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        Collider* c = slots_[slot];
        if (!c || !live(slot, c->generation_) || !sees(*c, filter)) continue;
        WorldShape s = c->world_shape();
        if (!s.is_plane() && !s.bounds().overlaps(box)) continue;
        Vec3 n;
        // The same tolerance as for contacts: a gap up to skin_ counts as overlap, which is why
        // the box above was grown too.
        if (penetration(shape, s, n) >= -skin_) out.push_back(c);
    }
    std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) { return a->sequence() < b->sequence(); });
    return out;
}

std::vector<Collider*> PhysicsWorld::overlap_sphere(Vec3 center, float radius, const QueryFilter& filter) {
    return overlap(WorldShape::place(Shape::sphere(radius), center), filter);
}

std::vector<Collider*> PhysicsWorld::overlap_capsule(Vec3 base, float radius, float height, const QueryFilter& filter) {
    // `base` is the bottom, so the centre is lifted by half the height: 1 for a height of 2.
    return overlap(WorldShape::place(Shape::capsule(radius, height, {0, height * 0.5f, 0}), base), filter);
}

std::vector<Collider*> PhysicsWorld::overlap_box(Vec3 center, Vec3 size, float yaw_deg, const QueryFilter& filter) {
    return overlap(WorldShape::place(Shape::box(size), center, yaw_deg), filter);
}

// ---------------------------------------------------------------- navigation

void PhysicsWorld::ensure_nav() {
    // Must come first, because re-placing the statics can itself mark the grid for a rebuild.
    if (statics_dirty_) refresh_statics();
    if (!nav_dirty_) return;
    std::vector<WorldShape> obstacles;
    for (const Posed& s : statics_)
        if (!s.trigger) obstacles.push_back(s.shape);
    nav_.build(obstacles, nav_settings_);
    nav_dirty_ = false;
    // Changes with each rebuild, so a stored value tells whether the grid has been rebuilt since.
    ++nav_version_;
}

bool PhysicsWorld::find_path(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
    ensure_nav();
    return nav_.find_path(from, to, corners);
}

bool PhysicsWorld::nav_line_clear(Vec3 a, Vec3 b) {
    ensure_nav();
    return nav_.line_clear(a, b);
}

bool PhysicsWorld::nav_blocked(Vec3 p) {
    ensure_nav();
    return nav_.blocked_at(p.x, p.z);
}

unsigned PhysicsWorld::nav_version() {
    // Rebuilds first if needed, so the number already counts a pending change.
    ensure_nav();
    return nav_version_;
}

}  // namespace eh
