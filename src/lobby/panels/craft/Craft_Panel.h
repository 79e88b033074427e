// The craft panel (bottom panel 15): the equipment, material, skin and sword-soul tabs, each
// page's sub-tab state (the group of recipes its page shows) and the four craft pages built on
// its tab pages (`Craft_Page`). The shortcuts reach the states by name through the routes (a
// sword soul's or a skin's shortcut opens its page at its rarity).
#pragma once
#include <cstdint>

#include "lobby/panels/Lobby_Panel.h"

class Craft_Panel : public Lobby_Panel {
public:
    int32_t State_Inven_15_Craft = 0;
    int32_t State_Inven_15_0 = 0;
    int32_t State_Inven_15_1 = 0;
    int32_t State_Inven_15_2 = 0;
    int32_t State_Inven_15_3 = 2;

    void Bind(Screen& screen) override;
    const eh::MessageTable* messages() const override;

    // Each sets its state to its argument while the input gate is open.
    void totap_inven_15(int numb_);
    void totap_inven_15_0(int numb_);
    void totap_inven_15_1(int numb_);
    void totap_inven_15_2(int numb_);
    void totap_inven_15_3(int numb_);

private:
    void Set(int32_t& state, int numb_);
};
