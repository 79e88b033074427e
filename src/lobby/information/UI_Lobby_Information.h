// The information panel (bottom panel 11): the hero's stat sheet (a short summary, the full
// sheet and the resistance of every condition) and the currency panel, all redrawn from the
// rules and the purse and never stored. The stat sheet redraws on every lobby redraw and after
// every ability or skill upgrade (through the controller's `SetUI_Inven_Stat_Infor`); the
// currency labels after every wallet change and every frame the panel shows, so a gain or a
// payment shows at once.
//
// A label that turns green above 0 goes back to the colour its screen gives it when its value
// returns to 0.
#pragma once
#include <array>

#include "lobby/information/stat_sheet.h"
#include "lobby/panels/Lobby_Panel.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

namespace eh {
class Label;
}

class UI_Lobby_Information : public Lobby_Panel {
public:
    static inline eh::Ref<UI_Lobby_Information> instance;

    std::array<eh::Ref<eh::Label>, kStatLabels> Stat_Labels;
    std::array<eh::Ref<eh::Label>, kConditions> Label_infor_Regist_Div;
    std::array<eh::Ref<eh::Label>, kConditions> Label_Condition_Name;
    std::array<eh::Ref<eh::Label>, kCurrencyLabels> Currency_Labels;
    // The figures of the last redraw.
    Stat_Figures Last;

    void Bind(Screen& screen) override;
    void update() override;
    void on_destroy() override;

    // Every stat label from the rules.
    void SetUI_Inven_Stat_Infor();
    // Every currency label from the purse (the lobby's wallet while the lobby runs).
    void SetUI_Material();

    eh::Label* Stat(Stat_Label l) const { return Stat_Labels[static_cast<size_t>(l)].get(); }

    // The two redraws of the panel standing in this lobby (nothing without one).
    static void Redraw_Stats();
    static void Redraw_Currencies();

private:
    std::array<eh::Color, kStatLabels> neutral_{};
};
