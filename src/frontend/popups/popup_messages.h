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

#include "platform/engine/typed_message.h"

template <class V>
using PopupMessage = eh::TypedMessage<V>;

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
inline constexpr auto& Send = eh::typed_send;
// Declares a handler of a popup message; its parameter must take the message's value type.
inline constexpr auto& On = eh::typed_on;

}  // namespace popup
