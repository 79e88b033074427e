#include "lobby/equipment/UI_GetWp_Skin.h"

#include "data/rules/DataBaseScript.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "frontend/widgets/ui_widgets.h"
#include "lobby/equipment/UI_Inven_Equipment_Pick.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"

namespace {

constexpr const char* kWho = "UI_GetWp_Skin";

void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}

}  // namespace

void UI_GetWp_Skin::Bind(Screen& screen, const eh::Settings& entry) {
    UI_GetWp::Bind(screen, entry);
    Card_Face = screen.object("Card_Face", kWho);
    BTN_SKIP = screen.object("BTN_SKIP", kWho);
    BTN_OK = screen.object("BTN_OK", kWho);
    eh::GameObject* card = Card.card.get();
    if (card) {
        // The card deals face down: its turn starts with the screen.
        auto* turn = card->add_component<UI_Wait_Effect>();
        turn->WaitTime = static_cast<float>(entry.number("reveal_seconds", 1.0, 0, 10));
        turn->FX_OUT = entry.text("reveal_fx", "");
        turn->OB_ACTIVE = Card_Face.get();
        turn->OB_DEACTIVE = screen.object("Card_Cover", kWho);
        Reveal = turn;
    }
    auto* merge = game_object().add_component<UI_Skin_Merge>();
    if (card) merge->OB_SONS.push_back(card);
    merge->OB_ELECTS.push_back(screen.object("OB_ELECT_0", kWho));
    Merge = merge;
    Show_Buttons();
}

bool UI_GetWp_Skin::Revealed() const {
    const eh::GameObject* face = Card_Face.get();
    return face && face->active_self();
}

void UI_GetWp_Skin::Close_Result() { DesThis(); }

void UI_GetWp_Skin::toselect_card(int numb) {
    if (UI_Skin_Merge* m = Merge.get()) {
        m->Open_One_Merge(numb);
        m->Set_Elect(numb);
    }
    Show_Buttons();
}

void UI_GetWp_Skin::Show_Buttons() {
    const bool shown = Revealed();
    Show(BTN_SKIP, !shown);
    Show(BTN_OK, shown);
}

// The card turns by its own clock or by the skip, which talks to the reveal selector: the
// buttons follow what the card shows.
void UI_GetWp_Skin::update() {
    if (Revealed() == (BTN_OK.get() && BTN_OK->active_self())) return;
    Show_Buttons();
}

// Read after every update of the frame, so the screen behind never takes the same press.
void UI_GetWp_Skin::late_update() {
    if (Closed()) return;
    const eh::Input& in = eh::Input::get();
    if (in.key_pressed(eh::Key::Return) || in.key_pressed(eh::Key::Space)) {
        if (Revealed())
            DesThis();
        else
            toselect_card(0);
    } else if (in.back_pressed() && Revealed()) {
        DesThis();
    }
}

// The card as every result shows it, named by the skin's name in place of its number (which
// its grade line already gives).
void UI_GetWp_Skin::GetNum_EQ(const popup_msg::Int3& data) {
    UI_GetWp::GetNum_EQ(data);
    if (const DataBaseScript* db = DataBaseScript::instance.get())
        if (eh::Label* l = Card.Label_Name.get()) l->set_text(db->Get_Name_Equipment(Card.EQ_TYPE, Card.INDEX_));
}

const eh::MessageTable* UI_GetWp_Skin::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_GetWp_Skin>();
        popup::On(t, popup_msg::GetNum_EQ, &UI_GetWp_Skin::GetNum_EQ);
        t.on("DesThis", &UI_GetWp_Skin::Close_Result);
        t.on("toselect_card", &UI_GetWp_Skin::toselect_card);
        return eh::MessageTable(t);
    }();
    return &table;
}

void Register_Skin_Craft_Receiver() { popups::Register_Popup_Receiver<UI_GetWp_Skin>("UI_GetWp_Skin"); }
