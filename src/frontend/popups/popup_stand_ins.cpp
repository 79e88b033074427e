/*
 * One component serves both information popups: the message a copy receives decides which rules
 * text is looked up, and the result goes on the same label. `Register_Popup_Stand_Ins` has to run
 * before the popup templates are registered, because each template looks up its receiver once, at
 * that moment.
 */
#include "frontend/popups/popup_stand_ins.h"

#include <string>

#include "data/rules/DataBaseScript.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

// Null while no rules object exists; the handlers then leave the label as the screen or template
// set it.
const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }

void Set_Text(const eh::Ref<eh::Label>& label, const std::string& text) {
    if (eh::Label* l = label.get()) l->set_text(text);
}

}  // namespace

// ---------------------------------------------------------------- information

void Popup_Info::Bind(Screen& screen, const eh::Settings&) {
    Label_Info = screen.widget<eh::Label>("Label_Info", "Infor_Popup_Draw");
}

void Popup_Info::SetUI_Draw(int draw_type) {
    // Kept even when there are no rules to give a text for it.
    INDEX_ = draw_type;
    if (const DataBaseScript* db = Rules()) Set_Text(Label_Info, db->Get_String_Draw_Type(draw_type));
}

void Popup_Info::Get_Skill_Index(int option) {
    INDEX_ = option;
    const DataBaseScript* db = Rules();
    if (!db) return;
    const std::array<std::string, 2> text = db->Get_Name_Weapon_Sp(option);
    // Both strings share the one label, the first on the upper line.
    Set_Text(Label_Info, text[0] + "\n" + text[1]);
}

const eh::MessageTable* Popup_Info::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Popup_Info>();
        popup::On(t, popup_msg::SetUI_Draw, &Popup_Info::SetUI_Draw);
        popup::On(t, popup_msg::Get_Skill_Index, &Popup_Info::Get_Skill_Index);
        // Carries no value, so it is bound by its plain name and not through a declared popup
        // message.
        t.on("DesThis", &Popup_Info::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- names

void Register_Popup_Stand_Ins() {
    popups::Register_Popup_Receiver<Popup_Info>("Infor_Popup_Draw");
    popups::Register_Popup_Receiver<Popup_Info>("UI_Skill_Infor");
}
