// The odds popup of the draw machines (template "Draw_Odds", screen "Popup_Draw_Odds"): for an
// equipment machine every grade's share at the machine's level (Draw_Odds.h), for the Tb
// machine the Tb view (`UI_TB_VIEW`) with its nine steps. Modal from when it is made until
// its close button.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "frontend/popups/Gate_Popup.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

// The Tb machine's odds: level, experience and bar, and per step its item and chance.
class UI_TB_VIEW {
public:
    eh::Ref<eh::Label> Label_Draw_Lv, Label_Draw_Exp;
    eh::Ref<eh::Sprite> Bar_Exp;
    // Per step 1-9, element = step - 1.
    std::array<eh::Ref<eh::Sprite>, 9> Sprite_Bg_Items, Sprite_Round_Items, Sprite_Icon_Items;
    std::array<eh::Ref<eh::Label>, 9> Label_No_Items, Label_Persent_Items;

    void Bind(Screen& screen, std::string_view who);
    void SetUI();
};

class Infor_Popup_Draw : public Gate_Popup {
public:
    int32_t Draw_Type = 1;
    int32_t Draw_Level = 0;
    std::string String_Draw_Type;
    eh::Ref<eh::Label> Label_Draw_Level;
    // Indexed by grade; entry 0 is no grade.
    std::vector<eh::Ref<eh::Label>> Label_Grade_Names, Label_Persents;
    eh::Ref<eh::GameObject> Page_Equipment, Page_Tb;
    UI_TB_VIEW Tb_View;

    void SetUI_Draw(int draw_type);
    void DesThis() { Close(); }

    void Bind(Screen& screen, const eh::Settings& entry);
    const eh::MessageTable* messages() const override;
};
