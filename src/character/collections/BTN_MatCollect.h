// One material entry of the collection panel: its five material slots (a slot of material 0
// stays hidden), each held / needed (the collect need, then the need of the next level, red
// when short), the entry's name with its level once collected and its bonus; the collect
// button before it is collected, the level button below its cap, the max mark at the cap.
// The panel sets the entry it shows.
//
// Parts bound by name under the row: "Slot_1".."Slot_5" (see Collection_Slot), "Label_Name",
// "Label_Bonus", "BTN_BUY", "BTN_UPGRADE" (int message buttons), "BTN_ON".
#pragma once
#include <array>
#include <cstdint>

#include "character/collections/Collection_Slot.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class BTN_MatCollect : public eh::Component {
public:
    static constexpr const char* kName = "BTN_MatCollect";

    int32_t SCL_Numb = 1;
    std::array<Collection_Slot, 5> Slots;
    eh::Ref<eh::Sprite> Sprite_Top, Sprite_Buy, Sprite_Upgrade;
    eh::Ref<eh::Label> Label_Name, Label_Bonus;
    eh::Ref<eh::GameObject> BTN_BUY, BTN_UPGRADE, BTN_ON;

    // What the last redraw read.
    std::array<int32_t, 5> MAT_INDEX{}, MAT_NUM{}, MAT_NEXT{}, MAT_VIEW{}, MAT_HAVE{};
    int32_t LV = 0, MAX_LV = 0;
    bool Bool_Have = false, Bool_Can_Buy = false, Bool_Can_Upgrade = false;

    void Bind(Screen& screen, eh::GameObject& row);
    void start() override { SETUI(); }
    void on_enable() override { SETUI(); }
    const eh::MessageTable* messages() const override;
    void SETUI();
    void UIEF_ON(int ef_num);
};
