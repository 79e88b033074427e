// The receivers of the reward and item popups: what each draws from the values the popup
// service sends it. What they show is already in the wallet or the record.
//
//   UI_GET_ITEMS_3      the three-reward popup (modal, closed by its button)
//   UI_GET_ITEMS        beside it on a template of its own: the same popup closing by itself
//   UI_Get_Mat          the material popup and the one-line item gain
//   UI_Ingame_get_item  the equipment card of the battle view
//   Break_Item_Message  the break result
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "frontend/popups/Gate_Popup.h"
#include "frontend/popups/popup_messages.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh
class Screen;

class UI_GET_ITEMS_3 : public Gate_Popup {
public:
    eh::Ref<eh::GameObject> POS_PARENT;
    std::array<eh::Ref<eh::GameObject>, 3> OB_ITEMS;
    std::array<eh::Ref<eh::Label>, 3> Label_Numb;
    std::array<eh::Ref<eh::Sprite>, 3> Sprite_Mat, Sprite_Bg_Color, Sprite_Round_Color;
    std::array<int32_t, 3> item_type{}, item_index{}, item_numb{};
    int32_t numb_count = 0;
    eh::Vec3 pos_inven{}, pos_parents_inven{};

    // Three {BuyType, index, count}: each with a count of 1 or more shows, the shown ones
    // 200 apart and centred.
    void Set_Items_3(const popup_msg::Int9& items);
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;

private:
    float row_x_ = 0;  // where the row stands with three entries
};

// Keeps the game modal and closes its popup 5 s after it starts (or earlier by its button).
// The wait is fixed: `time_destory` is what the template gives and is not used for it.
class UI_GET_ITEMS : public Gate_Popup {
public:
    static constexpr float kClose_Seconds = 5;
    float time_destory = 5;

    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    void start() override;
    const eh::MessageTable* messages() const override;
};

class UI_Get_Mat : public eh::Component {
public:
    eh::Ref<eh::Label> Label_Get_Numb;
    eh::Ref<eh::Sprite> Sprite_MAT;

    // {material, count}: the material's icon and "+count".
    void Set_Material(const popup_msg::Int2& data);
    // {BuyType, count}: the reward kind's icon and "+count".
    void Set_Item(const popup_msg::Int2& data);

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

class UI_Ingame_get_item : public eh::Component {
public:
    eh::Ref<eh::Sprite> Sprite_Item, Sprite_Round_Color, Sprite_Background, Sprite_Background_Glow;
    eh::Ref<eh::Label> Label_Grade, Label_No;

    // {EqType, key}: the item's picture and grade in the colours of its rarity (an
    // adventurer's frame in its grade's colour).
    void SetData(const popup_msg::Int2& data);

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

class Break_Item_Message : public eh::Component {
public:
    std::array<eh::Ref<eh::Label>, 3> Label_Get_Numb;
    eh::Ref<eh::Sprite> Sprite_MAT1, Sprite_MAT2;

    // {amount of the fixed first icon, material a, count a, material b, count b}; a shorter
    // list fills what it holds.
    void Set_Materials(const popup_msg::IntList& data);

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};
