/*
 * Moves a capsule through the world's slide and records what it touched, whether it is grounded
 * and how fast it really went. simple_move adds falling on top of move. The grounded state from
 * one call decides the next call's fall speed.
 */
#include "platform/physics/character_controller.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_world.h"

namespace eh {

CollisionFlags CharacterController::move(Vec3 motion) {
    Transform& t = transform();
    Vec3 start = t.position();
    if (!world() || !attached()) {
        t.set_position(start + motion);
        return flags_ = CollisionNone;
    }
    WorldShape shape = world_shape();
    PhysicsWorld::SlideResult r = world()->slide(&shape, 1, start, motion, 1.0f, 0, 0, game_object().layer, &game_object());
    t.set_position(r.position);
    uint8_t flags = r.flags;
    // A level slide may report no ground contact, so support is probed separately, but not while
    // rising.
    if (!(flags & CollisionBelow) && motion.y <= 0 && world()->resting_below(shape, game_object().layer, &game_object()))
        flags |= CollisionBelow;
    flags_ = static_cast<CollisionFlags>(flags);
    grounded_ = (flags & CollisionBelow) != 0;
    float dt = Time::delta();
    velocity_ = dt > 0 ? (r.position - start) / dt : Vec3{};
    return flags_;
}

bool CharacterController::simple_move(Vec3 speed, float dt) {
    // With gravity -10 and steps of 0.1, the first airborne steps fall by 0.1, then 0.2.
    if (grounded_)
        fall_speed_ = 0;
    else if (world())
        fall_speed_ += world()->gravity().y * dt;
    move(Vec3{speed.x * dt, fall_speed_ * dt, speed.z * dt});
    if (grounded_) fall_speed_ = 0;
    return grounded_;
}

bool CharacterController::simple_move(Vec3 speed) { return simple_move(speed, Time::delta()); }

}  // namespace eh
