// The material cells: `Btn_Material`, a cell of a material grid that sends its material's
// index when tapped, and `btn_material_have`, a display of one material held or of one
// monster kind's souls. Counts are what the player holds now (the lobby's wallet while
// the lobby runs).
//
// Parts by name under the cell's object: Btn_Material "Index", "Icon", "Count", "Round",
// "Round_2"; btn_material_have "Count", "No" (optional), "Icon", "Color", "Color_2".
#pragma once
#include <array>
#include <cstdint>

#include "frontend/widgets/Message_Trigger.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class Btn_Material : public eh::Component {
public:
    static constexpr const char* kName = "Btn_Material";
    int32_t num = 1;
    eh::Ref<eh::Label> Label_Index, Label_Numb;
    eh::Ref<eh::Sprite> Sprite_Mat;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Round_Color;
    Message_Trigger message;
    bool mStarted = false, Start_Bool = false;

    void Bind(Screen& screen, eh::GameObject& cell);
    void awake() override;
    void start() override;
    void on_enable() override;
    void SetData();

private:
    eh::Ref<eh::Button> button_;
};

class btn_material_have : public eh::Component {
public:
    static constexpr const char* kName = "btn_material_have";
    bool Bool_Material = true;
    bool Bool_Monster_Stone = false;
    int32_t Mat_Index = 1;
    eh::Ref<eh::Label> Mat_Have, Mat_No;
    eh::Ref<eh::Sprite> Sprite_Material;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Color;

    void Bind(Screen& screen, eh::GameObject& cell);
    void on_enable() override;
    void SetUI_Mat();
    void SetUI_Monster_Stone();
};

// A marker of a weapon held or not; nothing reads it.
class Icon_Wp_Have : public eh::Component {
public:
    int32_t Index_Wp = 0;
    eh::Ref<eh::GameObject> OB_HAVE, OB_NOT_HAVE;
    eh::Ref<eh::Sprite> Sprite_Bg;
};
