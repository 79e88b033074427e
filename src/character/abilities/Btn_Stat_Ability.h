// One stat row of the upgrade panel's tab 0 (STR, DEX, INT, VIT, STR II): the stat's total
// ("+" total, green when items and collections add to what was bought, yellow otherwise), the
// two effects of the bought level, and the upgrade button for one stat point, replaced by the
// locked button while no stat point is held and by the max mark at the cap. Redraws every
// second while shown.
//
// Parts bound by name under the row: "Label_Lv", "Label_Effect_1", "Label_Effect_2",
// "Btn_Upgrade" (its int message button carries the stat), "Btn_Upgrade_Lock", "Btn_Max".
#pragma once
#include <cstdint>

#include "character/build_row.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
}  // namespace eh

class Btn_Stat_Ability : public Build_Row {
public:
    static constexpr const char* kName = "Btn_Stat_Ability";

    int32_t Numb = 1;
    eh::Ref<eh::Label> Label_Lv, Label_Effect_1, Label_Effect_2;
    eh::Ref<eh::GameObject> Btn_Upgrade, Btn_Upgrade_Lock, Btn_Max;

    // What the last redraw read.
    int32_t lv = 0, view_lv = 0, need_1 = 1, have_sp = 0;

    Btn_Stat_Ability() { Time_Repeat = 1.0f; }
    void Bind(Screen& screen, eh::GameObject& row);
    void SetUI() override;
};
