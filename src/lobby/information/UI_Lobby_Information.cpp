/*
 * Draws the stat sheet and the currency labels from figures read anew on every redraw. `Bind`
 * collects the labels, remembers their starting colours and hangs both redraws on the panel's
 * redraw and open hooks. Other code reaches the current panel through the static redraws and
 * `instance`, and `update` repeats only the currency part while the panel is visible.
 */
#include "lobby/information/UI_Lobby_Information.h"

#include <string>

#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"

namespace {
constexpr const char* kWho = "the information panel";

// `neutral` counts only for `Green_Or_Neutral`: a positive line turns green and any other goes
// back to `neutral`. `Green_Or_Grey` ignores it, `Fixed` takes the line's own colour, and `Keep`
// leaves whatever colour the label has.
void Apply(eh::Label& label, const Stat_Line& line, eh::Color neutral) {
    label.set_text(line.text);
    switch (line.tint) {
        case Stat_Tint::Keep: break;
        case Stat_Tint::Green_Or_Neutral: label.set_color(line.positive ? kStatGreen : neutral); break;
        case Stat_Tint::Green_Or_Grey: label.set_color(line.positive ? kStatGreen : kStatGrey); break;
        case Stat_Tint::Fixed: label.set_color(line.color); break;
    }
}
}  // namespace

void UI_Lobby_Information::Bind(Screen& screen) {
    // The panel bound last becomes the one the static redraws reach.
    instance = this;
    for (size_t i = 0; i < kStatLabels; ++i) {
        eh::Label* l = screen.widget<eh::Label>(Stat_Label_Name(static_cast<Stat_Label>(i)), kWho);
        Stat_Labels[i] = l;
        // Read before the first redraw tints anything; taken later, it could record green as the
        // colour to return to.
        if (l) neutral_[i] = l->color();
    }
    for (size_t i = 0; i < kConditions; ++i) {
        Label_infor_Regist_Div[i] = screen.widget<eh::Label>("Label_infor_Regist_Div_" + std::to_string(i), kWho);
        Label_Condition_Name[i] = screen.widget<eh::Label>("Label_Condition_Name_" + std::to_string(i), kWho);
    }
    for (size_t i = 0; i < kCurrencyLabels; ++i) Currency_Labels[i] = screen.widget<eh::Label>(kCurrencyLabelNames[i], kWho);
    On_Redraw = [this] {
        SetUI_Inven_Stat_Infor();
        SetUI_Material();
    };
    On_Opened = On_Redraw;
}

void UI_Lobby_Information::update() {
    // Does nothing while the panel or one of its parents is inactive.
    if (game_object().active_in_hierarchy()) SetUI_Material();
}

void UI_Lobby_Information::on_destroy() {
    // Clears the reference only if it still points here, so destroying an old panel does not cut
    // off a newer one that has already bound itself.
    if (instance.get() == this) instance = nullptr;
}

void UI_Lobby_Information::SetUI_Inven_Stat_Infor() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    const DataTableManager* tables = DataTableManager::Instance.get();
    Last = Read_Stat_Figures(*rules);
    // The sheet gets its words through this callback; without the table manager each lookup yields
    // an empty string and the figures are still laid out.
    const Stat_Sheet sheet = Stat_Sheet_Of(Last, [tables](int id) { return tables ? tables->GetLanguageData(id) : std::string(); });
    for (size_t i = 0; i < kStatLabels; ++i)
        if (eh::Label* l = Stat_Labels[i].get()) Apply(*l, sheet.lines[i], neutral_[i]);
    for (size_t i = 0; i < kConditions; ++i) {
        // No starting colour is recorded for the condition labels, so grey is passed as their
        // neutral colour.
        if (eh::Label* l = Label_infor_Regist_Div[i].get()) Apply(*l, sheet.regist_div[i], kStatGrey);
        if (eh::Label* l = Label_Condition_Name[i].get()) l->set_text(rules->Get_String_Sp_Debuff_Condition_Name(static_cast<int>(i)));
    }
}

void UI_Lobby_Information::SetUI_Material() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without rules the labels keep their last texts.
    if (!rules) return;
    const auto texts = Currency_Texts(*rules, Purse::Get());
    for (size_t i = 0; i < kCurrencyLabels; ++i)
        if (eh::Label* l = Currency_Labels[i].get()) l->set_text(texts[i]);
}

void UI_Lobby_Information::Redraw_Stats() {
    // A call with no panel standing loses nothing, since a later redraw reads the current figures
    // anyway.
    if (UI_Lobby_Information* p = instance.get()) p->SetUI_Inven_Stat_Infor();
}

void UI_Lobby_Information::Redraw_Currencies() {
    if (UI_Lobby_Information* p = instance.get()) p->SetUI_Material();
}
