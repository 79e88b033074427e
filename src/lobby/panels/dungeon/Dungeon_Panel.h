// The dungeon panel (bottom panel 3): the eight mode tabs with today's tickets of modes 3-6,
// and the selected mode's page: four stage cards of modes 1-4 a page (`Btn_togo_1_Dungeon`,
// the stage pages turned by their arrows), or the entry panel of modes 5-8 (`UI_Mode_5` ..
// `UI_Mode_8`). Every go button hands over to the lobby's dungeon hand-off; the cards and
// panels redraw with the panel (every lobby redraw, tab and arrow) and after every save.
#pragma once
#include <array>
#include <cstdint>

#include "lobby/panels/Lobby_Panel.h"
#include "lobby/panels/dungeon/Btn_togo_1_Dungeon.h"
#include "lobby/panels/dungeon/UI_Mode_Panels.h"

namespace eh {
class Label;
}

class Dungeon_Panel : public Lobby_Panel {
public:
    static constexpr int kCardsPerPage = 4;
    static constexpr int kStageModes = 4;

    int32_t State_Inven_3_Dungeon = 0;
    // The mode tab (0-7: modes 1-8).
    int32_t State_Inven_3_0 = 0;
    // The stage page of modes 1-4.
    int32_t State_Inven_3_1 = 0, State_Inven_3_2 = 0, State_Inven_3_3 = 0, State_Inven_3_4 = 0;

    // Tickets of modes 3 to 6 and their labels ("left / allowance").
    std::array<int32_t, 4> Tickets{};
    std::array<eh::Ref<eh::Label>, 4> Label_Ticket;  // Label_Ticket_3 .. Label_Ticket_6
    std::array<std::array<Btn_togo_1_Dungeon, kCardsPerPage>, kStageModes> Cards;
    std::array<eh::Ref<eh::Label>, kStageModes> Label_Page;
    std::array<eh::Ref<eh::GameObject>, kStageModes> Btn_Left, Btn_Right;
    UI_Mode_5 Mode_5;
    UI_Mode_6 Mode_6;
    UI_Mode_7 Mode_7;
    UI_Mode_8 Mode_8;
    bool Started = false;

    void Bind(Screen& screen) override;
    const eh::MessageTable* messages() const override;

    // Redraws the tickets, the shown mode's cards or entry panel and the stage arrows.
    void SetUI_Dungeon();
    void SetUI_Ticket();
    // The stage page state of mode 1-4, and how many pages that mode has.
    int32_t& Stage_Page(int mode);
    int Stage_Pages(int mode) const;

    void totap_3(int numb_);
    void totap_inven_3_0(int numb_);
    void totap_inven_3_1(int numb_) { Set_Page(1, numb_); }
    void totap_inven_3_2(int numb_) { Set_Page(2, numb_); }
    void totap_inven_3_3(int numb_) { Set_Page(3, numb_); }
    void totap_inven_3_4(int numb_) { Set_Page(4, numb_); }
    void toright_3(int mode);
    void toleft_3(int mode);
    void toright_3_1() { toright_3(1); }
    void toright_3_2() { toright_3(2); }
    void toright_3_3() { toright_3(3); }
    void toright_3_4() { toright_3(4); }
    void toleft_3_1() { toleft_3(1); }
    void toleft_3_2() { toleft_3(2); }
    void toleft_3_3() { toleft_3(3); }
    void toleft_3_4() { toleft_3(4); }
    // A stage card's go button (card k of the shown page of mode m).
    void togo_card(int mode, int k);
    void togo_card_1(int k) { togo_card(1, k); }
    void togo_card_2(int k) { togo_card(2, k); }
    void togo_card_3(int k) { togo_card(3, k); }
    void togo_card_4(int k) { togo_card(4, k); }
    void togo_mode_5();
    void togo_dungeon_6();
    void togo_dungeon_7();
    void togo_dungeon_8();
    void toright_6();
    void toleft_6();
    void toright_8();
    void toleft_8();

private:
    void Set_Page(int mode, int page);
    void Redraw();
};
