// The world's registries and its step: the static world, agents, bodies and their sliding.
#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_agent.h"

namespace eh {

namespace {

constexpr float kBounceSpeed = 0.5f;  // slower hits stop dead instead of bouncing
constexpr int kMaxSubSteps = 32;
constexpr int kPushOuts = 4;          // push-outs per sub-step (corners take two)
constexpr float kRestProbe = 0.02f;   // how near a surface below counts as standing on it

// 0.7 is the cosine of about 45 degrees: the normal of a 40 degree slope has y = 0.77 and counts
// as below, that of a 50 degree slope has 0.64 and counts as a side.
uint8_t side_of(Vec3 n) {
    if (n.y > 0.7f) return CollisionBelow;
    if (n.y < -0.7f) return CollisionAbove;
    return CollisionSides;
}

// Compared exactly, so even the smallest move counts as a change.
bool same_shape(const WorldShape& a, const WorldShape& b) {
    return a.kind == b.kind && a.x == b.x && a.z == b.z && a.rx == b.rx && a.rz == b.rz && a.hx == b.hx &&
           a.hz == b.hz && a.lo == b.lo && a.hi == b.hi && a.r == b.r;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    // Every bit set: all layers collide until set_layer_collision parts them.
    for (uint32_t& m : layer_masks_) m = ~0u;
}

// The components are gone (or going without callbacks) when the engine drops its services:
// nothing here may touch them.
PhysicsWorld::~PhysicsWorld() = default;

// Both masks are written so that layers_collide gives the same answer in either order.
void PhysicsWorld::set_layer_collision(int a, int b, bool collide) {
    a = layer_of(a);
    b = layer_of(b);
    if (collide) {
        layer_masks_[a] |= 1u << b;
        layer_masks_[b] |= 1u << a;
    } else {
        layer_masks_[a] &= ~(1u << b);
        layer_masks_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::layers_collide(int a, int b) const {
    return (layer_masks_[layer_of(a)] >> layer_of(b)) & 1u;
}

void PhysicsWorld::set_nav_settings(const NavSettings& s) {
    nav_settings_ = s;
    // Only marks the grid; the next navigation query rebuilds it.
    nav_dirty_ = true;
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::attach(Collider& c) {
    if (c.slot_ >= 0) return;
    uint32_t slot;
    // Freed slots are used again, so a slot number alone doesn't identify a collider; the
    // generation given below tells the old owner from the new.
    if (!free_slots_.empty()) {
        slot = free_slots_.back();
        free_slots_.pop_back();
        slots_[slot] = &c;
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.push_back(&c);
    }
    c.slot_ = static_cast<int32_t>(slot);
    if (++generations_ == 0) ++generations_;
    c.generation_ = generations_;
    if (c.static_) statics_dirty_ = true;
    if (Body* b = c.game_object().get_component<Body>(); b && b->attached_ && !c.body_) {
        c.body_ = b;
        b->colliders_.push_back(&c);
    }
}

// The slot is emptied as it goes on the free list, so live() finds nothing there until a new
// collider takes it. The body link is cut from both ends, or the body would keep a pointer to a
// collider that may be gone.
void PhysicsWorld::detach(Collider& c) {
    if (c.slot_ < 0) return;
    slots_[static_cast<size_t>(c.slot_)] = nullptr;
    free_slots_.push_back(static_cast<uint32_t>(c.slot_));
    c.slot_ = -1;
    if (c.static_) statics_dirty_ = true;
    if (Body* b = c.body_) {
        b->colliders_.erase(std::remove(b->colliders_.begin(), b->colliders_.end(), &c), b->colliders_.end());
        c.body_ = nullptr;
    }
}

void PhysicsWorld::attach(Body& b) {
    if (b.attached_) return;
    b.attached_ = true;
    bodies_.push_back(&b);
}

void PhysicsWorld::detach(Body& b) {
    if (!b.attached_) return;
    b.attached_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
}

void PhysicsWorld::attach(NavAgent& a) {
    if (std::find(agents_.begin(), agents_.end(), &a) == agents_.end()) agents_.push_back(&a);
}

void PhysicsWorld::detach(NavAgent& a) { agents_.erase(std::remove(agents_.begin(), agents_.end(), &a), agents_.end()); }

// Turns a remembered slot and generation into a pointer, or null if the collider has gone, its
// slot was reused, or it is disabled or destroyed. Contacts kept from one step to the next are
// checked through here.
Collider* PhysicsWorld::live(uint32_t slot, uint32_t generation) const {
    if (slot >= slots_.size()) return nullptr;
    Collider* c = slots_[slot];
    if (!c || c->generation_ != generation) return nullptr;
    if (!c->is_active_and_enabled() || c->game_object().destroyed()) return nullptr;
    return c;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::step(float h) {
    if (!(h > 0)) return;
    // The order matters: statics are placed before anything moves against them, agents are moved
    // and spread before bodies, and contacts are taken last, from the positions all of that
    // leaves.
    refresh_statics();
    for (size_t i = 0; i < agents_.size(); ++i) {
        NavAgent* a = agents_[i];
        if (a->is_active_and_enabled() && !a->game_object().destroyed()) a->advance(*this, h);
    }
    separate_agents();
    move_bodies(h);
    place_moving();
    find_pairs();
    tell_contacts();
}

void PhysicsWorld::separate_agents() {
    // Agents closer than their two radii are pushed apart, each by half of a share of the
    // overlap, so a crowd spreads over a few steps instead of piling onto one point.
    constexpr float kShare = 0.5f;
    crowd_.clear();
    boxes_.clear();
    for (NavAgent* a : agents_) {
        if (!a->avoidance || a->radius_ <= 0 || !a->is_active_and_enabled() || a->game_object().destroyed()) continue;
        // An agent whose body is not kinematic is left out; move_bodies moves that body.
        if (Body* b = a->game_object().get_component<Body>(); b && !b->is_kinematic()) continue;
        Vec3 p = a->transform().position();
        crowd_.push_back({a, p, {}});
        float r = a->radius_;
        // Height is flattened to 0, so agents are compared in the ground plane only.
        boxes_.push_back({{p.x - r, 0, p.z - r}, {p.x + r, 0, p.z + r}});
    }
    if (crowd_.size() < 2) return;
    candidates_.clear();
    agent_broad_.find(boxes_, candidates_);
    for (const auto& [i, j] : candidates_) {
        Crowded& a = crowd_[i];
        Crowded& b = crowd_[j];
        Vec3 d = (a.position - b.position).flat();
        float dist = d.length();
        float overlap = a.agent->radius_ + b.agent->radius_ - dist;
        if (overlap <= 0) continue;
        // Two agents on one spot part along a fixed direction, the older one toward +x.
        Vec3 dir = dist > 1e-5f ? d / dist : Vec3{a.agent->sequence() < b.agent->sequence() ? 1.0f : -1.0f, 0, 0};
        // Radii of 0.5 at distance 0.6 overlap by 0.4: each agent moves 0.1, leaving an overlap of
        // 0.2 for the next step.
        Vec3 push = dir * (overlap * 0.5f * kShare);
        a.push += push;
        b.push -= push;
    }
    // Pushes are summed from the starting positions and applied once here, so an agent among
    // several neighbours moves by the total.
    for (Crowded& c : crowd_) {
        if (c.push == Vec3{}) continue;
        Vec3 to = c.position + c.push;
        if (nav_blocked(to)) continue;
        c.agent->transform().set_position(to);
        // Jostled within two radii of its destination: the crowd is there, and so is it.
        if (c.agent->has_path() && c.agent->remaining_distance() <= 2 * c.agent->radius_) c.agent->corners_.clear();
    }
}

void PhysicsWorld::refresh_statics() {
    // Re-place every static collider; anything moved, come or gone rebuilds both grids.
    bool changed = statics_dirty_;
    // ns and np count the entries filled so far. Each list serves as last time's record and this
    // time's result: an old entry is compared with the new one before being overwritten.
    size_t ns = 0, np = 0;
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        Collider* c = slots_[slot];
        if (!c || !c->static_ || !live(slot, c->generation_)) continue;
        Posed p{c->world_shape(), {}, slot, c->generation_, c->game_object().layer, &c->game_object(), c->trigger_};
        p.box = p.shape.bounds();
        std::vector<Posed>& list = p.shape.is_plane() ? planes_ : statics_;
        size_t& n = p.shape.is_plane() ? np : ns;
        if (n < list.size()) {
            const Posed& old = list[n];
            if (old.slot != p.slot || old.generation != p.generation || !same_shape(old.shape, p.shape) ||
                old.layer != p.layer || old.trigger != p.trigger)
                changed = true;
            list[n] = p;
        } else {
            changed = true;
            list.push_back(p);
        }
        ++n;
    }
    // Entries left over belong to colliders that no longer count.
    if (ns != statics_.size() || np != planes_.size()) changed = true;
    statics_.resize(ns);
    planes_.resize(np);
    statics_dirty_ = false;
    if (!changed) return;
    std::vector<Bounds> boxes;
    boxes.reserve(statics_.size());
    // The grid answers with positions in this list, which are used as indices into statics_, so
    // the two must keep the same order.
    for (const Posed& s : statics_) boxes.push_back(s.box);
    static_grid_.build(boxes);
    nav_dirty_ = true;
}

// The result is a shared buffer that the next call overwrites.
const std::vector<uint32_t>& PhysicsWorld::statics_near(const Bounds& box) {
    static_grid_.query(box, near_);
    return near_;
}

void PhysicsWorld::move_bodies(float h) {
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Body& b = *bodies_[i];
        if (!b.is_active_and_enabled() || b.game_object().destroyed()) continue;
        Transform& t = b.transform();
        Vec3 p = t.position();
        if (b.kinematic_) {
            // A kinematic body's velocity is worked out from how far it was moved: 0.1 in a step
            // of 0.02 gives 5. The first step has no earlier position to compare with, so it gives
            // zero.
            b.velocity_ = b.has_last_ ? (p - b.last_position_) / h : Vec3{};
            b.last_position_ = p;
            b.has_last_ = true;
            b.touched_ground_ = b.touched_wall_ = false;
            continue;
        }
        float inv_m = 1.0f / b.mass_;
        // Forces and accelerations act over the step, impulses and velocity changes at once. With
        // mass 2 and h = 0.02, a force of 100 and an impulse of 2 each add 1.
        Vec3 v = b.velocity_ + b.force_ * (h * inv_m) + b.impulse_ * inv_m + b.velocity_change_ + b.acceleration_ * h;
        b.force_ = b.impulse_ = b.velocity_change_ = b.acceleration_ = {};
        v += gravity_ * (b.gravity_scale_ * h);
        // Dividing slows the body but can't turn it round, however large the drag: drag 5 at h =
        // 0.02 divides by 1.1.
        if (b.drag_ > 0) v = v / (1 + b.drag_ * h);
        scratch_shapes_.clear();
        for (Collider* c : b.colliders_)
            if (!c->trigger_ && !c->static_ && c->is_active_and_enabled()) scratch_shapes_.push_back(c->world_shape());
        uint8_t flags = 0;
        // Without a solid moving collider of its own, the body passes through everything.
        if (scratch_shapes_.empty()) {
            p += v * h;
        } else {
            float grip = b.friction_ * std::fabs(gravity_.y * b.gravity_scale_);
            SlideResult r = slide(scratch_shapes_.data(), scratch_shapes_.size(), p, v, h, b.bounciness_, grip,
                                  b.game_object().layer, &b.game_object());
            p = r.position;
            v = r.velocity;
            flags = r.flags;
        }
        b.velocity_ = v;
        b.touched_ground_ = (flags & CollisionBelow) != 0;
        b.touched_wall_ = (flags & CollisionSides) != 0;
        t.set_position(p);
        b.last_position_ = p;
        b.has_last_ = true;
    }
}

PhysicsWorld::SlideResult PhysicsWorld::slide(WorldShape* shapes, size_t count, Vec3 pos, Vec3 vel, float duration,
                                              float bounce, float grip, int layer, const GameObject* self) {
    if (statics_dirty_) refresh_statics();
    Vec3 motion = vel * duration;
    float thin = INFINITY;
    Bounds swept = shapes[0].bounds();
    for (size_t i = 0; i < count; ++i) {
        thin = std::min(thin, shapes[i].thinnest());
        swept = swept.merged(shapes[i].bounds());
    }
    // Sub-steps aim at half the thinnest shape, so that one doesn't carry it clean through a
    // surface. A thinnest part of 0.4 gives pieces of 0.2, and a motion of 0.9 takes ceil(4.5) = 5
    // of them. Once kMaxSubSteps is reached, the pieces grow longer instead.
    float piece = std::max(0.02f, 0.5f * thin);
    float pieces = motion.length() / piece;
    int steps = pieces > 1 ? (pieces < kMaxSubSteps ? static_cast<int>(std::ceil(pieces)) : kMaxSubSteps) : 1;
    float dt = duration / static_cast<float>(steps);
    Bounds end{swept.min + motion, swept.max + motion};
    Bounds reach = swept.merged(end).grown(piece + skin_);

    // The solid statics that can be met on the way.
    std::vector<const WorldShape*>& near = near_shapes_;
    // Holds pointers into statics_ and planes_, so neither list may change until the slide is
    // done.
    near.clear();
    for (uint32_t k : statics_near(reach)) {
        const Posed& s = statics_[k];
        if (!s.trigger && s.object != self && layers_collide(layer, s.layer)) near.push_back(&s.shape);
    }
    for (const Posed& s : planes_)
        if (!s.trigger && s.object != self && layers_collide(layer, s.layer)) near.push_back(&s.shape);

    uint8_t flags = 0;
    for (int k = 0; k < steps && !near.empty(); ++k) {
        Vec3 d = vel * dt;
        pos += d;
        for (size_t i = 0; i < count; ++i) shapes[i].translate(d);
        Vec3 floor{};
        // Each round moves out of the deepest overlap only and then measures again, since that
        // push may free or worsen the others.
        for (int it = 0; it < kPushOuts; ++it) {
            float deepest = 0;
            Vec3 normal{};
            for (size_t i = 0; i < count; ++i)
                for (const WorldShape* s : near) {
                    Vec3 n;
                    float depth = penetration(shapes[i], *s, n);
                    if (depth > deepest) {
                        deepest = depth;
                        normal = n;
                    }
                }
            if (deepest <= 0) break;
            Vec3 push = normal * deepest;
            pos += push;
            for (size_t i = 0; i < count; ++i) shapes[i].translate(push);
            uint8_t side = side_of(normal);
            flags |= side;
            if (side == CollisionBelow) floor = normal;
            float vn = Vec3::dot(vel, normal);
            // Only motion into the surface is changed. At vn = -4 with bounce 0.5 the factor 1.5
            // adds 6 along the normal, leaving 2 outward; at vn = -0.3 the factor is 1 and no
            // motion along the normal is left.
            if (vn < 0) vel -= normal * (vn * (bounce > 0 && -vn > kBounceSpeed ? 1 + bounce : 1.0f));
        }
        // Friction: sliding along what it stands on slows by `grip` units a second, each second.
        if (grip > 0 && floor != Vec3{}) {
            Vec3 along = vel - floor * Vec3::dot(vel, floor);
            float speed = along.length(), slow = grip * dt;
            // Limited to the sliding speed, so friction stops the body without reversing it: grip
            // 5 at dt = 0.01 takes 0.05, and a speed of 0.04 goes to zero.
            vel -= speed <= slow ? along : along * (slow / speed);
        }
    }
    // The loop doesn't run when nothing is near, so the whole motion is added here.
    if (near.empty()) pos += motion;
    return {pos, vel, flags};
}

bool PhysicsWorld::resting_below(const WorldShape& shape, int layer, const GameObject* self) {
    if (statics_dirty_) refresh_statics();
    // Lowering a copy turns a small gap into an overlap that penetration can report: 0.01 above a
    // floor becomes a depth of 0.01.
    WorldShape probe = shape;
    probe.translate({0, -kRestProbe, 0});
    auto rests = [&](const Posed& s) {
        if (s.trigger || s.object == self || !layers_collide(layer, s.layer)) return false;
        Vec3 n;
        // The same limit as in side_of, so walls and steep slopes don't count as standing ground.
        return penetration(probe, s.shape, n) > 0 && n.y > 0.7f;
    };
    for (const Posed& s : planes_)
        if (rests(s)) return true;
    for (uint32_t k : statics_near(probe.bounds()))
        if (rests(statics_[k])) return true;
    return false;
}

}  // namespace eh
