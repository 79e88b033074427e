/*
 * Places objects in a tree, tracks which are active and delivers named messages to their
 * components. World pose is not stored: it is computed by walking up the parents, and the setters
 * convert back into parent space. Changing an active flag or a parent advances a global epoch,
 * which makes cached activation answers stale before the engine is told. Messages pass through
 * dispatch, which brackets delivery with the engine's enter and leave calls and runs matching
 * handlers at once.
 */
#include "platform/engine/object.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/engine/engine.h"

namespace eh {

// ---- Transform

Vec3 Transform::position() const {
    if (!parent_) return local_position_;
    const Transform& p = parent_->transform();
    // The offset is scaled, then rotated, then moved: with an unrotated parent at x 10 and scale
    // 2, a local x of 1 gives 12.
    return p.position() + p.rotation().rotate(local_position_.scaled(p.lossy_scale()));
}

void Transform::set_position(Vec3 world) {
    if (!parent_) {
        local_position_ = world;
        return;
    }
    const Transform& p = parent_->transform();
    Vec3 local = p.rotation().inverse().rotate(world - p.position());
    Vec3 s = p.lossy_scale();
    // Undoes the parent's scale per axis: world x 12 under an unrotated parent at x 10 with scale
    // 2 gives (12 - 10) / 2 = 1. An axis scaled to 0 has no inverse and gets 0 instead of a
    // division by zero.
    local_position_ = {s.x != 0 ? local.x / s.x : 0, s.y != 0 ? local.y / s.y : 0, s.z != 0 ? local.z / s.z : 0};
}

Quat Transform::rotation() const {
    return parent_ ? parent_->transform().rotation() * local_rotation_ : local_rotation_;
}

void Transform::set_rotation(Quat world) {
    local_rotation_ = parent_ ? parent_->transform().rotation().inverse() * world : world;
}

Vec3 Transform::lossy_scale() const {
    return parent_ ? parent_->transform().lossy_scale().scaled(local_scale_) : local_scale_;
}

void Transform::look_at(Vec3 world_point) {
    Vec3 d = world_point - position();
    set_rotation(Quat::look_rotation(d));
}

Vec3 Transform::transform_point(Vec3 local) const {
    return position() + rotation().rotate(local.scaled(lossy_scale()));
}

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    Vec3 l = rotation().inverse().rotate(world - position());
    Vec3 s = lossy_scale();
    return {s.x != 0 ? l.x / s.x : 0, s.y != 0 ? l.y / s.y : 0, s.z != 0 ? l.z / s.z : 0};
}

void Transform::set_parent(GameObject* parent, bool keep_world) {
    if (parent == parent_) return;
    for (GameObject* p = parent; p; p = p->transform().parent_)
        if (p == owner_) return;  // would make a cycle
    // Pose and activation must be read before parent_ changes, since both are derived through it.
    // Scale is not captured, so the lossy scale may differ under the new parent.
    Vec3 world_pos = position();
    Quat world_rot = rotation();
    bool was_active = owner_->active_in_hierarchy();
    if (parent_) {
        auto& siblings = parent_->transform().children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), owner_), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->transform().children_.push_back(owner_);
    // Without this the activity test below could reuse the answer cached under the old parent.
    GameObject::activation_changed();
    if (keep_world) {
        set_position(world_pos);
        set_rotation(world_rot);
    }
    if (was_active != owner_->active_in_hierarchy()) owner_->engine().on_activation_changed(*owner_, was_active);
}

GameObject* Transform::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (GameObject* c : children_) {
        if (c->destroyed() || c->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A failed match does not end the search: for "A/B", a first child A without a B is passed
        // over and a later sibling also named A is tried.
        if (GameObject* d = c->transform().find(path.substr(slash + 1))) return d;
    }
    return nullptr;
}

// ---- GameObject

GameObject::GameObject(Engine& engine, std::string name, uint64_t sequence)
    : engine_(&engine), name_(std::move(name)), sequence_(sequence), transform_(*this) {}

GameObject::~GameObject() = default;

namespace {
// Bumped on every change of an active flag or a parent; the per-object answer is kept until then.
uint64_t g_activation_epoch = 1;
}

void GameObject::activation_changed() { ++g_activation_epoch; }

bool GameObject::active_in_hierarchy() const {
    // An object's epoch starts at 0 and the global one at 1, so the first call walks the
    // ancestors; later calls reuse the answer until some object changes its flag or parent.
    if (active_epoch_ == g_activation_epoch) return active_cached_;
    bool active = true;
    for (const GameObject* o = this; o; o = o->transform_.parent())
        if (!o->active_self_) {
            active = false;
            break;
        }
    active_epoch_ = g_activation_epoch;
    active_cached_ = active;
    return active;
}

bool GameObject::persistent() const {
    const GameObject* root = this;
    while (root->transform_.parent()) root = root->transform_.parent();
    return root->persistent_;
}

void GameObject::set_active(bool active) {
    if (active_self_ == active) return;
    bool was = active_in_hierarchy();
    active_self_ = active;
    activation_changed();
    // Under an inactive parent the object's own flag changes without the engine being told,
    // because its effective state stays false.
    if (was != active_in_hierarchy()) engine_->on_activation_changed(*this, was);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    ref.sequence_ = engine_->next_sequence();
    ref.order_ = engine_->script_order_of(ref);
    components_.push_back(std::move(c));
    // Comes last, so the engine sees the component with its owner, sequence and order set and
    // already in the list.
    engine_->on_component_attached(ref);
}

bool GameObject::deliver(MsgId id, ValueType type, const void* value) {
    bool any = false;
    // Index loop: a handler may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroying_) continue;
        const MessageTable* table = c->messages();
        if (!table) continue;
        for (const MessageHandler& h : table->handlers()) {
            if (h.id != id || h.type != type) continue;
            any = true;
            h.call(*c, value);
        }
    }
    return any;
}

void GameObject::deliver_tree(MsgId id, ValueType type, const void* value, bool& any) {
    if (destroyed_ || !active_in_hierarchy()) return;
    // A handler may destroy this object, so the weak reference is checked before members are
    // touched again.
    Ref<GameObject> self(this);
    any |= deliver(id, type, value);
    if (!self) return;
    // Works on a snapshot of weak references, as handlers may re-parent or destroy children. A
    // child's own activity is tested when its turn comes.
    std::vector<Ref<GameObject>> kids(transform_.children().begin(), transform_.children().end());
    for (auto& k : kids)
        if (GameObject* g = k.get()) g->deliver_tree(id, type, value, any);
}

bool GameObject::dispatch(MsgId id, ValueType type, const void* value, SendOption opt, bool descendants) {
    bool any = false;
    engine_->enter_dispatch();
    if (descendants)
        deliver_tree(id, type, value, any);
    else if (!destroyed_ && active_in_hierarchy())
        any = deliver(id, type, value);
    engine_->leave_dispatch();
    if (!any && opt == SendOption::RequireReceiver)
        log::error("message '" + message_name(id) + "' has no receiver on '" + name_ + "'");
    return any;
}

}  // namespace eh
