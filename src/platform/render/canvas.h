// The fixed canvas every frame is drawn on, and the three coordinate spaces around it.
//
// - device: canvas pixels, origin top-left, y down (what the drawing back ends speak);
// - screen: canvas pixels, origin bottom-left, y up (touches, cameras, drawn bounds);
// - ui:     canvas pixels, origin at the canvas centre, y up (widget positions under a root).
#pragma once
#include "platform/core/math.h"

namespace eh {

inline constexpr int kCanvasWidth = 1280;
inline constexpr int kCanvasHeight = 720;

inline constexpr Vec2 screen_to_device(Vec2 s) { return {s.x, kCanvasHeight - s.y}; }
inline constexpr Vec2 device_to_screen(Vec2 d) { return {d.x, kCanvasHeight - d.y}; }
inline constexpr Vec2 ui_to_screen(Vec2 u) { return {u.x + kCanvasWidth * 0.5f, u.y + kCanvasHeight * 0.5f}; }
inline constexpr Vec2 screen_to_ui(Vec2 s) { return {s.x - kCanvasWidth * 0.5f, s.y - kCanvasHeight * 0.5f}; }

// A screen rectangle (bottom-left corner, y up) as the device rectangle it covers.
inline constexpr Rect screen_rect_to_device(Rect r) { return {r.x, kCanvasHeight - r.y - r.h, r.w, r.h}; }

inline Rect intersect(Rect a, Rect b) {
    float x0 = a.x > b.x ? a.x : b.x, y0 = a.y > b.y ? a.y : b.y;
    float x1 = (a.x + a.w) < (b.x + b.w) ? a.x + a.w : b.x + b.w;
    float y1 = (a.y + a.h) < (b.y + b.h) ? a.y + a.h : b.y + b.h;
    return {x0, y0, x1 > x0 ? x1 - x0 : 0, y1 > y0 ? y1 - y0 : 0};
}

}  // namespace eh
