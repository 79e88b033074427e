// A collider: a shape on a scene object that takes part in contacts, queries and (when solid)
// in the response of bodies and character controllers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/physics/shape.h"

namespace eh {

class Body;
class PhysicsWorld;

class Collider : public Component {
public:
    Collider() = default;
    explicit Collider(Shape shape, bool trigger = false) : shape_(shape), trigger_(trigger) {}

    const Shape& shape() const { return shape_; }
    void set_shape(const Shape& shape);
    // A trigger reports contacts and stops nothing; a solid collider also stops bodies and
    // controllers when it is part of the static world.
    bool is_trigger() const { return trigger_; }
    void set_trigger(bool trigger) { trigger_ = trigger; }
    // Static colliders are the world's ground and walls: they never move, are only tested
    // against moving colliders and are the obstacles of navigation.
    bool is_static() const { return static_; }
    void set_static(bool on);

    // Which contacts this collider's object hears of: only those with objects of these tags
    // (empty: every tag). The other side of a contact is not affected.
    void set_contact_tags(std::vector<std::string> tags) { contact_tags_ = std::move(tags); }
    const std::vector<std::string>& contact_tags() const { return contact_tags_; }
    bool hears(const Collider& other) const;

    // The body on the same object, if any: it carries this collider when it moves.
    Body* attached_body() const { return body_; }
    // The shape where its object stands now.
    WorldShape world_shape() const;
    Bounds bounds() const { return world_shape().bounds(); }
    Vec3 center() const { return world_shape().center(); }
    Vec3 closest_point(Vec3 p) const { return world_shape().closest_point(p); }
    // Part of the physics world now (enabled on an active object).
    bool attached() const { return slot_ >= 0; }

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    friend class Body;
    Shape shape_;
    bool trigger_ = false;
    bool static_ = false;
    std::vector<std::string> contact_tags_;
    PhysicsWorld* world_ = nullptr;
    int32_t slot_ = -1;        // index in the world's slot table while attached
    uint32_t generation_ = 0;  // new for every attachment: a re-enabled collider starts afresh
    Body* body_ = nullptr;
};

}  // namespace eh
