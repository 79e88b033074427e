/*
 * Draws one stage card from a view computed for its mode and stage. Bind looks up the card's parts
 * by path once and keeps references to them; SetUI then asks the rules and the record for a fresh
 * view and writes it into those parts. The owner must set Mode and Stage before SetUI, as both
 * choose what the view holds. A part missing at Bind is logged once and then passed over at each
 * redraw.
 */
#include "lobby/panels/dungeon/Btn_togo_1_Dungeon.h"

#include "data/rules/rules_access.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/object.h"
#include "platform/core/log.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
// A missing object and an object without the wanted component end the same way: one error with the
// path, and an empty ref that SetUI skips. A null card logs an error for each part.
template <class W>
eh::Ref<W> Part(eh::GameObject* card, const std::string& path, const std::string& who) {
    eh::GameObject* o = card ? card->transform().find(path) : nullptr;
    W* w = o ? o->get_component<W>() : nullptr;
    if (!w) eh::log::error(who + ": the card has no " + path);
    return eh::Ref<W>(w);
}
eh::Ref<eh::GameObject> Part_Object(eh::GameObject* card, const std::string& path, const std::string& who) {
    eh::GameObject* o = card ? card->transform().find(path) : nullptr;
    if (!o) eh::log::error(who + ": the card has no " + path);
    return eh::Ref<eh::GameObject>(o);
}
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
}  // namespace

void Btn_togo_1_Dungeon::Bind(eh::GameObject* card, const std::string& who) {
    Card = eh::Ref<eh::GameObject>(card);
    Label_Name = Part<eh::Label>(card, "Label_Name", who);
    Label_Lv = Part<eh::Label>(card, "Label_Lv", who);
    for (size_t k = 0; k < 3; ++k) {
        const std::string n = "_" + std::to_string(k);
        Label_Drop_Mat_No[k] = Part<eh::Label>(card, "Label_Drop_Mat_No" + n, who);
        Label_Drop_Mat_Grade[k] = Part<eh::Label>(card, "Label_Drop_Mat_Grade" + n, who);
        Sprite_Drop_Mat[k] = Part<eh::Sprite>(card, "Sprite_Drop_Mat" + n, who);
        Sprite_Drop_Mat_Frame_bg[k] = Part<eh::Sprite>(card, "Sprite_Drop_Mat_Frame_bg" + n, who);
        Sprite_Drop_Mat_Frame_round[k] = Part<eh::Sprite>(card, "Sprite_Drop_Mat_Frame_round" + n, who);
        OB_HAVED[k] = Part_Object(card, "OB_HAVED" + n, who);
    }
    // Btn_Go is looked up twice: as an object to show or hide, and below as a sprite whose alpha
    // is set.
    Btn_Go = Part_Object(card, "Btn_Go", who);
    Btn_Lock = Part_Object(card, "Btn_Lock", who);
    Sprite_Go_Btn = Part<eh::Sprite>(card, "Btn_Go", who);
}

void Btn_togo_1_Dungeon::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without the rules the card keeps its last drawing and its last View.
    if (!rules) return;
    View = Dungeon_Card_Of(*rules, rules::Record(), Mode, Stage);
    if (eh::Label* l = Label_Name.get()) l->set_text(View.name);
    if (eh::Label* l = Label_Lv.get()) l->set_text(View.level);
    for (size_t k = 0; k < 3; ++k) {
        const Dungeon_Card_View::Slot& s = View.slots[k];
        if (eh::Label* l = Label_Drop_Mat_No[k].get()) l->set_text(s.number);
        if (eh::Label* l = Label_Drop_Mat_Grade[k].get()) l->set_text(s.grade);
        if (eh::Sprite* p = Sprite_Drop_Mat[k].get()) p->set_sprite_name(s.sprite);
        const eh::Color c = rules->Get_Color_By_Star(s.rarity);
        if (eh::Sprite* p = Sprite_Drop_Mat_Frame_bg[k].get()) p->set_color(c);
        // The round frame takes the rarity color of the background but a fixed alpha of 0.35,
        // whatever alpha the color came with.
        if (eh::Sprite* p = Sprite_Drop_Mat_Frame_round[k].get()) p->set_color({c.r, c.g, c.b, 0.35f});
        Show(OB_HAVED[k], s.owned);
    }
    // Exactly one of the two is meant to show, so both follow the same flag. The alpha below is
    // separate: a faint go button is still active.
    Show(Btn_Go, !View.locked);
    Show(Btn_Lock, View.locked);
    if (eh::Sprite* p = Sprite_Go_Btn.get()) p->set_alpha(View.go_alpha);
}
