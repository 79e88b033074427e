// Small scenes for the physics tests: objects with one collider, and a component that writes
// down every contact its object hears.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"

namespace physics_test {

constexpr float kStep = 1.0f / 60.0f;

// "<object> enter|exit <other>", with "hit" in place of "enter"/"exit" for collisions.
struct ContactLog : eh::Component {
    std::vector<std::string>* log = nullptr;
    explicit ContactLog(std::vector<std::string>* l) : log(l) {}
    void write(const char* what, eh::Collider& other) {
        log->push_back(game_object().name() + " " + what + " " + other.game_object().name());
    }
    void on_trigger_enter(eh::Collider& o) override { write("enter", o); }
    void on_trigger_exit(eh::Collider& o) override { write("exit", o); }
    void on_collision_enter(eh::Collider& o) override { write("hit", o); }
    void on_collision_exit(eh::Collider& o) override { write("unhit", o); }
};

// An object at `pos` with one collider (and a contact log when given one).
inline eh::GameObject& thing(eh::Engine& e, const std::string& name, eh::Vec3 pos, eh::Shape shape, bool trigger,
                             std::vector<std::string>* log = nullptr, const std::string& tag = "Untagged") {
    eh::GameObject& o = e.create(name);
    o.set_tag(tag);
    o.transform().set_position(pos);
    o.add_component<eh::Collider>(shape, trigger);
    if (log) o.add_component<ContactLog>(log);
    return o;
}

using Log = std::vector<std::string>;

}  // namespace physics_test
