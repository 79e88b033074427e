// Collider shapes and the geometry between them.
//
// Every shape stands upright: only its object's yaw turns it. In world form a shape is a core
// on the ground plane (a point, or a yaw-turned rectangle) times a height interval, grown by a
// radius: a sphere is a point with a one-height interval, an upright capsule a point with the
// interval between its cap centres, a box a rectangle with radius 0. Distances between such
// products split into a ground-plane part and a height part, so one routine serves every pair.
#pragma once
#include <cstdint>

#include "platform/core/math.h"

namespace eh {

class Transform;

enum class ShapeKind : uint8_t { Sphere, Capsule, Box, Plane };

// A shape in its object's frame. The object's scale grows it; of its rotation only the yaw counts.
struct Shape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 center{};                       // offset from the object's origin, in its frame
    float radius = 0.5f;                 // sphere and capsule
    float height = 2.0f;                 // capsule: end to end, caps included
    Vec3 half_extents{0.5f, 0.5f, 0.5f};  // box

    static Shape sphere(float radius, Vec3 center = {});
    // An upright capsule `height` tall from cap to cap (at least two radii).
    static Shape capsule(float radius, float height, Vec3 center = {});
    // A box of edge lengths `size`, turned with its object's yaw.
    static Shape box(Vec3 size, Vec3 center = {});
    // The ground: everything below its object's height.
    static Shape plane();
};

struct Bounds {
    Vec3 min, max;
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Bounds grown(float by) const { return {min - Vec3{by, by, by}, max + Vec3{by, by, by}}; }
    Bounds merged(const Bounds& o) const {
        auto lo = [](float a, float b) { return b < a ? b : a; };
        auto hi = [](float a, float b) { return b > a ? b : a; };
        return {{lo(min.x, o.min.x), lo(min.y, o.min.y), lo(min.z, o.min.z)},
                {hi(max.x, o.max.x), hi(max.y, o.max.y), hi(max.z, o.max.z)}};
    }
};

// A shape placed in the world.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    float x = 0, z = 0;    // centre of the core on the ground plane
    float rx = 1, rz = 0;  // box: its local x axis on the ground plane (its forward is (-rz, rx))
    float hx = 0, hz = 0;  // box: half sizes along its local x and z
    float lo = 0, hi = 0;  // the core's height interval (a plane: its height, twice)
    float r = 0;           // radius around the core

    static WorldShape place(const Shape& shape, const Transform& t);
    static WorldShape place(const Shape& shape, Vec3 position, float yaw_deg = 0, Vec3 scale = Vec3::one());

    bool is_plane() const { return kind == ShapeKind::Plane; }
    Bounds bounds() const;
    Vec3 center() const { return {x, (lo + hi) * 0.5f, z}; }
    void translate(Vec3 d) {
        x += d.x;
        z += d.z;
        lo += d.y;
        hi += d.y;
    }
    // The smallest half-thickness, which bounds how far one sub-step may move the shape.
    float thinnest() const;
    // The nearest point of the shape to `p` (`p` itself when inside).
    Vec3 closest_point(Vec3 p) const;
};

// How far `a` must move along `normal` (unit, pointing away from `b`) to stop touching `b`:
// positive while they overlap, negative the gap between them (for two boxes a lower bound).
float penetration(const WorldShape& a, const WorldShape& b, Vec3& normal);

// Signed distance on the ground plane from the core of `b` to the point (x, z), and the unit
// direction from `b` toward it; negative inside the core (the radius not counted).
float core_distance(float x, float z, const WorldShape& b, float& nx, float& nz);

// The first entry of a ray (unit `dir`) into the shape within `max_distance`. A ray that starts
// inside the shape does not hit it.
bool ray_hit(const WorldShape& s, Vec3 origin, Vec3 dir, float max_distance, float& distance, Vec3& normal);

}  // namespace eh
