/*
 * Builds, combines and applies rotations held as quaternions, taking and giving degrees while
 * computing in radians. from_euler() chains three angle_axis() turns through operator*, in which
 * the right-hand factor acts first, and to_euler() takes that same order apart, so the two must
 * change together.
 */
#include "platform/core/math.h"

namespace eh {

namespace {
constexpr float kDeg = 3.14159265358979f / 180.0f;
}

Quat Quat::angle_axis(float deg, Vec3 axis) {
    Vec3 a = axis.normalized();
    // A quaternion stores half the angle: 90 degrees about y gives y and w both about 0.707.
    float h = deg * kDeg * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}

Quat Quat::from_euler(Vec3 deg) {
    // Applied as z, then x, then y (roll, pitch, yaw), the usual order for a game camera.
    return angle_axis(deg.y, {0, 1, 0}) * angle_axis(deg.x, {1, 0, 0}) * angle_axis(deg.z, {0, 0, 1});
}

Quat Quat::look_rotation(Vec3 f) {
    // A direction straight up or down, or zero, has no heading on the ground, so it gives no turn.
    if (f.x == 0 && f.z == 0) return identity();
    return angle_axis(std::atan2(f.x, f.z) / kDeg, {0, 1, 0});
}

Vec3 Quat::to_euler() const {
    // Inverse of from_euler's y-x-z order.
    float sinx = 2 * (w * x - y * z);
    // Rounding can push the value slightly past 1, where asin would return NaN.
    sinx = sinx > 1 ? 1 : (sinx < -1 ? -1 : sinx);
    float ex = std::asin(sinx);
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    return {ex / kDeg, ey / kDeg, ez / kDeg};
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y,
            w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w,
            w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    // Gives the same result as q * v * inverse(q) with two cross products, provided the quaternion
    // has unit length.
    Vec3 q{x, y, z};
    Vec3 t = Vec3::cross(q, v) * 2.0f;
    return v + t * w + Vec3::cross(q, t);
}

}  // namespace eh
