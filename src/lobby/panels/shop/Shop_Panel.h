// The shop panel (bottom panel 5): its four tabs (the daily shop, gold and goals, the draw
// machine, the token exchanges) and their sub-tabs, and the keys that work it. The shop's
// components stand on the panel and take its buttons' messages: `Shop_Script` (free rewards,
// resets, level goals, gold packs, magic shop), `Potion_Shop` (potions and tickets),
// `Shop_WStone` (token exchanges) and `Video_Reward_Lobby` (videos). The draw machine's own
// screen is built into the draw tab's page (`Draw_Page`) by the lobby's assembly.
//
// Keys while the panel is open and the gate open: Left and Right change the tab, Up and Down
// the sub-tab, Tab moves the cursor over the open page's buttons and Return presses the one
// under it.
#pragma once
#include <cstdint>

#include "lobby/panels/Lobby_Panel.h"
#include "platform/engine/ref.h"

class Shop_Panel : public Lobby_Panel {
public:
    int32_t State_Inven_5_Shop = 1;
    int32_t State_Inven_5_0_Shop = 0;
    int32_t State_Inven_5_1_Shop = 1;
    int32_t State_Inven_5_3_Shop = 0;
    eh::Ref<eh::GameObject> Draw_Page;
    eh::Ref<eh::GameObject> Key_Cursor;
    int Cursor = -1;  // the button under the key cursor, counted over the open page's buttons

    static inline eh::Ref<Shop_Panel> instance;

    void Bind(Screen& screen) override;
    void on_destroy() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    void totap_shop(int numb_);
    void totap_shop_0(int numb_);
    void totap_shop_1(int numb_);
    void totap_shop_3(int numb_);

private:
    // The sub-tab state of the open tab and how many sub-tabs it has (null: none).
    int32_t* Sub_State(int* count);
    void Move_Cursor(int step);
    void Press_Cursor();
    std::vector<eh::GameObject*> Page_Buttons() const;
    std::vector<eh::Ref<eh::GameObject>> pages_;
};
