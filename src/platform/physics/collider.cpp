/*
 * Ties a collider to its world and announces changes to static geometry. Enabling finds the world
 * and attaches; disabling and destroying detach. The world pointer is kept afterwards, so it
 * doesn't show attachment.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/engine/object.h"
#include "platform/physics/physics_world.h"

namespace eh {

void Collider::set_shape(const Shape& shape) {
    shape_ = shape;
    if (world_ && static_) world_->statics_changed();
}

void Collider::set_static(bool on) {
    if (static_ == on) return;
    static_ = on;
    // Both directions count: a collider that just stopped being static must also leave the static
    // set.
    if (world_) world_->statics_changed();
}

bool Collider::hears(const Collider& other) const {
    if (contact_tags_.empty()) return true;
    const std::string& tag = other.game_object().tag();
    return std::find(contact_tags_.begin(), contact_tags_.end(), tag) != contact_tags_.end();
}

WorldShape Collider::world_shape() const { return WorldShape::place(shape_, transform()); }

void Collider::on_enable() {
    world_ = &PhysicsWorld::of(engine());
    world_->attach(*this);
}

void Collider::on_disable() {
    if (world_) world_->detach(*this);
}

void Collider::on_destroy() {
    if (world_) world_->detach(*this);
}

}  // namespace eh
