/*
 * Writes a weapon option's icon, name, effect and value range into the option popup and the box
 * card. The `Get_Skill_Index` message stores the option and runs the popup's `SetUI`, which
 * colours the frame, fetches the texts and lets its `Infor_Sp` member work out the range.
 * `Sp_Range_Text` builds that range string for every `Infor_Sp`, whether the line writes its own
 * labels or only hands the text to its owner. Registration of both info popups sits at the end.
 */
#include "lobby/info_popups/UI_Skill_Infor.h"

#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "frontend/popups/popup_messages.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "lobby/info_popups/Infor_Popup_Draw.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }
void Text(const eh::Ref<eh::Label>& l, const std::string& text) {
    if (eh::Label* label = l.get()) label->set_text(text);
}

}  // namespace

// The prefix appears once, the sign and suffix at both ends. With an empty prefix, "+" and "%",
// and numbers printing as 5 and 20, the result is "(+[00FF00FF]5[-]%~+[DC00FFFF]20[-]%)"; each [-]
// closes the colour, so only the numbers are tinted.
std::string Sp_Range_Text(const DataBaseScript& rules, int option) {
    const float min = rules.Get_Data_Weapon_Sp_Value(option, 2);
    const float max = rules.Get_Data_Weapon_Sp_Value(option, 5);
    const std::array<std::string, 3> fb = rules.Get_String_Weapon_F_Back(option);
    return "(" + fb[0] + fb[1] + "[00FF00FF]" + rules::Float_Text(min) + "[-]" + fb[2] + "~" + fb[1] + "[DC00FFFF]" +
           rules::Float_Text(max) + "[-]" + fb[2] + ")";
}

// ---------------------------------------------------------------- the range line

void Infor_Sp::SetUI() {
    const DataBaseScript* rules = Rules();
    if (!rules) return;
    // The figures and `Data_Values` are filled for every type, before the check below, because an
    // owner that shows the range itself reads them afterwards.
    Min_Data = rules->Get_Data_Weapon_Sp_Value(Sp_Index, 2);
    Max_Data = rules->Get_Data_Weapon_Sp_Value(Sp_Index, 5);
    getdata_fb = rules->Get_String_Weapon_F_Back(Sp_Index);
    Data_Values = Sp_Range_Text(*rules, Sp_Index);
    if (Sp_Type != 0) return;
    // Entry 0 is the option's name and entry 1 what it does; the range is appended to the second
    // after a space.
    const std::array<std::string, 2> text = rules->Get_Name_Weapon_Sp(Sp_Index);
    Text(Label_Name, text[0]);
    Text(Label_Infor, text[1] + " " + Data_Values);
}

// ---------------------------------------------------------------- the popup

void UI_Skill_Infor::Bind(Screen& screen, const eh::Settings& entry) {
    const std::string who = entry.text("receiver");
    Sprite_Get_Sp = screen.widget<eh::Sprite>("Sprite_Get_Sp", who);
    Sprite_Frame_Get_Sp = screen.widget<eh::Sprite>("Sprite_Frame_Get_Sp", who);
    Label_Get_Sp_Name = screen.widget<eh::Label>("Label_Get_Sp_Name", who);
    Label_Get_Sp_Infor = screen.widget<eh::Label>("Label_Get_Sp_Infor", who);
    Label_Get_Sp_Range = screen.widget<eh::Label>("Label_Get_Sp_Range", who);
}

void UI_Skill_Infor::Get_Skill_Index(int option) {
    INDEX_ = option;
    SetUI();
}

void UI_Skill_Infor::SetUI() {
    const DataBaseScript* rules = Rules();
    if (!rules) return;
    // Icon and colours are set ahead of the check for option 0, so option 0 still changes them,
    // asking for "sk_0".
    if (eh::Sprite* s = Sprite_Get_Sp.get()) s->set_sprite_name("sk_" + std::to_string(INDEX_));
    const RefWeapon_sp* row = rules::Tables().refWeapon_sp.find(INDEX_);
    // An option without a table row is coloured as rarity 1; frame and name share the one colour.
    const eh::Color colour = rules->Get_Color_Star(row ? row->S_RARE : 1);
    if (eh::Sprite* s = Sprite_Frame_Get_Sp.get()) s->set_color(colour);
    if (eh::Label* l = Label_Get_Sp_Name.get()) l->set_color(colour);
    // Option 0 is no option: the popup keeps the texts its screen gave it.
    if (INDEX_ == 0) return;
    const std::array<std::string, 2> text = rules->Get_Name_Weapon_Sp(INDEX_);
    Text(Label_Get_Sp_Name, text[0]);
    Text(Label_Get_Sp_Infor, text[1]);
    // The index has to be set before `Range.SetUI`, which computes `Data_Values` from it. `Range`
    // has type 1 and writes no label, so the finished text is copied into the popup's own label on
    // the last line.
    Range.Sp_Index = INDEX_;
    Range.SetUI();
    Text(Label_Get_Sp_Range, Range.Data_Values);
}

const eh::MessageTable* UI_Skill_Infor::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_Skill_Infor>();
        popup::On(t, popup_msg::Get_Skill_Index, &UI_Skill_Infor::Get_Skill_Index);
        t.on("DesThis", &UI_Skill_Infor::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- the box card

void UI_SUPPORTBOX_GET::SetUI_SPBOX(int option) {
    const DataBaseScript* rules = Rules();
    // Without rules both texts become empty, so the card is blanked, unlike the popup, which keeps
    // its old texts. The icon depends only on the option number and is set either way.
    const std::array<std::string, 2> text = rules ? rules->Get_Name_Weapon_Sp(option) : std::array<std::string, 2>{};
    Text(Label_Name, text[0]);
    Text(Label_Infor, text[1]);
    if (eh::Sprite* s = Sprite_Icon.get()) s->set_sprite_name("sk_" + std::to_string(option));
}

// Each string is tied to the class that handles a popup under that receiver name, so renaming one
// here means renaming it wherever popups are asked for by it.
void Register_Info_Popup_Receivers() {
    popups::Register_Popup_Receiver<Infor_Popup_Draw>("Infor_Popup_Draw");
    popups::Register_Popup_Receiver<UI_Skill_Infor>("UI_Skill_Infor");
}
