// Scene objects: a name, a tag, an active flag, a transform and components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/message.h"
#include "platform/engine/ref.h"

namespace eh {

class Engine;
class GameObject;

// Position, rotation and scale relative to the parent, and the object's place in the tree.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p) { local_position_ = p; }
    Quat local_rotation() const { return local_rotation_; }
    void set_local_rotation(Quat r) { local_rotation_ = r; }
    Vec3 local_euler() const { return local_rotation_.to_euler(); }
    void set_local_euler(Vec3 deg) { local_rotation_ = Quat::from_euler(deg); }
    Vec3 local_scale() const { return local_scale_; }
    void set_local_scale(Vec3 s) { local_scale_ = s; }

    Vec3 position() const;
    void set_position(Vec3 world);
    Quat rotation() const;
    void set_rotation(Quat world);
    Vec3 lossy_scale() const;
    // Local +Z is forward and local +X is right, turned by the world rotation.
    Vec3 forward() const { return rotation().rotate({0, 0, 1}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }
    void translate(Vec3 world_delta) { set_position(position() + world_delta); }
    void look_at(Vec3 world_point);
    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;

    GameObject* parent() const { return parent_; }
    // Re-parents; with `keep_world` the world position and rotation stay as they were.
    void set_parent(GameObject* parent, bool keep_world = true);
    const std::vector<GameObject*>& children() const { return children_; }
    size_t child_count() const { return children_.size(); }
    GameObject* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    // A direct child by name, or a path of names joined by '/'.
    GameObject* find(std::string_view path) const;
    GameObject& owner() const { return *owner_; }

private:
    friend class Engine;
    GameObject* owner_;
    GameObject* parent_ = nullptr;
    // Non-owning. set_parent keeps this list in step with the children's parent_, and its order is
    // the order in which broadcasts and searches visit them.
    std::vector<GameObject*> children_;
    Vec3 local_position_{};
    Quat local_rotation_{};
    Vec3 local_scale_{1, 1, 1};
};

// A node of the scene tree that owns its components and routes messages to them. Objects and
// components can be marked for destruction while still in memory, so component lookups and message
// delivery test those marks.
class GameObject : public Tracked {
public:
    GameObject(Engine& engine, std::string name, uint64_t sequence);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }
    int layer = 0;

    // Only the object's own flag; active_in_hierarchy also needs every ancestor's flag to be set.
    bool active_self() const { return active_self_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }
    uint64_t sequence() const { return sequence_; }
    // Survives scene loads (its root was marked).
    bool persistent() const;
    bool destroyed() const { return destroyed_; }

    // Adds a component; it wakes at once when the object is active (a message sent right
    // after arrives after its wake and before its start).
    template <class T, class... Args>
    T* add_component(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        // The raw pointer is taken before ownership moves into the list. It stays valid when the
        // list grows, since the vector moves the unique_ptrs and not the components.
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    // Gives the first match in list order, or null; the dynamic_cast also accepts a component
    // derived from T.
    template <class T>
    T* get_component() const {
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants in hierarchy order; inactive ones only when asked.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    T* get_component_in_parent() const;
    // The raw list, including components being destroyed, which the lookups above skip.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Calls `f` on each component in order (also those added meanwhile), skipping those
    // being destroyed.
    template <class F>
    void for_each_component(F&& f) {
        // Indexing and re-reading the size keep the loop valid when `f` adds a component and the
        // vector reallocates.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!c->destroying_) f(*c);
        }
    }

    // Named messages (see message.h). Returns whether some handler ran.
    template <class T>
    bool send(std::string_view name, const T& value, SendOption opt = SendOption::DontRequireReceiver) {
        using V = message_value_t<T>;
        // Handlers get a pointer to this local, so it is valid only while dispatch runs. A literal
        // such as "abc" has type char[4] and becomes a std::string, which reaches handlers taking
        // std::string and not those taking const char*.
        const V v(value);
        return dispatch(intern_message(name), value_type<V>(), &v, opt, false);
    }
    // A SendOption as second argument picks this overload over the template, so it is read as the
    // option and not as a message value.
    bool send(std::string_view name, SendOption opt = SendOption::DontRequireReceiver) {
        return dispatch(intern_message(name), no_value(), nullptr, opt, false);
    }
    template <class T>
    bool send(MsgName name, const T& value, SendOption opt = SendOption::DontRequireReceiver) {
        using V = message_value_t<T>;
        const V v(value);
        return dispatch(name.id, value_type<V>(), &v, opt, false);
    }
    bool send(MsgName name, SendOption opt = SendOption::DontRequireReceiver) {
        return dispatch(name.id, no_value(), nullptr, opt, false);
    }
    // To this object, then every active descendant, target first, in hierarchy order.
    template <class T>
    bool broadcast(std::string_view name, const T& value, SendOption opt = SendOption::DontRequireReceiver) {
        using V = message_value_t<T>;
        const V v(value);
        return dispatch(intern_message(name), value_type<V>(), &v, opt, true);
    }
    bool broadcast(std::string_view name, SendOption opt = SendOption::DontRequireReceiver) {
        return dispatch(intern_message(name), no_value(), nullptr, opt, true);
    }

    // The common end of the send and broadcast overloads. `value` must point to an object of the
    // type behind `type`, since handlers cast it back unchecked; for no_value() the overloads pass
    // null.
    bool dispatch(MsgId id, ValueType type, const void* value, SendOption opt, bool descendants);

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    bool deliver(MsgId id, ValueType type, const void* value);
    // Sets `any` when a handler ran and leaves it alone otherwise, so results add up across the
    // recursion.
    void deliver_tree(MsgId id, ValueType type, const void* value, bool& any);

    // Must follow a change to active_self_ or parent_ before active_in_hierarchy is asked again.
    static void activation_changed();

    Engine* engine_;
    // Cache for active_in_hierarchy, mutable so that the const query can refill it; the answer
    // holds only while this equals the global epoch.
    mutable uint64_t active_epoch_ = 0;
    mutable bool active_cached_ = true;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_self_ = true;
    // persistent() reads this on the root only, so a child's own flag does not count there.
    bool persistent_ = false;
    bool destroyed_ = false;  // queued for destruction
    uint64_t sequence_;
    Transform transform_;
    // Declared last and so destroyed first: component destructors run while the transform and name
    // still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::get_component_in_children(bool include_inactive) const {
    // Tests the whole chain, so an inactive ancestor above this object also gives null. Passing
    // true skips the test here and in the recursion.
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (T* t = get_component<T>()) return t;
    // Depth first: a match under the first child is found before one on the second child.
    for (GameObject* c : transform_.children())
        if (T* t = c->get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::get_component_in_parent() const {
    for (const GameObject* o = this; o; o = o->transform_.parent())
        if (T* t = o->get_component<T>()) return t;
    return nullptr;
}

// Defined here and not beside Component because the call needs the complete GameObject.
template <class T>
bool Component::send_message(std::string_view name, const T& value, SendOption opt) {
    return object_->send(name, value, opt);
}
inline bool Component::send_message(std::string_view name, SendOption opt) { return object_->send(name, opt); }

}  // namespace eh
