/*
 * Draws the entry panels of modes 5-8 and moves their floor selector. Bind finds the widgets under
 * one root object, Start picks the opening floor from the save record, and SetUI computes a
 * Mode_Panel_View and applies it to the widgets. Now_Floor and View are the shared state: the
 * arrows change Now_Floor and redraw, and the overrides of modes 6 and 8 run the base SetUI first
 * because they read the View it fills. Bind has to come before Bind_Drop and Bind_Grades, which
 * look up their parts under the root it sets.
 */
#include "lobby/panels/dungeon/UI_Mode_Panels.h"

#include <algorithm>

#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/record/game_data.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/widgets/ui_widgets.h"
#include "platform/core/log.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
// Compares the state first, so a redraw that changes nothing makes no set_active call; an empty
// reference is ignored.
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
// An empty object reference gives an empty widget reference, so the redraws skip a part the screen
// lacks.
template <class W>
eh::Ref<W> Widget(const eh::Ref<eh::GameObject>& o) {
    return eh::Ref<W>(o.get() ? o->get_component<W>() : nullptr);
}
}  // namespace

// The path starts at root_ and may pass through children, as in "Sprite_Bg/Label_Clear". A miss is
// logged and gives an empty reference, so binding goes on.
eh::Ref<eh::GameObject> UI_Mode_Panel::Part(const std::string& path) const {
    eh::GameObject* o = root_ ? root_->transform().find(path) : nullptr;
    if (!o) eh::log::error("the dungeon panel's mode " + std::to_string(Mode) + " has no " + path);
    return eh::Ref<eh::GameObject>(o);
}

void UI_Mode_Panel::Bind(Screen& screen, const std::string& root_name, const char* floor_label) {
    root_ = screen.object(root_name, "the dungeon panel");
    Label_Floor = Widget<eh::Label>(Part(floor_label));
    BTN_GO = Part("BTN_GO");
    BTN_LOCK = Part("BTN_LOCK");
    Sprite_Btn_Go = Widget<eh::Sprite>(BTN_GO);
}

void UI_Mode_Panel::Start() {
    if (const DataBaseScript* rules = DataBaseScript::instance.get()) Now_Floor = Mode_Start_Floor(*rules, rules::Record(), Mode);
}

void UI_Mode_Panel::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    // The endless floors always offer the next one.
    if (Mode == 7) Now_Floor = Mode_Start_Floor(*rules, rules::Record(), Mode);
    View = Mode_Panel_Of(*rules, rules::Record(), Mode, Now_Floor);
    if (eh::Label* l = Label_Floor.get()) l->set_text(View.floor);
    Show(BTN_GO, View.go);
    Show(BTN_LOCK, !View.go);
    if (eh::Sprite* s = Sprite_Btn_Go.get()) s->set_alpha(View.go_alpha);
    if (root_)
        if (UI_MOVE* pulse = root_->get_component<UI_MOVE>()) pulse->StarAnimation();
}

// The bound is the mode's last floor, not the best cleared one, so the player can look at floors
// that still show the lock. At the bound it returns before the redraw and the click sound.
void UI_Mode_Panel::toright() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules || Now_Floor >= Mode_Last_Floor(*rules, Mode)) return;
    ++Now_Floor;
    SetUI();
    EffectManager_Click::Click();
}

void UI_Mode_Panel::toleft() {
    if (Now_Floor <= 1) return;
    --Now_Floor;
    SetUI();
    EffectManager_Click::Click();
}

// ---------------------------------------------------------------- the artifact floors

void UI_Mode_6::Bind_Drop() {
    Label_Drop_Item_No = Widget<eh::Label>(Part("Label_Drop_Item_No"));
    Sprite_Icon_Drop_Item = Widget<eh::Sprite>(Part("Sprite_Icon_Drop_Item"));
    for (size_t k = 0; k < 2; ++k) Sprite_Frame_Drop_Item[k] = Widget<eh::Sprite>(Part("Sprite_Frame_Drop_Item_" + std::to_string(k)));
}

void UI_Mode_6::SetUI() {
    UI_Mode_Panel::SetUI();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // The base redraw leaves View unchanged without the rules and reports nothing, so the check is
    // repeated before View is used.
    if (!rules) return;
    Index_Drop_Artifact = View.drop_index;
    Rare_Drop_Artifact = View.drop_rare;
    if (eh::Label* l = Label_Drop_Item_No.get()) l->set_text("no." + std::to_string(Index_Drop_Artifact));
    if (eh::Sprite* s = Sprite_Icon_Drop_Item.get()) s->set_sprite_name("e_11_" + std::to_string(Index_Drop_Artifact));
    const eh::Color c = rules->Get_Color_By_Star(Rare_Drop_Artifact);
    for (const auto& f : Sprite_Frame_Drop_Item)
        if (eh::Sprite* s = f.get()) s->set_color(c);
}

// ---------------------------------------------------------------- the adventurer grade trial

void UI_Mode_8::Bind_Grades() {
    Label_Clear = Widget<eh::Label>(Part("Sprite_Bg/Label_Clear"));
    Sprite_Bg = Widget<eh::Sprite>(Part("Sprite_Bg"));
    // Kept from the screen before a redraw can tint it; read after a greyed redraw, it would be
    // halved a second time.
    if (eh::Sprite* bg = Sprite_Bg.get()) Bg_Colour = bg->color();
    for (int g = 1; g <= kGradesListed; ++g) {
        const std::string n = std::to_string(g);
        const auto k = static_cast<size_t>(g);
        Sprite_Grade_Clear[k] = Widget<eh::Sprite>(Part("Sprite_Grade_Clear_" + n));
        Label_Grades_Name[k] = Widget<eh::Label>(Part("Sprite_Grade_Clear_" + n + "/Label_Grades_Name_" + n));
        Ob_Grade_Clear[k] = Part("Sprite_Grade_Clear_" + n + "/Ob_Grade_Clear_" + n);
    }
}

// Run before the first SetUI, which fades the grade list by Max_Clear_Floor. The best grade is
// capped at the mode's last one: a record of 14 with 11 grades gives 11.
void UI_Mode_8::Start_Grades() {
    Start();
    if (const DataBaseScript* rules = DataBaseScript::instance.get())
        Max_Clear_Floor = std::min(rules::Entry(rules::Record().Max_Dungeon_Clear, Mode), Mode_Last_Floor(*rules, Mode));
}

void UI_Mode_8::SetUI() {
    UI_Mode_Panel::SetUI();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    if (eh::Label* l = Label_Floor.get()) l->set_color(rules->Get_Color_Advanturer_Grade(Now_Floor));
    if (eh::Label* l = Label_Clear.get()) l->set_text(View.clear);
    // The background keeps its own colour, greyed on a cleared grade.
    const eh::Color grey{Bg_Colour.r * 0.5f, Bg_Colour.g * 0.5f, Bg_Colour.b * 0.5f, Bg_Colour.a};
    if (eh::Sprite* s = Sprite_Bg.get()) s->set_color(View.grey_background ? grey : Bg_Colour);
    const GameData& d = rules::Record();
    for (int g = 1; g <= kGradesListed; ++g) {
        const auto k = static_cast<size_t>(g);
        if (eh::Label* l = Label_Grades_Name[k].get()) {
            l->set_text(std::to_string(g) + "." + rules->Get_String_Advanturer_Grade(g));
            l->set_color(rules->Get_Color_Advanturer_Grade(g));
        }
        // The owned mark comes from Bool_Advanturer and the fade below from the cleared floor, so
        // the two can differ for a grade. With a best of 3, grades 1-3 are opaque and 4-11 half
        // faded.
        Show(Ob_Grade_Clear[k], rules::Entry(d.Bool_Advanturer, g));
        if (eh::Sprite* s = Sprite_Grade_Clear[k].get()) s->set_alpha(g > Max_Clear_Floor ? 0.5f : 1.0f);
    }
}
