// The skin craft's result: one card dealt face down, which turns over by itself after a
// moment, at a tap on it or at the skip button; a tap also marks it as the player's pick.
// The card's turn is a `UI_Wait_Effect` on the card (the face shown, the cover hidden, a burst
// under it), and `UI_Skin_Merge` opens it (a tap: `Open_One_Merge` and `Set_Elect`; skip:
// `Open_All_Merge`). Skip stands until the card shows, then OK; the screen holds the input
// gate from when it is made until it closes, as every result screen does.
//
// Template "Skin_Craft" of ui/popups.json on screen "Popup_Skin_Craft"; its entry gives the
// turn's wait ("reveal_seconds") and its burst ("reveal_fx", a template name, may be empty).
// Keys: Return or Space turns the card over, then closes; the back key closes once it shows.
#pragma once
#include "economy/draw/UI_GetWp.h"
#include "platform/engine/ref.h"

class UI_Skin_Merge;
class UI_Wait_Effect;

class UI_GetWp_Skin : public UI_GetWp {
public:
    eh::Ref<UI_Skin_Merge> Merge;
    eh::Ref<UI_Wait_Effect> Reveal;
    eh::Ref<eh::GameObject> Card_Face, BTN_SKIP, BTN_OK;

    void GetNum_EQ(const popup_msg::Int3& data);
    // The tap on card `numb`: turns it over and marks it.
    void toselect_card(int numb);
    bool Revealed() const;
    // OK ("DesThis").
    void Close_Result();

    void Bind(Screen& screen, const eh::Settings& entry);
    void update() override;
    void late_update() override;
    const eh::MessageTable* messages() const override;

private:
    void Show_Buttons();
};

// Registers the receiver under its name, for the popup templates.
void Register_Skin_Craft_Receiver();
