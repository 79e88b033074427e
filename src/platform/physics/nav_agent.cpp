#include "platform/physics/nav_agent.h"

#include <cmath>

#include "platform/engine/object.h"
#include "platform/physics/body.h"
#include "platform/physics/physics_world.h"

namespace eh {

namespace {
// A destination that drifts from where the plan was made by less than this (or a quarter of the
// way still to go, when that is more) keeps the plan: its last corner follows the destination
// while it can see it.
constexpr float kKeepPlan = 1.5f;
}  // namespace

void NavAgent::set_destination(Vec3 point) {
    if (!std::isfinite(point.x) || !std::isfinite(point.z)) return;  // nowhere to go
    point.y = 0;
    if (has_destination_ && point == destination_) return;
    destination_ = point;
    has_destination_ = true;
    dirty_ = true;
}

void NavAgent::reset_path() {
    has_destination_ = false;
    corners_.clear();
    dirty_ = replan_ = false;
    velocity_ = {};
}

void NavAgent::warp(Vec3 point) {
    float ground = world_ ? world_->nav_settings().ground_height : 0;
    transform().set_position({point.x, ground, point.z});
    replan_ = true;
}

float NavAgent::remaining_distance() const {
    float d = 0;
    Vec3 p = transform().position();
    for (const Vec3& c : corners_) {
        d += Vec3::distance_flat(p, c);
        p = c;
    }
    return d;
}

void NavAgent::on_enable() {
    world_ = &PhysicsWorld::of(engine());
    world_->attach(*this);
    replan_ = true;
}

void NavAgent::on_disable() {
    if (world_) world_->detach(*this);
    velocity_ = {};
}

void NavAgent::plan(PhysicsWorld& world, Vec3 from) {
    complete_ = world.find_path(from, destination_, corners_);
    planned_for_ = destination_;
    nav_version_ = world.nav_version();
    dirty_ = replan_ = false;
}

void NavAgent::advance(PhysicsWorld& world, float h) {
    velocity_ = {};
    if (!has_destination_) return;
    if (Body* body = game_object().get_component<Body>(); body && !body->is_kinematic()) {
        replan_ = true;  // the push moves the object; walk on from where it lands
        return;
    }
    Transform& t = transform();
    Vec3 pos = t.position();
    if (replan_ || nav_version_ != world.nav_version()) {
        plan(world, pos);
    } else if (dirty_) {
        // Chasing: a destination in clear sight is walked to straight; a small move keeps the
        // plan when its last leg still sees the new point; anything else plans anew.
        bool open = !world.nav_blocked(destination_);
        if (open && world.nav_line_clear(pos, destination_)) {
            corners_.assign(1, destination_);
            planned_for_ = destination_;
            complete_ = true;
            dirty_ = false;
        } else if (open && complete_ && !corners_.empty() &&
                   Vec3::distance_flat(planned_for_, destination_) <
                       std::fmax(kKeepPlan, 0.25f * Vec3::distance_flat(pos, destination_))) {
            Vec3 leg_start = corners_.size() >= 2 ? corners_[corners_.size() - 2] : pos;
            if (world.nav_line_clear(leg_start, destination_)) {
                corners_.back() = destination_;
                dirty_ = false;
            } else if (world.nav_line_clear(corners_.back(), destination_)) {
                corners_.push_back(destination_);
                dirty_ = false;
            } else {
                plan(world, pos);
            }
        } else {
            plan(world, pos);
        }
    }
    if (stopped_ || corners_.empty()) return;
    // Walk at most the speed's worth, and no nearer to the end than the stopping distance; the
    // step that gets there ends exactly on the last corner (or the stopping point).
    float reach = remaining_distance() - stopping_distance_;
    if (reach <= 0) {
        corners_.clear();
        return;
    }
    bool last = reach <= speed_ * h + 1e-4f;
    float budget = last ? reach : speed_ * h;
    float slack = last ? 1e-4f : 0;
    Vec3 start = pos;
    pos.y = world.nav_settings().ground_height;
    while (budget > 0 && !corners_.empty()) {
        Vec3 c = corners_.front();
        float d = Vec3::distance_flat(pos, c);
        if (d <= budget + slack) {
            pos.x = c.x;
            pos.z = c.z;
            budget -= d;
            corners_.erase(corners_.begin());
        } else {
            Vec3 dir = (c - pos).flat() / d;
            pos.x += dir.x * budget;
            pos.z += dir.z * budget;
            budget = 0;
        }
    }
    if (last) corners_.clear();
    t.set_position(pos);
    Vec3 moved = (pos - start).flat();
    velocity_ = moved / h;
    if (update_rotation && moved.length_squared() > 1e-12f) t.set_rotation(Quat::look_rotation(moved));
}

}  // namespace eh
