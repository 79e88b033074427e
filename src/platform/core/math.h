// Small value types for positions, rotations, rectangles and colours.
#pragma once
#include <cmath>
#include <cstdint>

namespace eh {

// Two floats, zero by default. Equality is exact, so results that differ only by rounding compare
// unequal.
struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Spares the square root when only comparing: (3, 4) gives 25, to be held against a squared
    // range.
    constexpr float length_squared() const { return x * x + y * y; }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

// Height is y, and the ground plane is x and z, which flat(), up() and forward() all rely on.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // The divisor is not tested; normalized() checks the length before it divides.
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    // Multiplies component by component, unlike dot() and cross().
    constexpr Vec3 scaled(Vec3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float length_squared() const { return x * x + y * y + z * z; }
    // The same vector on the ground plane (height 0).
    constexpr Vec3 flat() const { return {x, 0, z}; }
    Vec3 normalized() const {
        float l = length();
        // A length of 1e-6 or less gives the zero vector instead of a huge or NaN one, so the
        // result is not always of length 1. For example, (3, 0, 4) becomes (0.6, 0, 0.8).
        return l > 1e-6f ? *this / l : Vec3{};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    // Distance on the ground plane, heights ignored.
    static float distance_flat(Vec3 a, Vec3 b) { return (a - b).flat().length(); }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order matters, since swapping the arguments flips the sign: up() crossed with forward()
    // gives +x.
    static constexpr Vec3 cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
};

// Rotation as a unit quaternion; built from Euler angles in degrees (yaw about y first).
struct Quat {
    // The default, w of 1 and the rest 0, is the rotation that turns nothing.
    float x = 0, y = 0, z = 0, w = 1;
    static Quat identity() { return {}; }
    static Quat from_euler(Vec3 deg);
    // The axis may have any length clearly above zero, as it is normalized first.
    static Quat angle_axis(float deg, Vec3 axis);
    static Quat look_rotation(Vec3 forward);  // about y only: the battle stands on a plane
    // The x angle comes back within -90 to 90, so the angles can differ from those given to
    // from_euler() and still mean the same rotation: (120, 0, 0) matches (60, 180, 180).
    Vec3 to_euler() const;
    // a * b turns by b first and then by a.
    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    // Negating the vector part inverts the rotation only at unit length; nothing here divides by
    // the length.
    Quat inverse() const { return {-x, -y, -z, w}; }
};

// A corner with a width and height that extend towards larger x and y.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // The near edges count as inside and the far ones do not, so a point on the border of two
    // adjoining rectangles belongs to one of them. A rectangle of zero width or height contains
    // nothing.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

// Channels run from 0 to 1, and the default is opaque white.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    // Scales bytes to that range: 255 becomes 1 and 51 becomes 0.2. Alpha is opaque when left out.
    static constexpr Color rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

}  // namespace eh
