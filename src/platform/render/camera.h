// The two cameras of a frame. The world camera looks at its object's position from a fixed
// downward angle with an orthographic projection; the interface camera maps the canvas to
// units. Both convert between world points and screen points (canvas pixels, origin
// bottom-left, y up: see canvas.h).
#pragma once
#include "platform/core/math.h"
#include "platform/engine/component.h"

namespace eh {

class WorldCamera : public Component {
public:
    WorldCamera();
    // Half the view's height in world units (the battle options use 10, 12 and 14).
    float ortho_size() const { return ortho_size_; }
    void set_ortho_size(float size) { ortho_size_ = size > 0.01f ? size : 0.01f; }
    float pitch_degrees() const { return pitch_; }
    void set_pitch_degrees(float deg) { pitch_ = deg; }
    float pixels_per_unit() const;

    Vec2 world_to_screen(Vec3 world) const;
    // The point on the horizontal plane at `plane_height` that shows at the screen point.
    Vec3 screen_to_world(Vec2 screen, float plane_height = 0) const;
    // Larger is farther from the viewer: draw order for the world.
    float depth_of(Vec3 world) const;
    // The most recent active world camera of the current engine, or null.
    static WorldCamera* main();

    // The same projection without a scene object, looking at `focus`.
    struct View {
        Vec3 focus;
        float ortho_size;
        float pitch_degrees;
        Vec2 world_to_screen(Vec3 world) const;
        Vec3 screen_to_world(Vec2 screen, float plane_height = 0) const;
        float depth_of(Vec3 world) const;
        float pixels_per_unit() const;
    };
    View view() const;

private:
    float ortho_size_;
    float pitch_;
};

class UiCamera : public Component {
public:
    // Half the view's height in units.
    float ortho_size() const { return ortho_size_; }
    void set_ortho_size(float size) { ortho_size_ = size > 0.01f ? size : 0.01f; }
    float half_height() const { return ortho_size_; }
    float half_width() const { return ortho_size_ * aspect(); }
    float aspect() const;
    // Units from the view's bottom-left corner.
    Vec2 screen_to_view(Vec2 screen) const;
    // Units about the view's centre (the camera's own space).
    Vec3 screen_to_world(Vec2 screen) const;
    Vec2 world_to_screen(Vec3 world) const;
    float pixels_per_unit() const;

private:
    float ortho_size_ = 1;
};

}  // namespace eh
