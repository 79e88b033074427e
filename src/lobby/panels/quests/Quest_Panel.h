// The quest panel (bottom panel 4): the daily and quests tabs, the quests tab's gifts, level
// rewards, normal and summon sub-tabs, with their badges. The quests themselves, their rows
// and claims are `Quest_Script`'s (src/economy/quests/), placed on the same screen.
#pragma once
#include <cstdint>

#include "lobby/panels/Lobby_Panel.h"

class Quest_Panel : public Lobby_Panel {
public:
    int32_t State_Inven_4_Quest = 0;
    int32_t State_Inven_4_1_Quest = 0;

    void Bind(Screen& screen) override;
    const eh::MessageTable* messages() const override;

    void totap_quest(int numb_);
    void totap_4_1_quest(int numb_);
};
