/*
 * Fills the odds popup from the view structs of Draw_Odds.h. `Bind` looks up the widgets once; the
 * `SetUI_Draw` message then names a machine, and that choice shows either the equipment page or
 * the Tb page. The equipment page is written here grade by grade, while the Tb page is left to
 * `UI_TB_VIEW::SetUI`. Both read the rules and the player's record afresh on each call, and the
 * popup keeps no odds of its own.
 */
#include "lobby/info_popups/Infor_Popup_Draw.h"

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/popups/popup_messages.h"
#include "frontend/screens/Screen.h"
#include "lobby/info_popups/Draw_Odds.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    // Compares with the object's own flag and calls `set_active` only on a change, so showing the
    // same page again does nothing.
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
void Text(const eh::Ref<eh::Label>& l, const std::string& text) {
    if (eh::Label* label = l.get()) label->set_text(text);
}
template <class W>
eh::Ref<W> Each(Screen& screen, const std::string& name, std::string_view who) {
    return eh::Ref<W>(screen.widget<W>(name, who));
}

}  // namespace

// ---------------------------------------------------------------- the Tb view

void UI_TB_VIEW::Bind(Screen& screen, std::string_view who) {
    Label_Draw_Lv = screen.widget<eh::Label>("Label_Draw_Lv", who);
    Label_Draw_Exp = screen.widget<eh::Label>("Label_Draw_Exp", who);
    Bar_Exp = screen.widget<eh::Sprite>("Bar_Exp", who);
    for (size_t i = 0; i < 9; ++i) {
        // Widget names count from 1 and the arrays from 0: element 0 holds "Sprite_Bg_Item_1" and
        // is later filled from `steps[0]`, which is step 1.
        const std::string n = "_" + std::to_string(i + 1);
        Sprite_Bg_Items[i] = Each<eh::Sprite>(screen, "Sprite_Bg_Item" + n, who);
        Sprite_Round_Items[i] = Each<eh::Sprite>(screen, "Sprite_Round_Item" + n, who);
        Sprite_Icon_Items[i] = Each<eh::Sprite>(screen, "Sprite_Icon_Item" + n, who);
        Label_No_Items[i] = Each<eh::Label>(screen, "Label_No_Item" + n, who);
        Label_Persent_Items[i] = Each<eh::Label>(screen, "Label_Persent_Item" + n, who);
    }
}

void UI_TB_VIEW::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    // Without rules or player data the page keeps the texts and colours it already has.
    if (!rules || !owner) return;
    const Tb_View view = Describe_Tb_View(*rules, owner->gameData);
    Text(Label_Draw_Lv, view.level);
    Text(Label_Draw_Exp, view.exp);
    if (eh::Sprite* bar = Bar_Exp.get()) bar->set_fill_amount(view.bar);
    // Stops at the shorter of the nine widget slots and the steps delivered; slots beyond that are
    // left unchanged.
    for (size_t i = 0; i < 9 && i < view.steps.size(); ++i) {
        const Tb_View_Step& step = view.steps[i];
        Text(Label_Persent_Items[i], step.percent);
        Text(Label_No_Items[i], step.number);
        if (eh::Sprite* s = Sprite_Bg_Items[i].get()) s->set_color(step.colour);
        if (eh::Sprite* s = Sprite_Round_Items[i].get()) s->set_color(step.colour);
        if (eh::Sprite* s = Sprite_Icon_Items[i].get()) s->set_sprite_name(step.sprite);
    }
}

// ---------------------------------------------------------------- the popup

void Infor_Popup_Draw::Bind(Screen& screen, const eh::Settings& entry) {
    // The receiver name from the settings entry goes along with every lookup here, those of the Tb
    // view included.
    const std::string who = entry.text("receiver");
    Label_Draw_Level = screen.widget<eh::Label>("Label_Draw_Level", who);
    Page_Equipment = screen.object("Page_Equipment", who);
    Page_Tb = screen.object("Page_Tb", who);
    const auto names = screen.list("Label_Grade_Names", who);
    const auto percents = screen.list("Label_Persents", who, static_cast<int>(names.size()));
    // One entry more than there are names, so a grade can be used directly as the index: six names
    // give seven entries, with the first name at 1 and entry 0 left empty. Both lists take their
    // size from the names, even if fewer percent labels were found.
    Label_Grade_Names.assign(names.size() + 1, {});
    Label_Persents.assign(names.size() + 1, {});
    for (size_t g = 0; g < names.size() && g < percents.size(); ++g) {
        // A missing object, or one without a label, becomes an empty reference, which `SetUI_Draw`
        // passes over.
        Label_Grade_Names[g + 1] = eh::Ref<eh::Label>(names[g] ? names[g]->get_component<eh::Label>() : nullptr);
        Label_Persents[g + 1] = eh::Ref<eh::Label>(percents[g] ? percents[g]->get_component<eh::Label>() : nullptr);
    }
    Tb_View.Bind(screen, who);
}

void Infor_Popup_Draw::SetUI_Draw(int draw_type) {
    Draw_Type = draw_type;
    const bool tb = draw_type == DrawType::Tb;
    // The pages are switched before the rules are checked, so the right page stands even when
    // there is nothing to fill it with.
    Show(Page_Equipment, !tb);
    Show(Page_Tb, tb);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    String_Draw_Type = rules->Get_String_Draw_Type(draw_type);
    // The Tb page has its own level label, so `Draw_Level` and `Label_Draw_Level` keep their
    // earlier values on this path.
    if (tb) {
        Tb_View.SetUI();
        return;
    }
    // A machine number outside the record's list gives level 0 instead of reading past its end.
    // The title does not use this field: `Describe_Draw_Odds` looks the level up itself.
    Draw_Level = draw_type >= 0 && static_cast<size_t>(draw_type) < owner->gameData.Draw_Eq_Lv.size()
                     ? owner->gameData.Draw_Eq_Lv[static_cast<size_t>(draw_type)]
                     : 0;
    // The number of bound name labels decides how many grades are described; entry 0 is taken off,
    // so seven entries mean grades 1 to 6.
    const int grades = static_cast<int>(Label_Grade_Names.size()) - 1;
    const Draw_Odds_View view = Describe_Draw_Odds(*rules, owner->gameData, draw_type, grades);
    Text(Label_Draw_Level, view.title);
    for (const Draw_Odds_Line& line : view.lines) {
        const auto g = static_cast<size_t>(line.grade);
        if (eh::Label* l = Label_Grade_Names[g].get()) {
            l->set_text(line.name);
            l->set_color(line.colour);
        }
        Text(Label_Persents[g], line.percent);
    }
}

const eh::MessageTable* Infor_Popup_Draw::messages() const {
    // The lambda runs once, on the first call, and all popups of this class share the finished
    // table. `SetUI_Draw` is registered under the key from `popup_msg`, the close message under
    // its plain name.
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Infor_Popup_Draw>();
        popup::On(t, popup_msg::SetUI_Draw, &Infor_Popup_Draw::SetUI_Draw);
        t.on("DesThis", &Infor_Popup_Draw::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}
