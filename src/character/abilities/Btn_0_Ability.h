// One level row of the upgrade panel's tabs 1 to 5: the row's level, value and price in its
// currency (green when the purse meets it, red when not), its upgrade button armed with the
// row's `AbilityRow`, and the max mark at the cap. Redraws every second while shown.
//
// Parts bound by name under the row: "Label_Lv", "Label_Value", "Btn_Upgrade" (its int message
// button carries the row), "Btn_Upgrade/Sprite_Price", "Btn_Upgrade/Label_Price", "Btn_Max".
#pragma once
#include <cstdint>

#include "character/abilities/Ability_Upgrades.h"
#include "character/build_row.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Btn_0_Ability : public Build_Row {
public:
    static constexpr const char* kName = "Btn_0_Ability";

    int32_t Numb = 0;  // the AbilityRow
    ability_upgrade::Op Op = ability_upgrade::Op::Gold;
    eh::Ref<eh::Label> Label_Lv, Label_Value, Label_Price;
    eh::Ref<eh::Sprite> Sprite_Upgrade, Sprite_Price;
    eh::Ref<eh::GameObject> Btn_Upgrade, Btn_Max;

    // What the last redraw read.
    int32_t lv = 0;
    ability_upgrade::Price price;
    float value_now = 0;
    double have_amount = 0;

    Btn_0_Ability() { Time_Repeat = 1.0f; }
    // Takes the parts under the row; the row number is what the data put on its button.
    void Bind(Screen& screen, eh::GameObject& row, ability_upgrade::Op op);
    void SetUI() override;
    void CheckBtn();
};
