/*
 * Fills and runs the result screens that follow a draw. The popup's messages store the drawn
 * kinds, indexes and new flags, and each card turns its three numbers into a picture, texts and
 * colours through the shared rules object. On the multi-card screen the index and new lists must
 * arrive before the kind list, because the kind list's handler fills the cards, and the repeat
 * flag before the draw type. Once started, two routines run side by side, one turning the cards
 * over and one bringing up OK; they share the state and the reveal counter with the skip button,
 * so either may find its work already done.
 */
#include "economy/draw/UI_GetWp.h"

#include <string>

#include "data/rules/DataBaseScript.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

// Null while no rules object exists, so callers test the result before using it.
const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }

// A widget that is gone is passed over, and an object already in the wanted state is left
// untouched.
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}

}  // namespace

// ---------------------------------------------------------------- a card

void UI_GetWp_Card::Bind(Screen& screen, const std::string& suffix, std::string_view who) {
    card = screen.object("Card" + suffix, who);
    Sprite_EQ = screen.widget<eh::Sprite>("Sprite_EQ" + suffix, who);
    Sprite_Round[0] = screen.widget<eh::Sprite>("Sprite_Round_0" + suffix, who);
    Sprite_Round[1] = screen.widget<eh::Sprite>("Sprite_Round_1" + suffix, who);
    Sprite_Glow_Color = screen.widget<eh::Sprite>("Sprite_Glow_Color" + suffix, who);
    glow = screen.object("Sprite_Glow_Color" + suffix, who);
    Label_Name = screen.widget<eh::Label>("Label_Name" + suffix, who);
    Label_Grade = screen.widget<eh::Label>("Label_Grade" + suffix, who);
    OB_NEW = screen.object("OB_NEW" + suffix, who);
}

// The three numbers are kind, index and new flag, in that order. Without the rules the rarity
// falls back to 1 and the grade text to empty, and SetUI_EQ then leaves the widgets as they are.
void UI_GetWp_Card::GetNum_EQ(const popup_msg::Int3& data) {
    EQ_TYPE = data[0];
    INDEX_ = data[1];
    NEW_ = data[2];
    const DataBaseScript* db = Rules();
    STAR_ = db ? db->Get_Eq_Rare_By_Index(EQ_TYPE, INDEX_) : 1;
    String_Grade = db ? db->Get_String_Grade_Name(EQ_TYPE, INDEX_) : std::string();
    SetUI_EQ();
}

void UI_GetWp_Card::SetUI_EQ() {
    const DataBaseScript* db = Rules();
    if (!db) return;
    const eh::Color colour = db->Get_Color_Star(STAR_);
    if (eh::Sprite* s = Sprite_EQ.get()) s->set_sprite_name(db->Get_Sprite_Name_Eq(EQ_TYPE, INDEX_));
    if (eh::Label* l = Label_Name.get()) l->set_text("no." + std::to_string(INDEX_));
    for (const auto& round : Sprite_Round)
        if (eh::Sprite* s = round.get()) s->set_color(colour);
    if (eh::Sprite* s = Sprite_Glow_Color.get()) {
        s->set_color(colour);
        // Set after the colour, so the glow ends at a quarter opacity whatever the rarity colour
        // carries.
        s->set_alpha(0.25f);
    }
    Show(glow, STAR_ > 1);
    if (eh::Label* l = Label_Grade.get()) {
        l->set_text(String_Grade);
        l->set_color(colour);
    }
    Show(OB_NEW, NEW_ > 0);
}

// ---------------------------------------------------------------- the single card

void UI_GetWp::Bind(Screen& screen, const eh::Settings&) { Card.Bind(screen, "", "UI_GetWp"); }

const eh::MessageTable* UI_GetWp::messages() const {
    // Built on the first call and shared by every instance of the class, so it may hold handlers
    // but no state of a single screen.
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_GetWp>();
        popup::On(t, popup_msg::GetNum_EQ, &UI_GetWp::GetNum_EQ);
        t.on("DesThis", &UI_GetWp::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}

// ---------------------------------------------------------------- the multi-card screens

void UI_GetWp_11x::Bind(Screen& screen, const eh::Settings& entry) {
    // The receiver name comes from the template entry because this class is registered under two
    // names.
    const std::string who = entry.text("receiver");
    const int count = entry.whole("cards", 11, 1, 66);
    Reveal_Step = entry.number("reveal_step", 0.08, 0, 5);
    UI_OB_PARTS.assign(static_cast<size_t>(count), {});
    // Card widgets are numbered from zero: with 11 cards the suffixes run from _0 to _10.
    for (int i = 0; i < count; ++i) UI_OB_PARTS[static_cast<size_t>(i)].Bind(screen, "_" + std::to_string(i), who);
    BTN_SKIP = screen.object("BTN_SKIP", who);
    BTN_OK = screen.object("BTN_OK", who);
    for (size_t e = 0; e < 2; ++e) {
        OB_BTNS_BUY[e] = screen.object("OB_BTNS_BUY_" + std::to_string(e), who);
        Sprite_Btn_Buy[e] = screen.widget<eh::Sprite>("Sprite_Btn_Buy_" + std::to_string(e), who);
        Label_Price_Buy[e] = screen.widget<eh::Label>("Label_Price_Buy_" + std::to_string(e), who);
    }
    // All cards start hidden, matching Revealed at 0; Reveal and Open_All only ever turn cards on.
    for (size_t i = 0; i < UI_OB_PARTS.size(); ++i) Show_Card(static_cast<int>(i), false);
}

void UI_GetWp_11x::Set_Repeat_Type(bool repeat) { REPEAT_DRAW = repeat; }

void UI_GetWp_11x::Set_Draw_Type(int draw_type) {
    DRAW_TYPE = draw_type;
    // REPEAT_DRAW is read at this moment and starts out true, so a false sent after the draw type
    // would no longer withdraw the offer. Types above 2 never get the repeat buttons.
    if (draw_type <= 2 && REPEAT_DRAW) Bool_Draw_Repeat = true;
    // The wallet has the payment of the draw that opened this taken off already.
    nowgem = Purse::Get().Balance(BuyType::Gem);
    SetUI_Buy_Repeat();
}

// Prices and dimming are worked out once, from the balance stored in nowgem; a later change of the
// wallet does not reach an open screen.
void UI_GetWp_11x::SetUI_Buy_Repeat() {
    const DataBaseScript* db = Rules();
    if (!Bool_Draw_Repeat || !db) {
        for (const auto& o : OB_BTNS_BUY) Show(o, false);
        return;
    }
    price_this[0] = db->Get_Price_Draw_Item_11x(DRAW_TYPE);
    // 66 items are six lots of 11 at no further discount: a price of 500 for 11 makes 3000 for 66.
    price_this[1] = price_this[0] * 6;
    for (size_t e = 0; e < 2; ++e) {
        Show(OB_BTNS_BUY[e], true);
        if (eh::Label* l = Label_Price_Buy[e].get()) l->set_text(db->Get_String_Number_Gold(price_this[e]));
        if (eh::Sprite* s = Sprite_Btn_Buy[e].get()) s->set_alpha(nowgem < price_this[e] ? 0.5f : 1.0f);
    }
}

// Fills the cards from all three lists, so it has to be the last of them to arrive. The index list
// sets how many cards are filled; a missing kind or new flag counts as 0, and indexes beyond the
// last card are dropped.
void UI_GetWp_11x::Get_Type_Array(const popup_msg::IntList& kinds) {
    TYPE_ARRAY = kinds;
    for (size_t i = 0; i < INDEX_ARRAY.size() && i < UI_OB_PARTS.size(); ++i) {
        const int32_t kind = i < TYPE_ARRAY.size() ? TYPE_ARRAY[i] : 0;
        const int32_t fresh = i < NEW_ARRAY.size() ? NEW_ARRAY[i] : 0;
        UI_OB_PARTS[i].GetNum_EQ({kind, INDEX_ARRAY[i], fresh});
    }
}

void UI_GetWp_11x::start() {
    STATE_THIS = 0;
    SetUI_Btns();
    start_routine(Wait_Ok());
    start_routine(Reveal());
}

void UI_GetWp_11x::SetUI_Btns() {
    if (STATE_THIS == 0) {
        Show(BTN_SKIP, true);
        Show(BTN_OK, false);
    } else if (STATE_THIS == 1) {
        Show(BTN_SKIP, false);
        Show(BTN_OK, true);
    }
}

// Brings up OK one second after the start even if cards are still turning. With a step of 0.08 s,
// 11 cards need about 0.8 s, but 66 need about 5.2 s.
eh::Routine UI_GetWp_11x::Wait_Ok() {
    co_await eh::WaitSeconds{1.0f};
    // The skip button may have moved the state on during the wait.
    if (STATE_THIS != 0) co_return;
    STATE_THIS = 1;
    SetUI_Btns();
}

// The cards turn over one after another; only as many as the draw gave.
eh::Routine UI_GetWp_11x::Reveal() {
    const int drawn = static_cast<int>(std::min(INDEX_ARRAY.size(), UI_OB_PARTS.size()));
    // Revealed is a member so that Open_All can finish the job: when this routine wakes after a
    // skip, the counter has reached the end and the loop stops. An empty draw shows nothing.
    while (Revealed < drawn) {
        Show_Card(Revealed, true);
        ++Revealed;
        if (Revealed < drawn) co_await eh::WaitSeconds{Reveal_Step};
    }
}

void UI_GetWp_11x::Show_Card(int i, bool on) {
    if (i >= 0 && static_cast<size_t>(i) < UI_OB_PARTS.size()) Show(UI_OB_PARTS[static_cast<size_t>(i)].card, on);
}

// Carries on from the card the reveal has reached. Setting the state to 1 also makes a pending
// Wait_Ok return without effect, and a second call changes nothing.
void UI_GetWp_11x::Open_All() {
    const int drawn = static_cast<int>(std::min(INDEX_ARRAY.size(), UI_OB_PARTS.size()));
    for (; Revealed < drawn; ++Revealed) Show_Card(Revealed, true);
    STATE_THIS = 1;
    SetUI_Btns();
}

// Entry 0 repeats the 11-item draw and entry 1 the 66-item draw; the value indexes price_this, so
// no other is allowed. A dimmed button still sends its message, and the comparison with nowgem is
// what stops it here.
void UI_GetWp_11x::Buy_Again(int entry) {
    if (!Bool_Draw_Repeat || nowgem < price_this[static_cast<size_t>(entry)]) return;
    // Copied first, so that nothing after Close() reads a member of this screen.
    const int draw_type = DRAW_TYPE;
    // This screen lets go of the gate first: the draw checks it, and opens the next screen.
    if (!Close()) return;
    if (Shop_Draw_Manager* shop = Shop_Draw_Manager::instance.get()) {
        if (entry == 0)
            shop->buy_eq_11x(draw_type);
        else
            shop->buy_eq_66x(draw_type);
    }
}

const eh::MessageTable* UI_GetWp_11x::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_GetWp_11x>();
        popup::On(t, popup_msg::Set_Repeat_Type, &UI_GetWp_11x::Set_Repeat_Type);
        popup::On(t, popup_msg::Set_Draw_Type, &UI_GetWp_11x::Set_Draw_Type);
        popup::On(t, popup_msg::Get_Index_Array, &UI_GetWp_11x::Get_Index_Array);
        popup::On(t, popup_msg::Get_New_Array, &UI_GetWp_11x::Get_New_Array);
        popup::On(t, popup_msg::Get_Type_Array, &UI_GetWp_11x::Get_Type_Array);
        t.on("DesThis", &UI_GetWp_11x::DesThis);
        t.on("Open_All", &UI_GetWp_11x::Open_All);
        t.on("buy_eq_11x", &UI_GetWp_11x::buy_eq_11x);
        t.on("buy_eq_66x", &UI_GetWp_11x::buy_eq_66x);
        return eh::MessageTable(t);
    }();
    return &table;
}

void Register_Draw_Result_Receivers() {
    popups::Register_Popup_Receiver<UI_GetWp>("UI_GetWp");
    popups::Register_Popup_Receiver<UI_GetWp_11x>("UI_GetWp_11x");
    popups::Register_Popup_Receiver<UI_GetWp_11x>("UI_GetWp_66x");
}
