/*
 * Fills a reusable item cell in one of three ways: a bare count, a material, or a piece of
 * equipment. `Bind` attaches the component and its parts first, and the setters then write to
 * whichever parts are there. The material and equipment setters each blank the labels that belong
 * to the other, so one cell can switch between them without leftovers.
 */
#include "character/cells/UI_Item_Mat.h"

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/screens/Screen.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using part::Show;

// The comparison is exact and ignores alpha: (0.5, 0.5, 0.5) is plain, (1, 0.5, 0) is not.
bool Plain(const eh::Color& c) {
    // Grey and white frames carry no glow.
    return c.r == c.g && c.g == c.b;
}

}  // namespace

UI_Item_Mat* UI_Item_Mat::Bind(Screen& screen, const std::string& name, const char* who) {
    eh::GameObject* cell = screen.object(name, who);
    if (!cell) return nullptr;
    auto* c = cell->get_component<UI_Item_Mat>();
    // An existing component is reused, so binding the same object twice refreshes its references
    // and does not stack a second one.
    if (!c) c = cell->add_component<UI_Item_Mat>();
    c->Sprite_Frame = screen.widget<eh::Sprite>(name + "_Frame", who);
    c->Sprite_Glow = screen.widget<eh::Sprite>(name + "_Glow", who);
    c->Sprite_Icon = screen.widget<eh::Sprite>(name + "_Icon", who);
    c->Label_Count = screen.widget<eh::Label>(name + "_Count", who);
    c->Label_No = screen.widget<eh::Label>(name + "_No", who);
    c->Label_Grade = screen.widget<eh::Label>(name + "_Grade", who);
    c->OB_Scroll = screen.object(name + "_Scroll", who);
    return c;
}

void UI_Item_Mat::SetUI_Item_Just_Numb(int n) {
    if (eh::Label* l = Label_Count.get()) l->set_text("+" + std::to_string(n));
}

void UI_Item_Mat::SetUI_Mat_by(int index, int n) {
    if (index <= 0) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without rules the colour falls back to white, which is plain, so the glow is hidden as well.
    const eh::Color star = rules ? rules->Get_Color_By_Star(rules->Get_Rare_Material(index)) : eh::Color::white();
    if (eh::Sprite* s = Sprite_Frame.get()) s->set_color(star);
    if (eh::Sprite* s = Sprite_Glow.get()) {
        s->set_color(star);
        // The glow's object is switched in both directions, so a cell that last showed a grey item
        // gets its glow back for a coloured one.
        Show(&s->game_object(), !Plain(star));
    }
    if (eh::Sprite* s = Sprite_Icon.get()) s->set_sprite_name("m" + std::to_string(index));
    if (eh::Label* l = Label_Count.get()) l->set_text("x" + std::to_string(n));
    if (eh::Label* l = Label_No.get()) l->set_text("");
    if (eh::Label* l = Label_Grade.get()) l->set_text("");
    Show(OB_Scroll.get(), false);
}

void UI_Item_Mat::SetUI_Equipment_by(int index, int eq_type) {
    if (index <= 0) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Unlike a material, equipment takes its picture name and grade from the rules, so without
    // them the cell keeps its earlier content.
    if (!rules) return;
    const eh::Color star = rules->Get_Color_Equipment(eq_type, index);
    if (eh::Sprite* s = Sprite_Frame.get()) s->set_color(star);
    if (eh::Sprite* s = Sprite_Glow.get()) {
        s->set_color(star);
        Show(&s->game_object(), !Plain(star));
    }
    if (eh::Sprite* s = Sprite_Icon.get()) s->set_sprite_name(rules->Get_Sprite_Name_Eq(eq_type, index));
    if (eh::Label* l = Label_No.get()) l->set_text("no." + std::to_string(index));
    if (eh::Label* l = Label_Grade.get()) {
        l->set_text(rules->Get_String_Grade_Name(eq_type, index));
        l->set_color(rules->Get_Color_By_Grade(index));
    }
    // Equipment has no count here; this removes an "x5" left by a material.
    if (eh::Label* l = Label_Count.get()) l->set_text("");
    Show(OB_Scroll.get(), eq_type == EqType::Artifact);
}
