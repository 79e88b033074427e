// The hero panel (bottom panel 13): the skin, pet and adventurer tabs. Each tab clears the
// new-item mark of the kind it shows; its badges are the hero tabs' of the badge pass.
#pragma once
#include <cstdint>

#include "lobby/panels/Lobby_Panel.h"

class Hero_Panel : public Lobby_Panel {
public:
    int32_t State_Inven_13_Hero = 0;
    int32_t State_Inven_13_0 = 0;

    void Bind(Screen& screen) override;
    const eh::MessageTable* messages() const override;

    void totap_inven_13(int numb_);
    void totap_13_0(int numb_);
    // The kind shown by tab `tab` (0: none).
    static int Hero_Tab_Kind(int tab);
};
