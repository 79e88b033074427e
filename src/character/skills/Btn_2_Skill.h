// One skill level row of the skill page: the skill's name, rarity, level, damage (its
// percentage and, in blue, its flat damage), cool-down and skill-gauge cost, and the level
// button for skill stones (price green when held, red when not), replaced by the max mark
// at the level cap. Redraws every second while shown.
//
// Parts bound by name under the row: "Sprite_Rare", "Label_Name", "Label_Rare", "Label_Lv",
// "Label_Damage", "Label_Coldtime", "Label_Cost", "Btn_Upgrade" (an int message button with
// "Label_Price"), "Btn_Max". The skill is the number the data put on the row's button.
#pragma once
#include <cstdint>

#include "character/build_row.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Btn_2_Skill : public Build_Row {
public:
    static constexpr const char* kName = "Btn_2_Skill";

    int32_t Numb = 1;
    eh::Ref<eh::Sprite> Sprite_Rare, Sprite_Upgrade;
    eh::Ref<eh::Label> Label_Name, Label_Rare, Label_Lv, Label_Damage, Label_Coldtime, Label_Cost, Label_Price;
    eh::Ref<eh::GameObject> Btn_Upgrade, Btn_Max;

    // What the last redraw read.
    int32_t lv = 0;
    double price = 0, have = 0;

    Btn_2_Skill() { Time_Repeat = 1.0f; }
    void Bind(Screen& screen, eh::GameObject& row);
    void SetUI() override;
    void CheckBtn();
};
