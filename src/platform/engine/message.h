// Named messages: a sender names an operation and passes at most one value; every component
// of the target with a handler of that name and value type runs it at once.
//
// Handlers are declared once per class in a static `MessageTable`:
//
//     const eh::MessageTable* messages() const override {
//         static const eh::MessageTable table = eh::MessageTable::of<Enemy_Control>()
//             .on("Hit", &Enemy_Control::Hit)              // void Hit(DamagePacket)
//             .on("Death_Now", &Enemy_Control::Death_Now)  // no value
//             .on("Knockback_Hit", &Enemy_Control::Knockback_Hit);  // a routine: started
//         return &table;
//     }
//
// Names are interned to integers, so dispatch compares no strings. Values are never
// converted: an int sent to a float handler reaches nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace eh {

class Component;
class GameObject;
struct Routine;

using MsgId = uint32_t;
MsgId intern_message(std::string_view name);
const std::string& message_name(MsgId id);

// A message name interned once, for hot call sites: `static const MsgName kHit{"Hit"};`
struct MsgName {
    MsgId id;
    explicit MsgName(std::string_view name) : id(intern_message(name)) {}
};

enum class SendOption { DontRequireReceiver, RequireReceiver };

// The type key of a message value: one address per type.
using ValueType = const void*;
template <class T>
ValueType value_type() {
    static const char key = 0;
    return &key;
}
inline ValueType no_value() { return value_type<void>(); }

// What a sent value is normalised to: string literals travel as std::string.
template <class T>
struct message_value { using type = std::decay_t<T>; };
template <>
struct message_value<const char*> { using type = std::string; };
template <>
struct message_value<char*> { using type = std::string; };
template <size_t N>
struct message_value<char[N]> { using type = std::string; };
template <size_t N>
struct message_value<const char[N]> { using type = std::string; };
template <class T>
using message_value_t = typename message_value<std::remove_cvref_t<T>>::type;

struct MessageHandler {
    MsgId id;
    ValueType type;
    bool routine;  // the handler is a timed routine, started when the message arrives
    std::function<void(Component&, const void*)> call;
};

class MessageTable {
public:
    template <class C>
    class Builder;
    template <class C>
    static Builder<C> of();

    // The handlers of `id` for values of `type`, in declaration order.
    template <class F>
    void for_each(MsgId id, ValueType type, F&& f) const {
        for (const auto& h : handlers_)
            if (h.id == id && h.type == type) f(h);
    }
    const MessageHandler* find(MsgId id, ValueType type) const {
        for (const auto& h : handlers_)
            if (h.id == id && h.type == type) return &h;
        return nullptr;
    }
    const std::vector<MessageHandler>& handlers() const { return handlers_; }
    void add(MessageHandler h) { handlers_.push_back(std::move(h)); }

private:
    std::vector<MessageHandler> handlers_;
};

void start_routine_from_message(Component& owner, MsgId name, Routine routine);

template <class C>
class MessageTable::Builder {
public:
    // A handler without a value.
    template <class R>
    Builder& on(std::string_view name, R (C::*method)()) {
        MsgId id = intern_message(name);
        constexpr bool is_routine = std::is_same_v<R, Routine>;
        table_.add({id, no_value(), is_routine, [method, id](Component& c, const void*) {
                        if constexpr (is_routine)
                            start_routine_from_message(c, id, (static_cast<C&>(c).*method)());
                        else
                            (static_cast<C&>(c).*method)();
                    }});
        return *this;
    }
    // A handler of one value (by value or const reference).
    template <class R, class A>
    Builder& on(std::string_view name, R (C::*method)(A)) {
        using V = std::remove_cvref_t<A>;
        MsgId id = intern_message(name);
        constexpr bool is_routine = std::is_same_v<R, Routine>;
        table_.add({id, value_type<V>(), is_routine, [method, id](Component& c, const void* v) {
                        const V& value = *static_cast<const V*>(v);
                        if constexpr (is_routine)
                            start_routine_from_message(c, id, (static_cast<C&>(c).*method)(value));
                        else
                            (static_cast<C&>(c).*method)(value);
                    }});
        return *this;
    }
    // Inherits the handlers of a base class's table.
    Builder& include(const MessageTable* base) {
        if (base)
            for (const auto& h : base->handlers()) table_.add(h);
        return *this;
    }
    operator MessageTable() const { return table_; }

private:
    MessageTable table_;
};

template <class C>
MessageTable::Builder<C> MessageTable::of() {
    return Builder<C>{};
}

}  // namespace eh
