// Stand-ins for the popups whose screens belong to later features: the level-up popup, the
// draw results and the two information popups. Each is registered under the name of the
// design's receiver ("UI_LV_Up", "UI_GetWp", "UI_GetWp_11x", "UI_GetWp_66x",
// "Infor_Popup_Draw", "UI_Skill_Infor"), takes the messages the popup service sends that
// receiver, shows what they carry plainly, and keeps the game modal until it is closed. The
// feature that owns the real screen registers its receiver under the same name.
#pragma once
#include <cstdint>
#include <vector>

#include "frontend/popups/Gate_Popup.h"
#include "frontend/popups/popup_messages.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh
class Screen;

// The level-up popup: the new level, closed by its button, the back key or its timer
// ("time_destory" seconds, 15 unless the template says), then the lobby's next step.
class Popup_Level_Up : public Gate_Popup {
public:
    int32_t Numb_next = 0;
    float time_destory = 15;
    eh::Ref<eh::Label> Label_Next_Lv;

    void GetNum_(int lv);
    void DesThis();

    void Bind(Screen& screen, const eh::Settings& entry);
    void start() override;
    void late_update() override;
    const eh::MessageTable* messages() const override;
};

// One equipment card of a draw or a craft: the item's picture, name and grade in the colour
// of its rarity, and the new mark for an item not owned before.
struct Draw_Card {
    eh::Ref<eh::GameObject> card, mark_new;
    eh::Ref<eh::Sprite> item, frame;
    eh::Ref<eh::Label> name;
    void Show(int kind, int key, bool is_new) const;
};

class Popup_Draw_Card : public Gate_Popup {
public:
    Draw_Card Card;
    void GetNum_EQ(const popup_msg::Int3& data);
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

// The eleven or sixty-six cards of a draw, filled when the kinds arrive (the last of the
// five messages), with the draw kind's name in the title.
class Popup_Draw_Cards : public Gate_Popup {
public:
    bool REPEAT_DRAW = false;
    int32_t DRAW_TYPE = 0;
    std::vector<int32_t> INDEX_ARRAY, NEW_ARRAY, TYPE_ARRAY;
    std::vector<Draw_Card> UI_OB_PARTS;
    eh::Ref<eh::Label> Label_Draw_Type;
    eh::Ref<eh::GameObject> OB_REPEAT;

    void Set_Repeat_Type(bool repeat);
    void Set_Draw_Type(int draw_type);
    void Get_Index_Array(const popup_msg::IntList& keys);
    void Get_New_Array(const popup_msg::IntList& flags);
    void Get_Type_Array(const popup_msg::IntList& kinds);
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

// An information popup: its title and one line about the value it is sent (the draw kind's
// name, or the special option's name and what it does).
class Popup_Info : public Gate_Popup {
public:
    int32_t INDEX_ = 0;
    eh::Ref<eh::Label> Label_Info;

    void SetUI_Draw(int draw_type);
    void Get_Skill_Index(int option);
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

// Registers the stand-ins under the design's receiver names.
void Register_Popup_Stand_Ins();
