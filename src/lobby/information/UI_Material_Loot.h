// The material-gained popup: the material's picture in frames of its rarity's colour and
// "x" + the count. It is the receiver of the popup service's material popup ("Set_Material"
// {material, count}), in the lobby and the battle alike.
#pragma once
#include <array>

#include "frontend/popups/popup_messages.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
namespace eh {
class Label;
class Settings;
class Sprite;
}  // namespace eh

class UI_Material_Loot : public eh::Component {
public:
    eh::Ref<eh::Sprite> Sprite_Material;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Frame;  // the frame and its inner round
    eh::Ref<eh::Label> Label_Numb;

    void Set_Material(const popup_msg::Int2& data);

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

// Registers it under its receiver name, in place of the front end's plain material line.
void Register_Material_Loot_Receiver();
