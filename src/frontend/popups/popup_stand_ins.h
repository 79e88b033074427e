// Stand-ins for the popups whose screens belong to later features: the two information
// popups. Each is registered under the name of the design's receiver ("Infor_Popup_Draw",
// "UI_Skill_Infor"), takes the messages the popup service sends that
// receiver, shows what they carry plainly, and keeps the game modal until it is closed. The
// feature that owns the real screen registers its receiver under the same name.
#pragma once
#include <cstdint>
#include <vector>

#include "frontend/popups/Gate_Popup.h"
#include "frontend/popups/popup_messages.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh
class Screen;

// An information popup: its title and one line about the value it is sent (the draw kind's
// name, or the special option's name and what it does).
class Popup_Info : public Gate_Popup {
public:
    int32_t INDEX_ = 0;
    eh::Ref<eh::Label> Label_Info;

    void SetUI_Draw(int draw_type);
    void Get_Skill_Index(int option);
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

// Registers the stand-ins under the design's receiver names.
void Register_Popup_Stand_Ins();
