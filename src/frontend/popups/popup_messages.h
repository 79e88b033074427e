// The messages the popup service sends the copies of its templates, each declared once with
// the value it carries, so the service and a popup's receiver cannot disagree about it (the
// engine never converts a value: an int array sent to a handler of another kind reaches
// nothing, without a word).
//
//     popup::Send(copy, popup_msg::Set_Items_3, items);                  // std::array<int32_t, 9>
//     popup::On(table, popup_msg::Set_Items_3, &UI_GET_ITEMS_3::Set_Items_3);
//
// Every one goes with the receiver optional: a copy without the operation ignores it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/message.h"
#include "platform/engine/object.h"

template <class V>
struct PopupMessage {
    std::string_view name;
};

namespace popup_msg {

using Int2 = std::array<int32_t, 2>;
using Int3 = std::array<int32_t, 3>;
using Int9 = std::array<int32_t, 9>;
using IntList = std::vector<int32_t>;

// ---- toasts and floats (Label_Message)
inline constexpr PopupMessage<std::string> SetLabelMessage{"SetLabelMessage"};
inline constexpr PopupMessage<int32_t> SetGetItem{"SetGetItem"};
// ---- rewards
inline constexpr PopupMessage<Int9> Set_Items_3{"Set_Items_3"};       // three {BuyType, index, count}
inline constexpr PopupMessage<Int2> Set_Material{"Set_Material"};     // {material, count}
inline constexpr PopupMessage<Int2> Set_Item{"Set_Item"};             // {BuyType, count}
inline constexpr PopupMessage<IntList> Set_Materials{"Set_Materials"};  // {first, mat a, count a, mat b, count b}
inline constexpr PopupMessage<Int2> SetData{"SetData"};               // {EqType, key}: the battle's card
// ---- draw results: the one card, then the many in this order
inline constexpr PopupMessage<Int3> GetNum_EQ{"GetNum_EQ"};           // {EqType, key, new 0/1}
inline constexpr PopupMessage<bool> Set_Repeat_Type{"Set_Repeat_Type"};
inline constexpr PopupMessage<int32_t> Set_Draw_Type{"Set_Draw_Type"};
inline constexpr PopupMessage<IntList> Get_Index_Array{"Get_Index_Array"};
inline constexpr PopupMessage<IntList> Get_New_Array{"Get_New_Array"};
inline constexpr PopupMessage<IntList> Get_Type_Array{"Get_Type_Array"};
// ---- information and level-up
inline constexpr PopupMessage<int32_t> SetUI_Draw{"SetUI_Draw"};          // a DrawType
inline constexpr PopupMessage<int32_t> Get_Skill_Index{"Get_Skill_Index"};  // a special option
inline constexpr PopupMessage<int32_t> GetNum_{"GetNum_"};                 // the new level - 1

}  // namespace popup_msg

namespace popup {

// Sends a popup message with the receiver optional; the value must be the message's own type.
template <class V, class A>
bool Send(eh::GameObject& to, PopupMessage<V> message, const A& value) {
    static_assert(std::is_same_v<std::remove_cvref_t<A>, V>, "the value is not of the message's type");
    return to.send(message.name, value);
}

// Declares a handler of a popup message; its parameter must take the message's value type.
template <class C, class R, class P, class V>
void On(eh::MessageTable::Builder<C>& table, PopupMessage<V> message, R (C::*handler)(P)) {
    static_assert(std::is_same_v<std::remove_cvref_t<P>, V>, "the handler does not take the message's type");
    table.on(message.name, handler);
}

}  // namespace popup
