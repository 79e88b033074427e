/*
 * Fills the popup for a gained material. Bind looks up the widgets once, and each Set_Material
 * message then writes the picture, the frame colours and the count into them. A widget that is not
 * there is skipped, so the others are still filled.
 */
#include "lobby/information/UI_Material_Loot.h"

#include <string>

#include "data/rules/DataBaseScript.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/message.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
constexpr const char* kWho = "UI_Material_Loot";
}

void UI_Material_Loot::Bind(Screen& screen, const eh::Settings&) {
    Sprite_Material = screen.widget<eh::Sprite>("Sprite_Material", kWho);
    Sprite_Frame[0] = screen.widget<eh::Sprite>("Sprite_Frame_0", kWho);
    Sprite_Frame[1] = screen.widget<eh::Sprite>("Sprite_Frame_1", kWho);
    Label_Numb = screen.widget<eh::Label>("Label_Numb", kWho);
}

void UI_Material_Loot::Set_Material(const popup_msg::Int2& data) {
    const int material = data[0];
    if (eh::Sprite* s = Sprite_Material.get()) s->set_sprite_name("m" + std::to_string(material));
    // Without the rules the frames keep the colour they have, while the picture and the count are
    // still written.
    if (const DataBaseScript* rules = DataBaseScript::instance.get()) {
        const eh::Color c = rules->Get_Color_Material(material);
        // Each frame takes the colour and keeps its own transparency.
        for (const auto& frame : Sprite_Frame)
            if (eh::Sprite* s = frame.get()) s->set_color({c.r, c.g, c.b, s->color().a});
    }
    // Data {12, 3} gives the sprite "m12" and the text "x3".
    if (eh::Label* l = Label_Numb.get()) l->set_text("x" + std::to_string(data[1]));
}

const eh::MessageTable* UI_Material_Loot::messages() const {
    // Built at the first call and shared by all instances; being static, it outlives the returned
    // pointer.
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_Material_Loot>();
        popup::On(t, popup_msg::Set_Material, &UI_Material_Loot::Set_Material);
        return eh::MessageTable(t);
    }();
    return &table;
}

void Register_Material_Loot_Receiver() { popups::Register_Popup_Receiver<UI_Material_Loot>(kWho); }
