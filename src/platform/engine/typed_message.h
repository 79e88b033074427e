// A named message declared once with the type of the value it carries, so that a sender and
// a receiver cannot disagree about it: the engine never converts a value, and an int sent to
// a float handler would reach nothing without a word. Each subsystem declares its messages
// and spells the helpers as it likes (`battle::Send`, `popup::On` are these objects):
//
//     inline constexpr eh::TypedMessage<DamagePacket> Hit{"Hit"};
//     eh::typed_send(shot, Hit, packet);                       // the value must be a DamagePacket
//     eh::typed_on(table, Hit, &Enemy_Control::Hit);           // void Hit(DamagePacket)
//
// A message of `void` carries nothing.
#pragma once
#include <string_view>
#include <type_traits>

#include "platform/engine/message.h"
#include "platform/engine/object.h"

namespace eh {

template <class V>
struct TypedMessage {
    std::string_view name;
};

// Sends with the receiver optional (or required, logging when nothing takes it).
template <SendOption Option>
struct TypedSend {
    template <class V, class A>
    bool operator()(GameObject& to, TypedMessage<V> message, const A& value) const {
        static_assert(std::is_same_v<std::remove_cvref_t<A>, V>, "the value is not of the message's type");
        return to.send(message.name, value, Option);
    }
    bool operator()(GameObject& to, TypedMessage<void> message) const { return to.send(message.name, Option); }
};

// Declares a handler; its parameter must take the message's value type.
struct TypedOn {
    template <class C, class V, class R, class P>
    void operator()(MessageTable::Builder<C>& table, TypedMessage<V> message, R (C::*handler)(P)) const {
        static_assert(std::is_same_v<std::remove_cvref_t<P>, V>, "the handler does not take the message's type");
        table.on(message.name, handler);
    }
    template <class C, class R>
    void operator()(MessageTable::Builder<C>& table, TypedMessage<void> message, R (C::*handler)()) const {
        table.on(message.name, handler);
    }
};

inline constexpr TypedSend<SendOption::DontRequireReceiver> typed_send{};
inline constexpr TypedSend<SendOption::RequireReceiver> typed_send_required{};
inline constexpr TypedOn typed_on{};

}  // namespace eh
