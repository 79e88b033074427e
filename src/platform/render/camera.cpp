#include "platform/render/camera.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/theme/theme.h"

namespace eh {

namespace {
constexpr float kRad = 3.14159265358979f / 180.0f;
}

WorldCamera::WorldCamera()
    : ortho_size_(Theme::get().number("world/ortho_size", 10)),
      pitch_(Theme::get().number("world/camera_pitch_degrees", 55)) {}

WorldCamera::View WorldCamera::view() const { return {transform().position(), ortho_size_, pitch_}; }
float WorldCamera::pixels_per_unit() const { return view().pixels_per_unit(); }
Vec2 WorldCamera::world_to_screen(Vec3 w) const { return view().world_to_screen(w); }
Vec3 WorldCamera::screen_to_world(Vec2 s, float h) const { return view().screen_to_world(s, h); }
float WorldCamera::depth_of(Vec3 w) const { return view().depth_of(w); }

WorldCamera* WorldCamera::main() {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    auto cams = e->find_objects_of_type<WorldCamera>();
    for (auto it = cams.rbegin(); it != cams.rend(); ++it)
        if ((*it)->enabled()) return *it;
    return nullptr;
}

float WorldCamera::View::pixels_per_unit() const { return kCanvasHeight * 0.5f / ortho_size; }

Vec2 WorldCamera::View::world_to_screen(Vec3 w) const {
    Vec3 d = w - focus;
    float p = pitch_degrees * kRad;
    float ppu = pixels_per_unit();
    float up = d.y * std::cos(p) + d.z * std::sin(p);
    return {kCanvasWidth * 0.5f + d.x * ppu, kCanvasHeight * 0.5f + up * ppu};
}

Vec3 WorldCamera::View::screen_to_world(Vec2 s, float plane_height) const {
    float p = pitch_degrees * kRad;
    float ppu = pixels_per_unit();
    float sx = (s.x - kCanvasWidth * 0.5f) / ppu;
    float sy = (s.y - kCanvasHeight * 0.5f) / ppu;
    float dy = plane_height - focus.y;
    float sp = std::sin(p);
    float dz = sp > 1e-4f ? (sy - dy * std::cos(p)) / sp : 0;
    return {focus.x + sx, plane_height, focus.z + dz};
}

float WorldCamera::View::depth_of(Vec3 w) const {
    Vec3 d = w - focus;
    float p = pitch_degrees * kRad;
    return -d.y * std::sin(p) + d.z * std::cos(p);
}

float UiCamera::aspect() const { return static_cast<float>(kCanvasWidth) / kCanvasHeight; }
float UiCamera::pixels_per_unit() const { return kCanvasHeight * 0.5f / ortho_size_; }

Vec2 UiCamera::screen_to_view(Vec2 s) const {
    return {s.x / kCanvasWidth * half_width() * 2, s.y / kCanvasHeight * half_height() * 2};
}

Vec3 UiCamera::screen_to_world(Vec2 s) const {
    Vec2 v = screen_to_view(s);
    return {v.x - half_width(), v.y - half_height(), 0};
}

Vec2 UiCamera::world_to_screen(Vec3 w) const {
    float ppu = pixels_per_unit();
    return {kCanvasWidth * 0.5f + w.x * ppu, kCanvasHeight * 0.5f + w.y * ppu};
}

}  // namespace eh
