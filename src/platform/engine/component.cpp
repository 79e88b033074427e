/*
 * Forwards a component's enabling and routine calls to the engine, which keeps the lists and calls
 * the hooks; here flags are tested and names become message ids. The routine calls reach the
 * engine through object_, so the component must be attached to an object first.
 */
#include "platform/engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace eh {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }

// The flag is stored even when the engine is not told: before awake or on an inactive object, it
// is read later, on waking or activation.
void Component::set_enabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!awoken_ || destroying_ || !object_->active_in_hierarchy()) return;
    engine().on_enabled_changed(*this);
}

bool Component::is_active_and_enabled() const {
    return enabled_ && !destroying_ && object_ && object_->active_in_hierarchy();
}

RoutineHandle Component::start_routine(Routine routine) {
    return engine().start_routine(*this, std::move(routine), 0);
}

RoutineHandle Component::start_routine(std::string_view name) {
    return start_named(intern_message(name), no_value(), nullptr);
}

RoutineHandle Component::start_named(MsgId id, ValueType type, const void* value) {
    const MessageTable* table = messages();
    const MessageHandler* h = table ? table->find(id, type) : nullptr;
    if (!h || !h->routine) {
        log::error("routine '" + message_name(id) + "' not found on " + type_name());
        return {};
    }
    h->call(*this, value);
    // The handle comes from the engine, which clears it when it refuses the start because the
    // owner is inactive.
    return engine().last_started_routine();
}

void Component::stop_routine(std::string_view name) { engine().stop_routines(*this, intern_message(name)); }
void Component::stop_routine(const RoutineHandle& handle) { engine().stop_routine(*this, handle); }
void Component::stop_all_routines() { engine().stop_routines(*this, 0); }

std::string Component::type_name() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // "eh::Door" has its last "::" at 2, so the name starts at 4: "Door".
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void start_routine_from_message(Component& owner, MsgId name, Routine routine) {
    owner.engine().start_routine(owner, std::move(routine), name);
}

}  // namespace eh
