// The special-option information of the weapon options: the popup (`UI_Skill_Infor`, templates
// "Skill_Info" and "Skill_Info_Etc", screen "Popup_Skill_Info") with the option's icon, name,
// what it does and its value range (`Infor_Sp`), and the option box card
// (`UI_SUPPORTBOX_GET`). The popup is modal from when it is made until its close button.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "frontend/popups/Gate_Popup.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

class DataBaseScript;
class Screen;
namespace eh {
class Label;
class Sprite;
}  // namespace eh

// The range an option's value takes, from its lowest rarity (2) to its highest (5):
// "(" prefix sign [green]min[-] suffix "~" sign [purple]max[-] suffix ")".
std::string Sp_Range_Text(const DataBaseScript& rules, int option);

// One range line. With `Sp_Type` 0 it writes the option's name and "what it does (range)";
// any other type only works out the range text (`Data_Values`) for its owner to show.
class Infor_Sp {
public:
    int32_t Sp_Type = 0;
    int32_t Sp_Index = 1;
    eh::Ref<eh::Label> Label_Name, Label_Infor;
    float Min_Data = 0, Max_Data = 0;
    std::string Data_Values;
    std::array<std::string, 3> getdata_fb;

    void SetUI();
};

class UI_Skill_Infor : public Gate_Popup {
public:
    int32_t INDEX_ = 1;
    eh::Ref<eh::Sprite> Sprite_Get_Sp, Sprite_Frame_Get_Sp;
    eh::Ref<eh::Label> Label_Get_Sp_Name, Label_Get_Sp_Infor, Label_Get_Sp_Range;
    // The popup's range line, drawn in its own label.
    Infor_Sp Range = Range_Only();
    static Infor_Sp Range_Only() {
        Infor_Sp line;
        line.Sp_Type = 1;
        return line;
    }

    void Get_Skill_Index(int option);
    void SetUI();
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};

// A special-option box card: the option's name, what it does and its icon.
class UI_SUPPORTBOX_GET {
public:
    eh::Ref<eh::Label> Label_Name, Label_Infor;
    eh::Ref<eh::Sprite> Sprite_Icon;
    void SetUI_SPBOX(int option);
};

// Registers the odds popup and the option popup under their receiver names.
void Register_Info_Popup_Receivers();
