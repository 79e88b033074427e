// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
#pragma once
#include <cmath>

#include "platform/core/math.h"

namespace eh {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Translate, then rotate counter-clockwise by `deg`, then scale.
    static Affine2 trs(Vec2 t, float deg, Vec2 s) {
        if (deg == 0) return {s.x, 0, 0, s.y, t.x, t.y};
        float r = deg * 3.14159265358979f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
    bool rotated() const { return b != 0 || c != 0; }
    float rotation_degrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }
    Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    // The axis-aligned box around the image of `r`.
    Rect bounds(Rect r) const {
        Vec2 p[4] = {apply({r.x, r.y}), apply({r.x + r.w, r.y}), apply({r.x, r.y + r.h}), apply({r.x + r.w, r.y + r.h})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = q.x < x0 ? q.x : x0, x1 = q.x > x1 ? q.x : x1;
            y0 = q.y < y0 ? q.y : y0, y1 = q.y > y1 ? q.y : y1;
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
    Affine2 inverse() const {
        float det = a * d - b * c;
        if (det == 0) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace eh
