/*
 * Keeps the craft panel's selection in five integers, one for the main tab and one for each page's
 * recipe group. Binding publishes them by name to the tab code and lends the last four to the
 * craft pages by address. A button message then passes through one gated setter, which writes the
 * field and asks for a redraw.
 */
#include "lobby/panels/craft/Craft_Panel.h"

#include "frontend/screens/Screen.h"
#include "lobby/panels/craft/Craft_Page.h"
#include "platform/engine/message.h"

void Craft_Panel::Bind(Screen& screen) {
    Bind_Tabs(screen, {{"State_Inven_15_Craft", &State_Inven_15_Craft},
                       {"State_Inven_15_0", &State_Inven_15_0},
                       {"State_Inven_15_1", &State_Inven_15_1},
                       {"State_Inven_15_2", &State_Inven_15_2},
                       {"State_Inven_15_3", &State_Inven_15_3}});
    // The pages receive addresses, not values, so a later write to one of these fields reaches its
    // page without a call. The panel must therefore outlive the pages.
    Mount_Craft_Pages(engine(), screen, {&State_Inven_15_0, &State_Inven_15_1, &State_Inven_15_2, &State_Inven_15_3});
}

// A closed gate drops the press whole: no write, no redraw. The write comes first so that the
// redraw finds the new value.
void Craft_Panel::Set(int32_t& state, int numb_) {
    if (!Gate_Open()) return;
    state = numb_;
    Redraw_Click();
}

void Craft_Panel::totap_inven_15(int numb_) { Set(State_Inven_15_Craft, numb_); }
void Craft_Panel::totap_inven_15_0(int numb_) { Set(State_Inven_15_0, numb_); }
void Craft_Panel::totap_inven_15_1(int numb_) { Set(State_Inven_15_1, numb_); }
void Craft_Panel::totap_inven_15_2(int numb_) { Set(State_Inven_15_2, numb_); }
void Craft_Panel::totap_inven_15_3(int numb_) { Set(State_Inven_15_3, numb_); }

const eh::MessageTable* Craft_Panel::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Craft_Panel>()
                                              .on("totap_inven_15", &Craft_Panel::totap_inven_15)
                                              .on("totap_inven_15_0", &Craft_Panel::totap_inven_15_0)
                                              .on("totap_inven_15_1", &Craft_Panel::totap_inven_15_1)
                                              .on("totap_inven_15_2", &Craft_Panel::totap_inven_15_2)
                                              .on("totap_inven_15_3", &Craft_Panel::totap_inven_15_3);
    return &table;
}
