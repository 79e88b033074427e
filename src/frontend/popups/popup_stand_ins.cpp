#include "frontend/popups/popup_stand_ins.h"

#include <string>

#include "data/rules/DataBaseScript.h"
#include "frontend/popups/popup_hooks.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }

void Set_Text(const eh::Ref<eh::Label>& label, const std::string& text) {
    if (eh::Label* l = label.get()) l->set_text(text);
}

Draw_Card Bind_Card(Screen& screen, const std::string& suffix, std::string_view who) {
    Draw_Card c;
    c.card = screen.object("Card" + suffix, who);
    c.item = screen.widget<eh::Sprite>("Card_Item" + suffix, who);
    c.frame = screen.widget<eh::Sprite>("Card_Frame" + suffix, who);
    c.name = screen.widget<eh::Label>("Card_Name" + suffix, who);
    c.mark_new = screen.object("Card_New" + suffix, who);
    return c;
}

}  // namespace

void Draw_Card::Show(int kind, int key, bool is_new) const {
    if (eh::GameObject* o = card.get()) o->set_active(true);
    if (eh::GameObject* o = mark_new.get()) o->set_active(is_new);
    const DataBaseScript* db = Rules();
    if (!db) return;
    const eh::Color c = db->Get_Color_Star(db->Get_Rare_By_Eq_type_Index(kind, key));
    if (eh::Sprite* s = item.get()) s->set_sprite_name(db->Get_Sprite_Name_Eq(kind, key));
    if (eh::Sprite* s = frame.get()) s->set_color(c);
    if (eh::Label* l = name.get()) {
        l->set_text(db->Get_Name_Equipment(kind, key));
        l->set_color(c);
    }
}

// ---------------------------------------------------------------- level-up

void Popup_Level_Up::Bind(Screen& screen, const eh::Settings& entry) {
    Label_Next_Lv = screen.widget<eh::Label>("Label_Next_Lv", "UI_LV_Up");
    time_destory = entry.number("time_destory", 15, 0, 600);
}

void Popup_Level_Up::GetNum_(int lv) {
    Numb_next = lv + 1;
    Set_Text(Label_Next_Lv, std::to_string(Numb_next));
}

void Popup_Level_Up::start() {
    Start_Close_Timer(time_destory, [this] { DesThis(); });
}

// The back key is read after every update of the frame, so the screen behind, which refuses
// it while this stands, never takes the same press once the gate opens.
void Popup_Level_Up::late_update() {
    if (eh::Input::get().back_pressed()) DesThis();
}

void Popup_Level_Up::DesThis() {
    if (Close()) Popup_Hooks::Get().Open_New_Lv(Numb_next);
}

const eh::MessageTable* Popup_Level_Up::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Popup_Level_Up>();
        popup::On(t, popup_msg::GetNum_, &Popup_Level_Up::GetNum_);
        t.on("DesThis", &Popup_Level_Up::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- one card

void Popup_Draw_Card::Bind(Screen& screen, const eh::Settings&) { Card = Bind_Card(screen, "", "UI_GetWp"); }

void Popup_Draw_Card::GetNum_EQ(const popup_msg::Int3& data) { Card.Show(data[0], data[1], data[2] != 0); }

const eh::MessageTable* Popup_Draw_Card::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Popup_Draw_Card>();
        popup::On(t, popup_msg::GetNum_EQ, &Popup_Draw_Card::GetNum_EQ);
        t.on("DesThis", &Popup_Draw_Card::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- many cards

void Popup_Draw_Cards::Bind(Screen& screen, const eh::Settings& entry) {
    const std::string who = entry.text("receiver");
    const int count = entry.whole("cards", 11, 1, 66);
    UI_OB_PARTS.clear();
    for (int i = 0; i < count; ++i) UI_OB_PARTS.push_back(Bind_Card(screen, "_" + std::to_string(i), who));
    Label_Draw_Type = screen.widget<eh::Label>("Label_Draw_Type", who);
    OB_REPEAT = screen.object("OB_REPEAT", who);
}

void Popup_Draw_Cards::Set_Repeat_Type(bool repeat) {
    REPEAT_DRAW = repeat;
    if (eh::GameObject* o = OB_REPEAT.get()) o->set_active(repeat);
}

void Popup_Draw_Cards::Set_Draw_Type(int draw_type) {
    DRAW_TYPE = draw_type;
    if (const DataBaseScript* db = Rules()) Set_Text(Label_Draw_Type, db->Get_String_Draw_Type(draw_type));
}

void Popup_Draw_Cards::Get_Index_Array(const popup_msg::IntList& keys) { INDEX_ARRAY = keys; }
void Popup_Draw_Cards::Get_New_Array(const popup_msg::IntList& flags) { NEW_ARRAY = flags; }

void Popup_Draw_Cards::Get_Type_Array(const popup_msg::IntList& kinds) {
    TYPE_ARRAY = kinds;
    for (size_t i = 0; i < UI_OB_PARTS.size(); ++i) {
        const bool has = i < INDEX_ARRAY.size() && i < TYPE_ARRAY.size();
        if (!has) {
            if (eh::GameObject* o = UI_OB_PARTS[i].card.get()) o->set_active(false);
            continue;
        }
        UI_OB_PARTS[i].Show(TYPE_ARRAY[i], INDEX_ARRAY[i], i < NEW_ARRAY.size() && NEW_ARRAY[i] != 0);
    }
}

const eh::MessageTable* Popup_Draw_Cards::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Popup_Draw_Cards>();
        popup::On(t, popup_msg::Set_Repeat_Type, &Popup_Draw_Cards::Set_Repeat_Type);
        popup::On(t, popup_msg::Set_Draw_Type, &Popup_Draw_Cards::Set_Draw_Type);
        popup::On(t, popup_msg::Get_Index_Array, &Popup_Draw_Cards::Get_Index_Array);
        popup::On(t, popup_msg::Get_New_Array, &Popup_Draw_Cards::Get_New_Array);
        popup::On(t, popup_msg::Get_Type_Array, &Popup_Draw_Cards::Get_Type_Array);
        t.on("DesThis", &Popup_Draw_Cards::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- information

void Popup_Info::Bind(Screen& screen, const eh::Settings&) {
    Label_Info = screen.widget<eh::Label>("Label_Info", "Infor_Popup_Draw");
}

void Popup_Info::SetUI_Draw(int draw_type) {
    INDEX_ = draw_type;
    if (const DataBaseScript* db = Rules()) Set_Text(Label_Info, db->Get_String_Draw_Type(draw_type));
}

void Popup_Info::Get_Skill_Index(int option) {
    INDEX_ = option;
    const DataBaseScript* db = Rules();
    if (!db) return;
    const std::array<std::string, 2> text = db->Get_Name_Weapon_Sp(option);
    Set_Text(Label_Info, text[0] + "\n" + text[1]);
}

const eh::MessageTable* Popup_Info::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<Popup_Info>();
        popup::On(t, popup_msg::SetUI_Draw, &Popup_Info::SetUI_Draw);
        popup::On(t, popup_msg::Get_Skill_Index, &Popup_Info::Get_Skill_Index);
        t.on("DesThis", &Popup_Info::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- names

void Register_Popup_Stand_Ins() {
    popups::Register_Popup_Receiver<Popup_Level_Up>("UI_LV_Up");
    popups::Register_Popup_Receiver<Popup_Draw_Card>("UI_GetWp");
    popups::Register_Popup_Receiver<Popup_Draw_Cards>("UI_GetWp_11x");
    popups::Register_Popup_Receiver<Popup_Draw_Cards>("UI_GetWp_66x");
    popups::Register_Popup_Receiver<Popup_Info>("Infor_Popup_Draw");
    popups::Register_Popup_Receiver<Popup_Info>("UI_Skill_Infor");
}
