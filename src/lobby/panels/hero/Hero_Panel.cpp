/*
 * Connects the hero panel's two tab states to the screen and clears the new-item mark of the kind
 * on show. Bind gives the base panel pointers to the state fields and the badge and opening
 * callbacks; the tap messages then store a tab number and redraw, unless the input gate is closed.
 */
#include "lobby/panels/hero/Hero_Panel.h"

#include "data/game_types.h"
#include "lobby/Lobby_Badges.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/equipment/UI_Inven_Equipment_Pick.h"
#include "platform/engine/message.h"

void Hero_Panel::Bind(Screen& screen) {
    Bind_Tabs(screen, {{"State_Inven_13_Hero", &State_Inven_13_Hero}, {"State_Inven_13_0", &State_Inven_13_0}});
    Bind_Badges(screen, "RedIcon_Tap_13_", 3);
    // The size check leaves a badge without an entry unlit instead of reading past the end.
    Badge_Lit = [](const Lobby_Badges& b, size_t tab) { return tab < b.Hero_13_Tap.size() && b.Hero_13_Tap[tab]; };
    On_Opened = [this] { Clear_New_Mark(Hero_Tab_Kind(State_Inven_13_Hero)); };
}

int Hero_Panel::Hero_Tab_Kind(int tab) {
    switch (tab) {
        case 0: return EqType::Skin;
        case 1: return EqType::Pet;
        case 2: return EqType::Adventurer;
        default: return EqType::None;
    }
}

void Hero_Panel::totap_inven_13(int numb_) {
    if (!Gate_Open()) return;
    State_Inven_13_Hero = numb_;
    Redraw_Click();
    Clear_New_Mark(Hero_Tab_Kind(numb_));
}

void Hero_Panel::totap_13_0(int numb_) {
    if (!Gate_Open()) return;
    State_Inven_13_0 = numb_;
    Redraw_Click();
    // The skin view is a separate object that may not exist yet, so it is redrawn only when
    // present.
    if (UI_Inven_Equipment_Skin* skin = UI_Inven_Equipment_Skin::instance.get()) skin->SetUI();
}

const eh::MessageTable* Hero_Panel::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Hero_Panel>()
                                              .on("totap_inven_13", &Hero_Panel::totap_inven_13)
                                              .on("totap_13_0", &Hero_Panel::totap_13_0);
    return &table;
}
