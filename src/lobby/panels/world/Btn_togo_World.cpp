/*
 * Draws one card of the world map from a computed view. Bind looks up the card's parts once by
 * path, and SetUI then works out the chapter, asks World_Card_Of for a World_Card_View and copies
 * it into the widgets. The view is kept in View, and the chapter and stage it was drawn for stay
 * in chapter_num and stage_num, where the map's buttons read them. Missing parts are logged at
 * binding and skipped at drawing.
 */
#include "lobby/panels/world/Btn_togo_World.h"

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "platform/core/log.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
// A null card and a missing path end the same way, with a log line and null, so Bind carries on
// with the other parts.
eh::GameObject* Find(eh::GameObject* card, const std::string& path, const std::string& who) {
    eh::GameObject* o = card ? card->transform().find(path) : nullptr;
    if (!o) eh::log::error(who + ": the card has no " + path);
    return o;
}
// Gives an empty ref when the object or its component is absent; SetUI tests each ref before use.
template <class W>
eh::Ref<W> Part(eh::GameObject* card, const std::string& path, const std::string& who) {
    eh::GameObject* o = Find(card, path, who);
    return eh::Ref<W>(o ? o->get_component<W>() : nullptr);
}
// Compares the object's own flag, not its visibility under a hidden parent, and calls set_active
// only on a change.
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
}  // namespace

void Btn_togo_World::Bind(eh::GameObject* card, const std::string& who) {
    Card = eh::Ref<eh::GameObject>(card);
    Label_Name = Part<eh::Label>(card, "Label_Name", who);
    Label_Lv = Part<eh::Label>(card, "Label_Lv", who);
    Label_Mon_No = Part<eh::Label>(card, "Label_Mon_No", who);
    Sprite_Mon = Part<eh::Sprite>(card, "Sprite_Mon", who);
    Sprite_Mon_Bg = Part<eh::Sprite>(card, "Sprite_Mon_Bg", who);
    Sprite_Drop_Eq_Type = Part<eh::Sprite>(card, "Sprite_Drop_Eq_Type", who);
    for (size_t k = 0; k < 2; ++k) {
        // Gives names such as "Sprite_Drop_Mat_0" and "Sprite_Drop_Mat_1".
        const std::string n = "_" + std::to_string(k);
        Sprite_Drop_Mat[k] = Part<eh::Sprite>(card, "Sprite_Drop_Mat" + n, who);
        Sprite_Drop_Mat_Frame_bg[k] = Part<eh::Sprite>(card, "Sprite_Drop_Mat_Frame_bg" + n, who);
        Sprite_Drop_Mat_Frame_round[k] = Part<eh::Sprite>(card, "Sprite_Drop_Mat_Frame_round" + n, who);
        Sprite_Drop_Eq_Frames[k] = Part<eh::Sprite>(card, "Sprite_Drop_Eq_Frames" + n, who);
    }
    Btns_All = eh::Ref<eh::GameObject>(Find(card, "Btns_All", who));
    Btn_Go = eh::Ref<eh::GameObject>(Find(card, "Btns_All/Btn_Go", who));
    Btn_Lock = eh::Ref<eh::GameObject>(Find(card, "Btns_All/Btn_Lock", who));
    Btn_Now = eh::Ref<eh::GameObject>(Find(card, "Btns_All/Btn_Now", who));
    Btn_Left = eh::Ref<eh::GameObject>(Find(card, "Btns_All/Btn_Left", who));
    Btn_Right = eh::Ref<eh::GameObject>(Find(card, "Btns_All/Btn_Right", who));
    Ob_Lock_Chapter = eh::Ref<eh::GameObject>(Find(card, "Ob_Lock_Chapter", who));
}

void Btn_togo_World::SetUI(int now_chapter, int now_stage) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    // With Numb 2 and plus_chpater 4 the card shows chapter 6. The owner must set the offset
    // before this call.
    chapter_num = Numb + plus_chpater;
    View = World_Card_Of(*rules, rules::Record(), chapter_num, stage_num, now_chapter, now_stage);
    // Takes back the stage the view was made for, so the arrows and the go button act on what is
    // drawn.
    stage_num = View.stage;
    if (eh::Label* l = Label_Name.get()) l->set_text(View.name);
    if (eh::Label* l = Label_Lv.get()) l->set_text("Lv." + std::to_string(View.level));
    if (eh::Label* l = Label_Mon_No.get()) l->set_text("no." + std::to_string(View.mon_index));
    if (eh::Sprite* s = Sprite_Mon.get()) s->set_sprite_name(rules->Get_Sprite_Name_Eq(EqType::Pet, View.mon_index));
    if (eh::Sprite* s = Sprite_Mon_Bg.get()) s->set_color(rules->Get_Color_By_Star(View.mon_rare));
    for (size_t k = 0; k < 2; ++k) {
        // Material pictures are named by number: index 20 gives "m20".
        if (eh::Sprite* s = Sprite_Drop_Mat[k].get()) s->set_sprite_name("m" + std::to_string(View.mat_index[k]));
        const eh::Color c = rules->Get_Color_By_Star(View.mat_rare[k]);
        if (eh::Sprite* s = Sprite_Drop_Mat_Frame_bg[k].get()) s->set_color(c);
        // The round part repeats the background's star colour at 35% opacity.
        if (eh::Sprite* s = Sprite_Drop_Mat_Frame_round[k].get()) s->set_color({c.r, c.g, c.b, 0.35f});
    }
    // The kind is shown by its first item's picture (the pictures are per item).
    if (eh::Sprite* s = Sprite_Drop_Eq_Type.get()) s->set_sprite_name(rules->Get_Sprite_Name_Eq(View.eq_type, 1));
    // The equipment frames take the one-star colour whatever the view holds, as the card shows a
    // kind and not a certain item.
    const eh::Color one = rules->Get_Color_By_Star(1);
    if (eh::Sprite* s = Sprite_Drop_Eq_Frames[0].get()) s->set_color(one);
    if (eh::Sprite* s = Sprite_Drop_Eq_Frames[1].get()) s->set_color({one.r, one.g, one.b, 0.35f});
    // The five buttons below are children of Btns_All, so hiding it for a locked chapter hides
    // them whatever their own flags say.
    Show(Btns_All, !View.chapter_locked);
    Show(Ob_Lock_Chapter, View.chapter_locked);
    Show(Btn_Go, View.go);
    Show(Btn_Lock, View.lock);
    Show(Btn_Now, View.now);
    Show(Btn_Left, View.left);
    Show(Btn_Right, View.right);
}
