// A character controller: an upright capsule moved by the game, sliding along the static world.
//
// `move` slides by a displacement; `simple_move` walks at a speed for one frame with gravity
// building up while in the air. Writing the object's position directly takes effect at once:
// nothing is cached between calls. Only the static world (ground, walls) stops it; other
// colliders it touches are told as contacts.
#pragma once
#include <cstdint>

#include "platform/physics/collider.h"

namespace eh {

enum CollisionFlags : uint8_t { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController : public Collider {
public:
    // The capsule stands on the object's origin by default (centre at half its height).
    explicit CharacterController(float radius = 0.5f, float height = 2.0f, Vec3 center = {0, 1, 0})
        : Collider(Shape::capsule(radius, height, center)) {}

    // Moves by `motion`, sliding along what stops it; returns which sides touched something.
    CollisionFlags move(Vec3 motion);
    // Walks at `speed` (units a second; its height is ignored) for one frame of `dt` seconds,
    // falling under the world's gravity while not grounded. Returns whether it is grounded.
    bool simple_move(Vec3 speed, float dt);
    // The same for the current frame's time.
    bool simple_move(Vec3 speed);

    // The last move ended on something below (or within a hair of it).
    bool is_grounded() const { return grounded_; }
    CollisionFlags collision_flags() const { return flags_; }
    // The displacement of the last move divided by the frame time.
    Vec3 velocity() const { return velocity_; }
    float radius() const { return shape().radius; }
    float height() const { return shape().height; }

private:
    bool grounded_ = false;
    CollisionFlags flags_ = CollisionNone;
    Vec3 velocity_{};
    float fall_speed_ = 0;  // built up by simple_move in the air
};

}  // namespace eh
