/*
 * Turns a collider shape and its object's pose into an upright world shape, then measures such
 * shapes against points, rays and one another. Both ways of placing end in place_turned, which
 * applies scale and offset, and everything after that reads only the placed result. Overlap tests
 * go through core_separation, which picks a ground-plane routine by kind; penetration then
 * combines its answer with the height intervals and the radii. Ray tests have their own route and
 * share only the box frame conversions. Nothing is kept between calls, so a shape has to be placed
 * again once its object moves.
 */
#include "platform/physics/shape.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/object.h"

namespace eh {

namespace {

// Zero counts as positive, so a point at the exact centre of a box still gets a unit direction
// rather than a zero one.
float sign_of(float v) { return v < 0 ? -1.0f : 1.0f; }

// A box's local frame on the ground plane: right (rx, rz), forward (-rz, rx).
void to_local(const WorldShape& b, float dx, float dz, float& lx, float& lz) {
    // Dot products with the two axes. (rx, rz) must be of unit length: only then does to_world
    // undo this exactly and are distances the same in both frames.
    lx = dx * b.rx + dz * b.rz;
    lz = -dx * b.rz + dz * b.rx;
}
void to_world(const WorldShape& b, float lx, float lz, float& dx, float& dz) {
    dx = lx * b.rx - lz * b.rz;
    dz = lx * b.rz + lz * b.rx;
}

// Point against a box's rectangle: signed distance, direction from the box toward the point.
float point_rect(float px, float pz, const WorldShape& b, float& nx, float& nz) {
    float lx, lz;
    to_local(b, px - b.x, pz - b.z, lx, lz);
    // The clamped point is the nearest one of the rectangle, so any remainder means the point lies
    // outside.
    float cx = std::clamp(lx, -b.hx, b.hx), cz = std::clamp(lz, -b.hz, b.hz);
    float ex = lx - cx, ez = lz - cz;
    if (ex != 0 || ez != 0) {
        float len = std::sqrt(ex * ex + ez * ez);
        to_world(b, ex / len, ez / len, nx, nz);
        return len;
    }
    // Inside or on the edge: the way out is through the nearer face, with ties going to local x.
    // With half sizes 2 and 1 and the point at local (1.5, 0.2), fx is 0.5 and fz 0.8, so the
    // result is -0.5 along +x.
    float fx = b.hx - std::fabs(lx), fz = b.hz - std::fabs(lz);
    if (fx <= fz) {
        to_world(b, sign_of(lx), 0, nx, nz);
        return -fx;
    }
    to_world(b, 0, sign_of(lz), nx, nz);
    return -fz;
}

// Two rectangles by separating axes: the largest gap, or minus the smallest overlap.
float rect_rect(const WorldShape& a, const WorldShape& b, float& nx, float& nz) {
    const float axes[4][2] = {{a.rx, a.rz}, {-a.rz, a.rx}, {b.rx, b.rz}, {-b.rz, b.rx}};
    float dx = a.x - b.x, dz = a.z - b.z;
    // Any real gap beats the starting -1, so best_gap stays negative only when no axis separates
    // the two.
    float best_gap = -1, best_overlap = INFINITY;
    float gx = 1, gz = 0, ox = 1, oz = 0;
    for (const auto& ax : axes) {
        float lx = ax[0], lz = ax[1];
        // Half the width of each rectangle as seen along this axis; the centres must be at least
        // pa + pb apart on it for the rectangles not to overlap.
        float pa = a.hx * std::fabs(a.rx * lx + a.rz * lz) + a.hz * std::fabs(-a.rz * lx + a.rx * lz);
        float pb = b.hx * std::fabs(b.rx * lx + b.rz * lz) + b.hz * std::fabs(-b.rz * lx + b.rx * lz);
        float d = dx * lx + dz * lz;
        float overlap = pa + pb - std::fabs(d);
        float s = sign_of(d);
        if (overlap < 0) {
            if (-overlap > best_gap) {
                best_gap = -overlap;
                gx = lx * s;
                gz = lz * s;
            }
        } else if (overlap < best_overlap) {
            best_overlap = overlap;
            ox = lx * s;
            oz = lz * s;
        }
    }
    // One separating axis is enough to prove them apart, so a gap wins over every overlap. Corner
    // to corner it falls short of the true distance: axis-aligned squares of half size 1 with
    // centres (5, 5) apart give 3, not about 4.24.
    if (best_gap >= 0) {
        nx = gx;
        nz = gz;
        return best_gap;
    }
    nx = ox;
    nz = oz;
    return -best_overlap;
}

// Signed distance between the cores of a and b on the ground plane, direction from b toward a.
float core_separation(const WorldShape& a, const WorldShape& b, float& nx, float& nz) {
    // There is no case for a plane here; it would be measured as a point, so callers have to deal
    // with planes first.
    bool ra = a.kind == ShapeKind::Box, rb = b.kind == ShapeKind::Box;
    if (ra && rb) return rect_rect(a, b, nx, nz);
    if (rb) return point_rect(a.x, a.z, b, nx, nz);
    if (ra) {
        // Measured from a's side, hence the flip to keep the direction pointing from b toward a.
        float d = point_rect(b.x, b.z, a, nx, nz);
        nx = -nx;
        nz = -nz;
        return d;
    }
    float dx = a.x - b.x, dz = a.z - b.z;
    float len = std::sqrt(dx * dx + dz * dz);
    if (len > 1e-9f) {
        nx = dx / len;
        nz = dz / len;
        return len;
    }
    // Coincident points have no direction of their own; a fixed one keeps the normal at unit
    // length and avoids dividing by zero.
    nx = 1;
    nz = 0;
    return 0;
}

// Distance to the first crossing of the sphere. The quadratic's leading term is left out, so d
// must be a unit vector. A miss, a sphere behind the origin or a start inside gives INFINITY,
// which loses any comparison for the nearer hit.
float ray_sphere(Vec3 o, Vec3 d, Vec3 c, float r) {
    Vec3 m = o - c;
    float b = Vec3::dot(m, d);
    float cc = Vec3::dot(m, m) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return INFINITY;
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : INFINITY;
}

}  // namespace

Shape Shape::sphere(float radius, Vec3 center) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

Shape Shape::capsule(float radius, float height, Vec3 center) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.center = center;
    return s;
}

Shape Shape::box(Vec3 size, Vec3 center) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.half_extents = size * 0.5f;
    s.center = center;
    return s;
}

Shape Shape::plane() {
    Shape s;
    s.kind = ShapeKind::Plane;
    return s;
}

namespace {
// Places a shape whose object's right axis on the ground plane is (rx, rz).
WorldShape place_turned(const Shape& shape, Vec3 position, float rx, float rz, Vec3 scale);
}  // namespace

WorldShape WorldShape::place(const Shape& shape, const Transform& t) {
    // Only the yaw counts, and only for a box or a shape set off its object's centre: the
    // forward axis flattened onto the ground plane.
    float rx = 1, rz = 0;
    // A round shape centred on its object looks the same at every yaw, so the rotation is not read
    // for it.
    if (shape.kind == ShapeKind::Box || shape.center.x != 0 || shape.center.z != 0) {
        Quat q = t.rotation();
        float fx = 2 * (q.x * q.z + q.w * q.y), fz = 1 - 2 * (q.x * q.x + q.y * q.y);
        float len = std::sqrt(fx * fx + fz * fz);
        // When the object faces straight up or down, its flattened forward vanishes and the
        // unturned axes stay.
        if (len > 1e-6f) {
            rx = fz / len;
            rz = -fx / len;
        }
    }
    return place_turned(shape, t.position(), rx, rz, t.lossy_scale());
}

WorldShape WorldShape::place(const Shape& shape, Vec3 position, float yaw_deg, Vec3 scale) {
    float yaw = yaw_deg * (3.14159265358979f / 180.0f);
    // Right is (cos, -sin), forward (sin, cos): the engine's yaw turns +z toward +x.
    return place_turned(shape, position, std::cos(yaw), -std::sin(yaw), scale);
}

namespace {
WorldShape place_turned(const Shape& shape, Vec3 position, float rx, float rz, Vec3 scale) {
    WorldShape w;
    w.kind = shape.kind;
    w.rx = rx;
    w.rz = rz;
    // A plane takes only the object's height; offset, scale and rotation have no effect on it.
    if (shape.kind == ShapeKind::Plane) {
        w.lo = w.hi = position.y;
        return w;
    }
    // Sizes use the absolute scale so a mirrored object keeps positive extents, while the offset
    // below keeps the sign and lands on the mirrored side.
    Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    Vec3 c = shape.center.scaled(scale);
    float dx, dz;
    to_world(w, c.x, c.z, dx, dz);
    w.x = position.x + dx;
    w.z = position.z + dz;
    float cy = position.y + c.y;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            // The largest axis decides, so an unevenly scaled sphere stays a sphere and covers its
            // widest side.
            w.r = shape.radius * std::max({s.x, s.y, s.z});
            w.lo = w.hi = cy;
            break;
        case ShapeKind::Capsule: {
            w.r = shape.radius * std::max(s.x, s.z);
            // Height includes the caps: radius 0.5 and height 2 leave 0.5 from the middle to each
            // cap centre. A height under two radii clamps to 0 and gives a sphere, which is then
            // taller than the height asked for.
            float half = std::max(0.0f, shape.height * s.y * 0.5f - w.r);
            w.lo = cy - half;
            w.hi = cy + half;
            break;
        }
        case ShapeKind::Box:
            w.hx = shape.half_extents.x * s.x;
            w.hz = shape.half_extents.z * s.z;
            w.lo = cy - shape.half_extents.y * s.y;
            w.hi = cy + shape.half_extents.y * s.y;
            break;
        case ShapeKind::Plane: break;
    }
    return w;
}
}  // namespace

Bounds WorldShape::bounds() const {
    if (kind == ShapeKind::Plane) return {{-INFINITY, -INFINITY, -INFINITY}, {INFINITY, lo, INFINITY}};
    float ex = r, ez = r;
    if (kind == ShapeKind::Box) {
        // The box around a turned rectangle: half sizes 2 and 1 turned by 90 degrees give 1 along
        // x and 2 along z.
        ex = hx * std::fabs(rx) + hz * std::fabs(rz);
        ez = hx * std::fabs(rz) + hz * std::fabs(rx);
    }
    return {{x - ex, lo - r, z - ez}, {x + ex, hi + r, z + ez}};
}

float WorldShape::thinnest() const {
    if (kind == ShapeKind::Box) return std::min({hx, hz, (hi - lo) * 0.5f});
    return r;
}

Vec3 WorldShape::closest_point(Vec3 p) const {
    if (kind == ShapeKind::Plane) return {p.x, std::min(p.y, lo), p.z};
    float cy = std::clamp(p.y, lo, hi);
    float qx = x, qz = z;
    if (kind == ShapeKind::Box) {
        float lx, lz;
        to_local(*this, p.x - x, p.z - z, lx, lz);
        float dx, dz;
        to_world(*this, std::clamp(lx, -hx, hx), std::clamp(lz, -hz, hz), dx, dz);
        qx = x + dx;
        qz = z + dz;
    }
    Vec3 core{qx, cy, qz};
    Vec3 d = p - core;
    float len = d.length();
    // Also guards the division below: past this line len is greater than r and so not zero.
    if (len <= r) return p;
    return core + d * (r / len);
}

float core_distance(float x, float z, const WorldShape& b, float& nx, float& nz) {
    // A default world shape is a point core, so the general routine can be reused.
    WorldShape p;
    p.x = x;
    p.z = z;
    return core_separation(p, b, nx, nz);
}

float penetration(const WorldShape& a, const WorldShape& b, Vec3& normal) {
    if (b.kind == ShapeKind::Plane) {
        normal = Vec3::up();
        // How far a's lowest point lies below the plane; negative while it is above.
        return b.lo - (a.lo - a.r);
    }
    if (a.kind == ShapeKind::Plane) {
        normal = -Vec3::up();
        return a.lo - (b.lo - b.r);
    }
    float nx, nz;
    float s2 = core_separation(a, b, nx, nz);
    // Height: the gap between the intervals, or minus the shorter way out of their overlap.
    float gv, ny;
    if (a.lo > b.hi) {
        gv = a.lo - b.hi;
        ny = 1;
    } else if (b.lo > a.hi) {
        gv = b.lo - a.hi;
        ny = -1;
    } else {
        // The intervals overlap, so a can leave by rising past b's top or sinking below its
        // bottom; ties go up.
        float up = b.hi - a.lo, down = a.hi - b.lo;
        if (up <= down) {
            gv = -up;
            ny = 1;
        } else {
            gv = -down;
            ny = -1;
        }
    }
    float reach = a.r + b.r;
    // Apart both ways, the two gaps are the legs of a right triangle. Spheres of radius 1 with
    // gaps 0.6 sideways and 0.8 in height are 1 apart, so they overlap by 2 - 1 = 1 along a
    // slanted normal.
    if (s2 > 0 && gv > 0) {
        float dist = std::sqrt(s2 * s2 + gv * gv);
        normal = {nx * s2 / dist, ny * gv / dist, nz * s2 / dist};
        return reach - dist;
    }
    // Level with each other in height, so the push is purely sideways; the next case is the
    // reverse, one above the other.
    if (s2 > 0) {
        normal = {nx, 0, nz};
        return reach - s2;
    }
    if (gv > 0) {
        normal = {0, ny, 0};
        return reach - gv;
    }
    // The cores themselves overlap, and the shorter way out is taken. A box sunk 0.1 into a floor
    // box whose sides are 2 away rises by 0.1; on a tie, height wins.
    float side = reach - s2, vertical = reach - gv;
    if (vertical <= side) {
        normal = {0, ny, 0};
        return vertical;
    }
    normal = {nx, 0, nz};
    return side;
}

bool ray_hit(const WorldShape& s, Vec3 o, Vec3 d, float max_distance, float& distance, Vec3& normal) {
    float t = INFINITY;
    Vec3 n{};
    if (s.kind == ShapeKind::Plane) {
        if (o.y < s.lo || d.y >= 0) return false;
        t = (s.lo - o.y) / d.y;
        n = Vec3::up();
    } else if (s.kind == ShapeKind::Box) {
        float ox, oz, dx, dz;
        // Turning into the box's frame keeps lengths, so distances found there hold in the world
        // too.
        to_local(s, o.x - s.x, o.z - s.z, ox, oz);
        to_local(s, d.x, d.z, dx, dz);
        const float org[3] = {ox, o.y - (s.lo + s.hi) * 0.5f, oz};
        const float dir[3] = {dx, d.y, dz};
        const float half[3] = {s.hx, (s.hi - s.lo) * 0.5f, s.hz};
        float enter = -INFINITY, exit = INFINITY;
        int axis = -1;
        float face = 0;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: the ray either stays between them all the way or
            // misses. Dividing by such a direction would be meaningless.
            if (std::fabs(dir[i]) < 1e-12f) {
                if (org[i] < -half[i] || org[i] > half[i]) return false;
                continue;
            }
            // The ray is in the box while it is between all three pairs of faces, from the latest
            // entry to the earliest exit. With half size 1, origin -3 and direction +1 it enters
            // at 2 through the negative face and leaves at 4.
            float t0 = (-half[i] - org[i]) / dir[i], t1 = (half[i] - org[i]) / dir[i];
            float f = -1;
            if (t0 > t1) {
                std::swap(t0, t1);
                f = 1;
            }
            if (t0 > enter) {
                enter = t0;
                axis = i;
                face = f;
            }
            exit = std::min(exit, t1);
            if (enter > exit) return false;
        }
        if (enter < 0 || axis < 0) return false;  // starts inside, or behind
        t = enter;
        if (axis == 1) {
            n = {0, face, 0};
        } else {
            float wx, wz;
            to_world(s, axis == 0 ? face : 0, axis == 2 ? face : 0, wx, wz);
            n = {wx, 0, wz};
        }
    } else {
        Vec3 c{s.x, std::clamp(o.y, s.lo, s.hi), s.z};
        if ((o - c).length_squared() <= s.r * s.r) return false;  // starts inside
        float a = d.x * d.x + d.z * d.z;
        float ox = o.x - s.x, oz = o.z - s.z;
        // The straight side exists only between the cap centres, so spheres skip it, as do
        // vertical rays, for which a is near 0 and would be divided by.
        if (s.hi > s.lo && a > 1e-12f) {
            float b = ox * d.x + oz * d.z;
            float cc = ox * ox + oz * oz - s.r * s.r;
            float disc = b * b - a * cc;
            if (disc >= 0) {
                float tc = (-b - std::sqrt(disc)) / a;
                float y = o.y + d.y * tc;
                // A crossing above or below the interval belongs to the endless cylinder, not to
                // the capsule; the caps decide there.
                if (tc >= 0 && y >= s.lo && y <= s.hi) {
                    t = tc;
                    n = Vec3{ox + d.x * tc, 0, oz + d.z * tc} / s.r;
                }
            }
        }
        // Whole spheres are tested, though part of each lies within the capsule. That part cannot
        // win, since a ray from outside crosses the capsule's surface first. For a sphere both
        // passes are the same.
        for (float cy : {s.lo, s.hi}) {
            Vec3 cap{s.x, cy, s.z};
            float tc = ray_sphere(o, d, cap, s.r);
            if (tc < t) {
                t = tc;
                n = (o + d * tc - cap) / s.r;
            }
        }
    }
    if (!(t <= max_distance)) return false;
    distance = t;
    normal = n;
    return true;
}

}  // namespace eh
