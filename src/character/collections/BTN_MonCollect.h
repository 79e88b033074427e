// One monster entry of the collection panel: the monster with its rarity frames, the entry's
// name and level, its bonus, the kills held against the next need (with its bar) and the
// material of the next level; the enable button before it is collected, the level button
// while below level 10, the max mark at 10. The panel sets the entry it shows.
//
// Parts bound by name under the row: "Frame_1", "Frame_2", "Sprite_Mon", "Label_Mon_No",
// "Label_Name", "Label_Lv", "Label_Bonus", "BAR_MONCL", "Label_Kill", "Sprite_Mat",
// "Label_Mat", "BTN_BUY", "BTN_UPGRADE" (int message buttons), "BTN_MAX".
#pragma once
#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class BTN_MonCollect : public eh::Component {
public:
    static constexpr const char* kName = "BTN_MonCollect";

    int32_t SCL_Numb = 1;
    eh::Ref<eh::Sprite> Sprite_Top, Sprite_Mon, Sprite_Mat, BAR_MONCL, Sprite_Buy, Sprite_Upgrade;
    eh::Ref<eh::Sprite> Sprite_Frame_1, Sprite_Frame_2;
    eh::Ref<eh::Label> Label_Name, Label_Mon_No, Label_Lv, Label_Bonus, Label_Kill, Label_Mat;
    eh::Ref<eh::GameObject> BTN_BUY, BTN_UPGRADE, BTN_MAX;

    // What the last redraw read.
    int32_t SP_INDEX = 0, SP_VALUE = 0, SP_VALUE_Plus = 0, MON_INDEX = 0, MON_NUM = 0, MAT_INDEX = 0, MAT_NUM = 0;
    int32_t RARE = 1, LV = 0, MAX_LV = 10, NEED_MAT = 0, NEED_MON = 0;
    double KILL_NOW = 0, MAT_HAVE = 0;
    bool Bool_Have = false;

    void Bind(Screen& screen, eh::GameObject& row);
    void start() override { SETUI(); }
    void on_enable() override { SETUI(); }
    const eh::MessageTable* messages() const override;
    void SETUI();
    // The effect template `ef_num` of the row's effects on its first frame.
    void UIEF_ON(int ef_num);
};
