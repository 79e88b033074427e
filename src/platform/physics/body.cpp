/*
 * Gathers pushes on a body into four sums, one per force mode, and links the body to its world and
 * colliders. Enabling claims the object's attached colliders that have no body yet; disabling and
 * destroying both release them and leave the world. Releasing twice is harmless because the list
 * is emptied.
 */
#include "platform/physics/body.h"

#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace eh {

void Body::set_kinematic(bool on) {
    if (kinematic_ == on) return;
    kinematic_ = on;
    velocity_ = {};
    force_ = impulse_ = velocity_change_ = acceleration_ = {};
}

void Body::add_force(Vec3 f, ForceMode mode) {
    if (kinematic_) return;
    switch (mode) {
        case ForceMode::Force: force_ += f; break;
        case ForceMode::Impulse: impulse_ += f; break;
        case ForceMode::VelocityChange: velocity_change_ += f; break;
        case ForceMode::Acceleration: acceleration_ += f; break;
    }
}

void Body::add_relative_force(Vec3 local, ForceMode mode) {
    // Pitch is dropped so local z stays level; looking straight up or down leaves no heading,
    // hence the +z fallback. Facing +x gives right = (0, 0, -1), so local x = 2 pushes by -2 along
    // z.
    Vec3 fwd = transform().rotation().rotate({0, 0, 1}).flat().normalized();
    if (fwd == Vec3{}) fwd = {0, 0, 1};
    Vec3 right{fwd.z, 0, -fwd.x};
    add_force(right * local.x + Vec3{0, local.y, 0} + fwd * local.z, mode);
}

void Body::sleep() {
    velocity_ = {};
    force_ = impulse_ = velocity_change_ = acceleration_ = {};
}

void Body::on_enable() {
    world_ = &PhysicsWorld::of(engine());
    world_->attach(*this);
    for (Collider* c : game_object().get_components<Collider>())
        if (c->attached() && !c->body_) {
            c->body_ = this;
            colliders_.push_back(c);
        }
    has_last_ = false;
}

void Body::unlink_all() {
    for (Collider* c : colliders_) c->body_ = nullptr;
    colliders_.clear();
}

void Body::on_disable() {
    unlink_all();
    if (world_) world_->detach(*this);
}

void Body::on_destroy() {
    unlink_all();
    if (world_) world_->detach(*this);
}

}  // namespace eh
