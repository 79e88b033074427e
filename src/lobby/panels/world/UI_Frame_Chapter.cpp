/*
 * Fills the chapter frame, a set of stage tiles that each hold a button and two drop previews.
 * UI_Frame_Chapter::Bind finds each tile and hands its parts to Btn_Dg_0 and UI_Dropitems to bind.
 * SetUI builds one view for Chapter_Num and passes the pieces down through SetNum and
 * SetEquipment. Each button keeps its piece in View, which the map reads when a stage is tapped.
 */
#include "lobby/panels/world/UI_Frame_Chapter.h"

#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "platform/core/log.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {
// Logs a missing part and returns null. A null root is accepted too, so a missing tile logs each
// of its parts and leaves their refs empty.
eh::GameObject* Find(eh::GameObject* root, const std::string& path, const std::string& who) {
    eh::GameObject* o = root ? root->transform().find(path) : nullptr;
    if (!o) eh::log::error(who + ": the chapter frame has no " + path);
    return o;
}
template <class W>
eh::Ref<W> Part(eh::GameObject* root, const std::string& path, const std::string& who) {
    eh::GameObject* o = Find(root, path, who);
    return eh::Ref<W>(o ? o->get_component<W>() : nullptr);
}
eh::Ref<eh::GameObject> Object(eh::GameObject* root, const std::string& path, const std::string& who) {
    return eh::Ref<eh::GameObject>(Find(root, path, who));
}
// Touches the object only when its own flag differs from the wanted one.
void Show_Object(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
}  // namespace

void UI_Dropitems::Bind(eh::GameObject* cell, const std::string& who) {
    Label_No = Part<eh::Label>(cell, "Label_No", who);
    // The colours, the picture and OB_GETTED all sit under OB_NULL, so its flag governs them
    // together; Label_No lies outside it.
    Sprite_Color[0] = Part<eh::Sprite>(cell, "OB_NULL/Sprite_Color_0", who);
    Sprite_Color[1] = Part<eh::Sprite>(cell, "OB_NULL/Sprite_Color_1", who);
    Sprite_Item = Part<eh::Sprite>(cell, "OB_NULL/Sprite_Item", who);
    OB_GETTED = Object(cell, "OB_NULL/OB_GETTED", who);
    OB_NULL = Object(cell, "OB_NULL", who);
}

void UI_Dropitems::SetEquipment(const Dropitem_View& v) {
    // The holder is switched on first, since nothing under it can be seen while it is off.
    Show_Object(OB_NULL, true);
    if (eh::Label* l = Label_No.get()) l->set_text(v.number);
    if (eh::Sprite* s = Sprite_Color[0].get()) s->set_color(v.color);
    if (eh::Sprite* s = Sprite_Color[1].get()) s->set_color({v.color.r, v.color.g, v.color.b, 0.35f});
    if (eh::Sprite* s = Sprite_Item.get()) s->set_sprite_name(v.sprite);
    Show_Object(OB_GETTED, v.owned);
}

void Btn_Dg_0::Bind(eh::GameObject* button, const std::string& who) {
    Collider_EnterBtn = Object(button, "Collider_EnterBtn", who);
    BTN_LOCKED = Object(button, "BTN_LOCKED", who);
    BTN_UNLOCKED = Object(button, "BTN_UNLOCKED", who);
    BTN_CLEARED = Object(button, "BTN_CLEARED", who);
    BTN_ON = Object(button, "BTN_ON", who);
    Label_Stage = Part<eh::Label>(button, "Label_Stage", who);
    Label_Lv = Part<eh::Label>(button, "Label_Lv", who);
}

// Copies the view, because a later tap reads touch, chapter and stage from it after the frame's
// own view is gone.
void Btn_Dg_0::SetNum(const Chapter_Stage_View& v) {
    View = v;
    stage = v.running;
    stage_string = v.stage_string;
    if (eh::Label* l = Label_Stage.get()) l->set_text(stage_string);
    if (eh::Label* l = Label_Lv.get()) l->set_text(v.level);
    Show_Object(BTN_LOCKED, v.look == Stage_Look::Locked);
    // Unlocked is the base for the looks other than Locked: Cleared shows BTN_UNLOCKED with
    // BTN_CLEARED, and Next shows it with BTN_ON.
    Show_Object(BTN_UNLOCKED, v.look != Stage_Look::Locked);
    Show_Object(BTN_CLEARED, v.look == Stage_Look::Cleared);
    Show_Object(BTN_ON, v.look == Stage_Look::Next);
    // Touch is a field of its own in the view and is not derived from the look here.
    Show_Object(Collider_EnterBtn, v.touch);
}

void UI_Frame_Chapter::Bind(eh::GameObject* frame, const std::string& who) {
    Frame = eh::Ref<eh::GameObject>(frame);
    Label_Chapter_Name = Part<eh::Label>(frame, "Label_Chapter_Name", who);
    for (int k = 0; k < kChapterStages; ++k) {
        // The parts bear the same names in each tile, so the tile goes into the path, as in
        // "Stage_3/Btn_Dg_0".
        const std::string tile = "Stage_" + std::to_string(k) + "/";
        Btns_Stage[static_cast<size_t>(k)].Bind(Find(frame, tile + "Btn_Dg_0", who), who);
        OB_DROP_EQ[static_cast<size_t>(k)].Bind(Find(frame, tile + "OB_DROP_EQ", who), who);
        OB_DROP_BOOK[static_cast<size_t>(k)].Bind(Find(frame, tile + "OB_DROP_BOOK", who), who);
    }
}

// Reads the frame's own flag, so it can be true while the map around it is hidden. An unbound
// frame counts as closed.
bool UI_Frame_Chapter::Open() const {
    const eh::GameObject* f = Frame.get();
    return f && f->active_self();
}

void UI_Frame_Chapter::Show(bool on) { Show_Object(Frame, on); }

void UI_Frame_Chapter::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    const Chapter_Frame_View v = Chapter_Frame_Of(*rules, rules::Record(), Chapter_Num);
    // Keeps the chapter the view was really built for, which may differ from the one asked.
    Chapter_Num = v.chapter;
    if (eh::Label* l = Label_Chapter_Name.get()) l->set_text(v.name);
    // The drops belong to the chapter, so the two views are built once and shared by its stages.
    const Dropitem_View eq = Dropitem_Of(*rules, v.eq[0], v.eq[1]);
    const Dropitem_View book = Dropitem_Of(*rules, v.book[0], v.book[1]);
    for (size_t k = 0; k < kChapterStages; ++k) {
        Btns_Stage[k].SetNum(v.stages[k]);
        OB_DROP_EQ[k].SetEquipment(eq);
        OB_DROP_BOOK[k].SetEquipment(book);
    }
}
