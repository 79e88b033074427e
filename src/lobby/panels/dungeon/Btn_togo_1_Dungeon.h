// A dungeon card of modes 1-4: one stage with its name, its three drops (the material, two
// equipment items or, for modes 3 and 4, the experience), and its go button or lock. The go
// button is drawn faint with no ticket left today; the hand-off itself refuses what needs one.
#pragma once
#include <array>
#include <string>

#include "lobby/panels/dungeon/stage_card_views.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Btn_togo_1_Dungeon {
public:
    int Mode = 1, Stage = 1;
    eh::Ref<eh::GameObject> Card;
    eh::Ref<eh::Label> Label_Name, Label_Lv;
    std::array<eh::Ref<eh::Label>, 3> Label_Drop_Mat_No, Label_Drop_Mat_Grade;
    std::array<eh::Ref<eh::Sprite>, 3> Sprite_Drop_Mat, Sprite_Drop_Mat_Frame_bg, Sprite_Drop_Mat_Frame_round;
    std::array<eh::Ref<eh::GameObject>, 3> OB_HAVED;
    eh::Ref<eh::GameObject> Btn_Go, Btn_Lock;
    eh::Ref<eh::Sprite> Sprite_Go_Btn;
    // What the last redraw showed.
    Dungeon_Card_View View;

    // Takes the card's parts under `card` (an error names any that is missing).
    void Bind(eh::GameObject* card, const std::string& who);
    void SetUI();
};
