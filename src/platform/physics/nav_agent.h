// A navigation agent: walks its object over the ground plane toward a destination, around the
// static world's walls (see nav_grid.h), at its speed, once every physics step.
//
// While a body on the same object is dynamic (a push), the agent leaves the object to the body
// and, once the body is kinematic again, walks on from wherever the push left it. Agents that
// overlap one another are pushed apart a little each step (see `avoidance`); one jostled within
// two radii of its destination counts as arrived, so a crowd settles around a point.
#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/core/math.h"

namespace eh {

class PhysicsWorld;

class NavAgent : public Component {
public:
    void set_destination(Vec3 point);
    Vec3 destination() const { return destination_; }
    bool has_destination() const { return has_destination_; }
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s > 0 ? s : 0; }
    // The agent stops this far (on the ground plane) from its destination.
    float stopping_distance() const { return stopping_distance_; }
    void set_stopping_distance(float d) { stopping_distance_ = d > 0 ? d : 0; }
    // Turns the object to face where it walks (yaw only).
    bool update_rotation = true;
    // Keeps its radius clear of other agents that avoid too (a crowd spreads instead of
    // stacking on one point).
    bool avoidance = true;
    float radius() const { return radius_; }
    void set_radius(float r) { radius_ = r > 0 ? r : 0; }

    // Stops walking, keeping the destination; `resume` walks on.
    void stop() { stopped_ = true; }
    void resume() { stopped_ = false; }
    bool is_stopped() const { return stopped_; }
    // Forgets the destination.
    void reset_path();
    // Puts the object at a point (at the walking height) and plans afresh from there.
    void warp(Vec3 point);

    // The corners still ahead; the last is the destination or the nearest reachable point.
    const std::vector<Vec3>& corners() const { return corners_; }
    bool has_path() const { return !corners_.empty(); }
    // The length of the walk still ahead, on the ground plane.
    float remaining_distance() const;
    // At the destination (within the stopping distance), or as near as it can get.
    bool arrived() const { return has_destination_ && !dirty_ && !replan_ && corners_.empty(); }
    // The walk reaches the destination itself (false when the destination is walled in).
    bool path_complete() const { return complete_; }
    // The velocity of the last step.
    Vec3 velocity() const { return velocity_; }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class PhysicsWorld;
    void advance(PhysicsWorld& world, float h);
    void plan(PhysicsWorld& world, Vec3 from);

    Vec3 destination_{};
    Vec3 planned_for_{};
    bool has_destination_ = false;
    bool dirty_ = false;      // the destination changed since the last plan
    bool replan_ = false;     // the object moved off the plan (a push, a warp)
    bool complete_ = false;
    bool stopped_ = false;
    float speed_ = 3.5f;
    float stopping_distance_ = 0;
    float radius_ = 0.5f;
    unsigned nav_version_ = 0;
    std::vector<Vec3> corners_;
    Vec3 velocity_{};
    PhysicsWorld* world_ = nullptr;
};

}  // namespace eh
