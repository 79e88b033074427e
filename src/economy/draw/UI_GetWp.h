// The result screens of a draw or a craft: one card (`UI_GetWp`), and the 11- and 66-card
// screens (`UI_GetWp_11x`, registered under both multi-card receiver names; they differ
// only in how many cards their template holds). The multi-card screens turn their cards
// over one after another, offer a skip, then OK after 1 s or at the skip, and after a gem
// draw of an equipment machine the same machine's 11- and 66-item draws again, dimmed when
// the gems fall short. Each screen holds the input gate from when it is made until it closes.
//
// The popup service makes each from its template (ui/popups.json: "Draw_1", "Draw_11",
// "Draw_66") and fills it by named messages before it starts.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/popups/Gate_Popup.h"
#include "frontend/popups/popup_messages.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

// One card: the item's picture, "no." + index, its grade label and frames in its rarity's
// colour, a glow above rarity 1, the new mark for an item new to the player.
struct UI_GetWp_Card {
    int32_t EQ_TYPE = 1, INDEX_ = 1, STAR_ = 1, NEW_ = 0;
    std::string String_Grade;
    eh::Ref<eh::GameObject> card, OB_NEW, glow;
    eh::Ref<eh::Sprite> Sprite_EQ, Sprite_Glow_Color;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Round;
    eh::Ref<eh::Label> Label_Name, Label_Grade;

    // Binds the card's widgets named NAME + suffix ("" for the single card, "_7" for card 7).
    void Bind(Screen& screen, const std::string& suffix, std::string_view who);
    void GetNum_EQ(const popup_msg::Int3& data);
    void SetUI_EQ();
};

class UI_GetWp : public Gate_Popup {
public:
    UI_GetWp_Card Card;
    void GetNum_EQ(const popup_msg::Int3& data) { Card.GetNum_EQ(data); }
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

class UI_GetWp_11x : public Gate_Popup {
public:
    int32_t STATE_THIS = 0;  // 0 revealing (skip up), 1 OK up
    std::vector<UI_GetWp_Card> UI_OB_PARTS;
    std::vector<int32_t> INDEX_ARRAY, TYPE_ARRAY, NEW_ARRAY;
    eh::Ref<eh::GameObject> BTN_SKIP, BTN_OK;
    int32_t DRAW_TYPE = 0;
    bool REPEAT_DRAW = true;
    bool Bool_Draw_Repeat = false;
    std::array<eh::Ref<eh::GameObject>, 2> OB_BTNS_BUY;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Btn_Buy;
    std::array<eh::Ref<eh::Label>, 2> Label_Price_Buy;
    std::array<int32_t, 2> price_this{};
    int32_t nowgem = 0;
    // Seconds between two cards turning over ("reveal_step" of the template).
    float Reveal_Step = 0.08f;
    // How many cards show (the reveal's progress).
    int Revealed = 0;

    void Set_Repeat_Type(bool repeat);
    void Set_Draw_Type(int draw_type);
    void Get_Index_Array(const popup_msg::IntList& keys) { INDEX_ARRAY = keys; }
    void Get_New_Array(const popup_msg::IntList& flags) { NEW_ARRAY = flags; }
    void Get_Type_Array(const popup_msg::IntList& kinds);

    void Open_All();
    void DesThis() { Close(); }
    void buy_eq_11x() { Buy_Again(0); }
    void buy_eq_66x() { Buy_Again(1); }
    void SetUI_Btns();
    void SetUI_Buy_Repeat();

    void Bind(Screen& screen, const eh::Settings& entry);
    void start() override;
    const eh::MessageTable* messages() const override;

private:
    eh::Routine Wait_Ok();
    eh::Routine Reveal();
    void Show_Card(int i, bool on);
    void Buy_Again(int entry);
};

// Registers the result screens under the design's receiver names, in place of the front
// end's stand-ins.
void Register_Draw_Result_Receivers();
