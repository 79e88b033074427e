// One potion row of the potion page: the potion's name, rarity (its colour on the frame and
// label), effect and cool-down. Parts bound by name under the row: "Sprite_Rare",
// "Label_Name", "Label_Rare", "Label_Value", "Label_Coldtime".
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

class Btn_Potion_Adv : public Build_Row {
public:
    static constexpr const char* kName = "Btn_Potion_Adv";

    int32_t Index_Potion = 0;
    eh::Ref<eh::Sprite> Sprite_Rare;
    eh::Ref<eh::Label> Label_Name, Label_Rare, Label_Value, Label_Coldtime;

    void Bind(Screen& screen, eh::GameObject& row, int potion);
    void SetUI() override;
};
