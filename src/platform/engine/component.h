// The base of every scene component: life-cycle hooks, messages and routines.
#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/message.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace eh {

class GameObject;
class Transform;
class Engine;
class Collider;

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    GameObject& game_object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;

    // A disabled component gets no update and no start, but still receives messages.
    bool enabled() const { return enabled_; }
    void set_enabled(bool on);
    bool is_active_and_enabled() const;
    bool started() const { return started_; }

    // Life cycle. `awake` runs once when the component is created on an active object (during a
    // scene's assembly: after the whole scene is built, in script order); `on_enable` each time
    // it becomes active and enabled; `start` before its first update.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_quit() {}
    // The scene is about to be replaced: told to every awoken component of the objects that
    // go with it, in creation order, before any of them is destroyed (so each can still read
    // the others). Persistent objects hear nothing.
    virtual void on_scene_unload() {}

    // Contacts (src/platform/physics), told to every component of the object that owns the
    // touching collider, disabled ones too; `other` is the collider it touched. Trigger events
    // when either collider is a trigger, collision events when both are solid.
    virtual void on_trigger_enter(Collider& /*other*/) {}
    virtual void on_trigger_exit(Collider& /*other*/) {}
    virtual void on_collision_enter(Collider& /*other*/) {}
    virtual void on_collision_exit(Collider& /*other*/) {}

    // The message handlers of this class (see message.h); none by default.
    virtual const MessageTable* messages() const { return nullptr; }

    // Routines owned by this component.
    RoutineHandle start_routine(Routine routine);
    // Starts the routine handler registered under `name` (without a value / with one).
    RoutineHandle start_routine(std::string_view name);
    template <class T>
    RoutineHandle start_routine(std::string_view name, const T& value) {
        using V = message_value_t<T>;
        const V v(value);
        return start_named(intern_message(name), value_type<V>(), &v);
    }
    void stop_routine(std::string_view name);
    void stop_routine(const RoutineHandle& handle);
    void stop_all_routines();

    // Messages to this component's own object.
    template <class T>
    bool send_message(std::string_view name, const T& value, SendOption opt = SendOption::DontRequireReceiver);
    bool send_message(std::string_view name, SendOption opt = SendOption::DontRequireReceiver);

    // The class name, for logs and the default object name of a singleton.
    std::string type_name() const;

    // Where the engine orders this component among others (script order, then creation).
    int order() const { return order_; }
    uint64_t sequence() const { return sequence_; }

private:
    friend class Engine;
    friend class GameObject;
    RoutineHandle start_named(MsgId id, ValueType type, const void* value);

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;           // on_enable has run without a matching on_disable
    bool destroying_ = false;
    bool start_queued_ = false;
    int order_ = 0;
    int routines_ = 0;            // running routines this component owns
    uint64_t sequence_ = 0;
};

}  // namespace eh
