// The contacts of a step: placing the moving colliders, pairing them, telling what began and ended.
#include <algorithm>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace eh {

void PhysicsWorld::place_moving() {
    moving_.clear();
    for (uint32_t slot = 0; slot < slots_.size(); ++slot) {
        Collider* c = slots_[slot];
        // Static colliders are left out here, so two of them are not paired with each other.
        if (!c || c->static_ || !live(slot, c->generation_)) continue;
        Posed p{c->world_shape(), {}, slot, c->generation_, c->game_object().layer, &c->game_object(), c->trigger_};
        p.box = p.shape.bounds().grown(skin_);
        moving_.push_back(p);
    }
}

void PhysicsWorld::add_pair(const Posed& a, const Posed& b) {
    if (a.object == b.object || !layers_collide(a.layer, b.layer)) return;
    Vec3 n;
    // A negative result is a gap; one of up to skin_ still counts as touching.
    if (penetration(a.shape, b.shape, n) < -skin_) return;
    // The key is the same whichever way round the pair comes: generations 7 and 3 give (3 << 32) |
    // 7 both times. Each attach hands out a new generation, so a collider attached again starts
    // new contacts.
    uint64_t lo = std::min(a.generation, b.generation), hi = std::max(a.generation, b.generation);
    found_.push_back({(lo << 32) | hi, a.slot, a.generation, b.slot, b.generation, a.trigger || b.trigger});
}

void PhysicsWorld::find_pairs() {
    found_.clear();
    boxes_.clear();
    // Boxes keep the order of moving_, so the index pairs found point straight back into it.
    for (const Posed& m : moving_) boxes_.push_back(m.box);
    candidates_.clear();
    broad_.find(boxes_, candidates_);
    for (const auto& [i, j] : candidates_) add_pair(moving_[i], moving_[j]);
    for (const Posed& m : moving_) {
        for (const Posed& p : planes_)
            if (m.box.min.y <= p.shape.lo + skin_) add_pair(m, p);
        if (statics_.empty()) continue;
        for (uint32_t k : statics_near(m.box)) add_pair(m, statics_[k]);
    }
}

// Compares this step's pairs with the last step's by key: new ones begin, missing ones end, and
// those in both are silent. The lists are swapped and the index rebuilt before any handler runs.
void PhysicsWorld::tell_contacts() {
    events_.clear();
    seen_.assign(contacts_.size(), 0);
    auto event = [&](const Pair& p, bool begin) {
        // The slots are read without a check here: found pairs were placed live in this step, and
        // ended ones are tested before the call. The event keeps slots and generations, not
        // pointers, because handlers may destroy colliders.
        Collider* a = slots_[p.slot_a];
        Collider* b = slots_[p.slot_b];
        Event e{begin, p.trigger, a->sequence(), b->sequence(), p.slot_a, p.gen_a, p.slot_b, p.gen_b};
        if (e.seq_b < e.seq_a) {
            std::swap(e.seq_a, e.seq_b);
            std::swap(e.slot_a, e.slot_b);
            std::swap(e.gen_a, e.gen_b);
        }
        events_.push_back(e);
    };
    for (const Pair& p : found_) {
        int64_t at = contacts_index_.find(p.key);
        if (at >= 0)
            seen_[static_cast<size_t>(at)] = 1;
        else
            event(p, true);
    }
    // A contact not found again ends, and is told, only while both colliders stay as they were.
    for (size_t i = 0; i < contacts_.size(); ++i) {
        const Pair& p = contacts_[i];
        if (!seen_[i] && live(p.slot_a, p.gen_a) && live(p.slot_b, p.gen_b)) event(p, false);
    }
    contacts_.swap(found_);
    contacts_index_.reset(contacts_.size());
    for (uint32_t i = 0; i < contacts_.size(); ++i) contacts_index_.insert(contacts_[i].key, i);
    if (events_.empty()) return;
    // Sorting by sequence makes the order of calls independent of how the pairs were found.
    std::sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) {
        if (x.begin != y.begin) return !x.begin;  // ends first
        if (x.seq_a != y.seq_a) return x.seq_a < y.seq_a;
        return x.seq_b < y.seq_b;
    });
    // Handlers may destroy: keep every object in place until the frame's end.
    engine_.enter_dispatch();
    for (size_t i = 0; i < events_.size(); ++i) {
        tell(events_[i], true);
        tell(events_[i], false);
    }
    engine_.leave_dispatch();
}

void PhysicsWorld::tell(const Event& e, bool to_a) {
    uint32_t my_slot = to_a ? e.slot_a : e.slot_b, my_gen = to_a ? e.gen_a : e.gen_b;
    uint32_t other_slot = to_a ? e.slot_b : e.slot_a, other_gen = to_a ? e.gen_b : e.gen_a;
    // Looked up afresh for each call, since a handler before this one may have destroyed or
    // disabled either collider.
    Collider* me = live(my_slot, my_gen);
    Collider* other = live(other_slot, other_gen);
    if (!me || !other || !me->hears(*other)) return;
    // Like a message, the contact reaches every component of the object, even after one of
    // them destroyed it; the contacts after it are not told.
    me->game_object().for_each_component([&](Component& c) {
        if (e.trigger) {
            if (e.begin)
                c.on_trigger_enter(*other);
            else
                c.on_trigger_exit(*other);
        } else {
            if (e.begin)
                c.on_collision_enter(*other);
            else
                c.on_collision_exit(*other);
        }
    });
}

}  // namespace eh
