// A body: linear motion of its object under velocity, gravity, drag and forces.
//
// Once per physics step h, for a dynamic body:
//     v += F·h/m (force) + J/m (impulse) + Δv (velocity change) + a·h (acceleration)
//     v += gravity · gravity_scale · h
//     v /= 1 + drag · h
//     p += v · h, in sub-steps, pushed out of the static world's solid colliders; sliding on
//     something below, the speed along it drops by friction · |gravity · gravity_scale| · h
// Forces added between two steps are applied at the next one, once. A kinematic body is moved
// only by whoever writes its transform (a navigation agent, game code); forces do nothing to it.
// The body reads its object's position at every step, so direct writes take effect at once.
#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/core/math.h"

namespace eh {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // Δv = F·h/m: a push authored for one fixed step
    Impulse,         // Δv = F/m
    VelocityChange,  // Δv = F, whatever the mass
    Acceleration,    // Δv = F·h, whatever the mass
};

class Body : public Component {
public:
    float mass() const { return mass_; }
    void set_mass(float m) { mass_ = m > 1e-4f ? m : 1e-4f; }
    Vec3 velocity() const { return velocity_; }
    void set_velocity(Vec3 v) { velocity_ = v; }
    float drag() const { return drag_; }
    void set_drag(float d) { drag_ = d > 0 ? d : 0; }
    // Scales the world's gravity; 0 floats.
    float gravity_scale() const { return gravity_scale_; }
    void set_gravity_scale(float s) { gravity_scale_ = s; }
    // The share of the speed into a wall or the ground kept when bouncing off it (0 stops).
    float bounciness() const { return bounciness_; }
    void set_bounciness(float b) { bounciness_ = b < 0 ? 0 : b; }
    // How fast sliding on the ground (or a wall's top) stops: 0.6 brings a drop thrown at 5 a
    // second to rest within about 2 units; 0 slides on forever.
    float friction() const { return friction_; }
    void set_friction(float f) { friction_ = f < 0 ? 0 : f; }

    bool is_kinematic() const { return kinematic_; }
    // Either way the velocity starts from zero.
    void set_kinematic(bool on);

    // Applied once, at the next physics step (ignored while kinematic).
    void add_force(Vec3 force, ForceMode mode = ForceMode::Force);
    // A force in the object's frame (turned by its yaw).
    void add_relative_force(Vec3 local_force, ForceMode mode = ForceMode::Force);
    // Stops: the velocity and the forces not yet applied are dropped.
    void sleep();

    // The last step ended resting on or bouncing off something below.
    bool touched_ground() const { return touched_ground_; }
    // The last step was stopped by a wall (a side contact).
    bool touched_wall() const { return touched_wall_; }

protected:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void unlink_all();

    float mass_ = 1;
    Vec3 velocity_{};
    float drag_ = 0;
    float gravity_scale_ = 1;
    float bounciness_ = 0;
    float friction_ = 0.6f;
    bool kinematic_ = false;
    Vec3 force_{}, impulse_{}, velocity_change_{}, acceleration_{};
    bool touched_ground_ = false, touched_wall_ = false;
    bool has_last_ = false;
    Vec3 last_position_{};
    PhysicsWorld* world_ = nullptr;
    bool attached_ = false;             // in the world's list of bodies
    std::vector<Collider*> colliders_;  // attached colliders of the same object
};

}  // namespace eh
