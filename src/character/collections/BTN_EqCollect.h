// One entry of an equipment collection: its four items (held / needed copies, red when short)
// with their rarity frames, the entry's name and bonus, the collect button (dimmed while a
// need is short) or the collected mark. `BOOL_EQ2` picks the second collection (helmet,
// armor, belt, shoes) over the first (sword, shield, ring, necklace). The panel sets the
// entry it shows.
//
// Parts bound by name under the row: "Slot_1".."Slot_4" (see Collection_Slot), "Label_Name",
// "Label_Bonus", "BTN_BUY" (an int message button), "BTN_ON".
#pragma once
#include <array>
#include <cstdint>

#include "character/collections/Collection_Slot.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class BTN_EqCollect : public eh::Component {
public:
    static constexpr const char* kName = "BTN_EqCollect";

    int32_t SCL_Numb = 1;
    bool BOOL_EQ2 = false;
    std::array<Collection_Slot, 4> Slots;
    eh::Ref<eh::Sprite> Sprite_Top, Sprite_Buy;
    eh::Ref<eh::Label> Label_Name, Label_Bonus;
    eh::Ref<eh::GameObject> BTN_BUY, BTN_ON;

    // What the last redraw read.
    std::array<int32_t, 4> EQ_INDEX{}, EQ_RARE{}, EQ_NUM{}, EQ_HAVE{};
    bool Bool_Have = false, Bool_Can_Buy = false;

    void Bind(Screen& screen, eh::GameObject& row, bool second);
    void start() override { SETUI(); }
    void on_enable() override { SETUI(); }
    const eh::MessageTable* messages() const override;
    void SETUI();
    void UIEF_ON(int ef_num);
};
