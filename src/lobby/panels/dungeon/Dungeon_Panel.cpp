/*
 * Runs the mode tabs, the stage pages and the go buttons of the dungeon panel. Button messages
 * arrive through the table at the end, change a tab or page number once the input gate allows it,
 * and ask for a redraw. SetUI_Dungeon then derives the visible cards, arrows and entry panel from
 * those numbers, so handlers need not touch the widgets. Go buttons work out the stage or floor
 * and pass it to the lobby. Bind has to come first, since it fills the references that the redraw
 * uses.
 */
#include "lobby/panels/dungeon/Dungeon_Panel.h"

#include <algorithm>
#include <string>

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"

namespace {
constexpr const char* kWho = "the dungeon panel";
std::string N(int v) { return std::to_string(v); }
void Show(const eh::Ref<eh::GameObject>& o, bool on) {
    if (eh::GameObject* g = o.get(); g && g->active_self() != on) g->set_active(on);
}
GameScript_UI_Lobby* Lobby() { return GameScript_UI_Lobby::instance.get(); }
}  // namespace

void Dungeon_Panel::Bind(Screen& screen) {
    // Pairs each tab group's name on the screen with the field that holds its state, so the names
    // must match the layout's.
    Bind_Tabs(screen, {{"State_Inven_3_Dungeon", &State_Inven_3_Dungeon},
                       {"State_Inven_3_0", &State_Inven_3_0},
                       {"State_Inven_3_1", &State_Inven_3_1},
                       {"State_Inven_3_2", &State_Inven_3_2},
                       {"State_Inven_3_3", &State_Inven_3_3},
                       {"State_Inven_3_4", &State_Inven_3_4}});
    // The ticket labels are numbered by mode: index 0 to 3 takes Label_Ticket_3 to Label_Ticket_6.
    for (int k = 0; k < 4; ++k) Label_Ticket[static_cast<size_t>(k)] = screen.widget<eh::Label>("Label_Ticket_" + N(k + 3), kWho);
    for (int m = 1; m <= kStageModes; ++m) {
        // Modes count from 1 and the arrays from 0, so mode 3 uses row 2. The object names keep
        // the mode number, as in Card_3_0 for its first card.
        const auto mi = static_cast<size_t>(m - 1);
        for (int k = 0; k < kCardsPerPage; ++k) {
            Btn_togo_1_Dungeon& card = Cards[mi][static_cast<size_t>(k)];
            card.Mode = m;
            card.Bind(screen.object("Card_" + N(m) + "_" + N(k), kWho), kWho);
        }
        Label_Page[mi] = screen.widget<eh::Label>("Label_Page_3_" + N(m), kWho);
        Btn_Left[mi] = screen.object("Btn_Left_3_" + N(m), kWho);
        Btn_Right[mi] = screen.object("Btn_Right_3_" + N(m), kWho);
    }
    Mode_5.Bind(screen, "UI_Mode_5", "Label_Score");
    // Every entry panel takes its common parts first; modes 6 and 8 then bind their extra ones.
    Mode_6.Bind(screen, "UI_Mode_6", "Floor_Box/Label_Floor");
    Mode_6.Bind_Drop();
    Mode_7.Bind(screen, "UI_Mode_7", "Floor_Box/Label_Floor");
    Mode_8.Bind(screen, "UI_Mode_8", "Sprite_Bg/Label_Floor");
    Mode_8.Bind_Grades();
    // The mode tabs lock by level and light their badges in the lobby's badge pass.
    if (auto* unlocks = engine().find_object_of_type<Lobby_Unlock_Redon_Script>()) unlocks->Bind_Dungeon_Tabs(screen);
    On_Redraw = [this] { SetUI_Dungeon(); };
}

// Returns a reference, so callers change the page in place. The mode is clamped to 1..4 before it
// picks a field: 0 gives the page of mode 1, and 9 that of mode 4.
int32_t& Dungeon_Panel::Stage_Page(int mode) {
    int32_t* pages[] = {&State_Inven_3_1, &State_Inven_3_2, &State_Inven_3_3, &State_Inven_3_4};
    return *pages[std::clamp(mode, 1, kStageModes) - 1];
}

int Dungeon_Panel::Stage_Pages(int mode) const {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const int stages = rules ? std::max(rules->Max_Dungeon_Stage(mode), 1) : 1;
    // Divides rounding up: 10 stages at 4 a page give (10 + 3) / 4 = 3 pages. The stage count is
    // at least 1, so there is always one page and clamping to pages - 1 never gets a negative
    // limit.
    return (stages + kCardsPerPage - 1) / kCardsPerPage;
}

// Reads today's tickets for four modes in a row, starting at Gold_Vault, and stores the raw number
// in Tickets. Without the rules the old numbers and labels stay.
void Dungeon_Panel::SetUI_Ticket() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    for (int k = 0; k < 4; ++k) {
        const int mode = game_mode::Gold_Vault + k;
        const auto s = static_cast<size_t>(k);
        Tickets[s] = rules->Now_Dungeon_Ticket(mode);
        if (eh::Label* label = Label_Ticket[s].get()) {
            // Green with at least one ticket left, red otherwise. The color goes by the raw count,
            // while the text below raises it to 0.
            label->set_color(Tickets[s] > 0 ? eh::Color{0, 1, 0, 1} : eh::Color{1, 0, 0, 1});
            // More used than allowed (an edited record) reads as none left, never below 0.
            label->set_text(N(std::max(Tickets[s], 0)) + " / " + N(rules->Max_Dungeon_Ticekt(mode)));
        }
    }
}

void Dungeon_Panel::SetUI_Dungeon() {
    // The floor selectors start from the record at the first redraw (the lobby's first), which
    // also joins the save's refresh chain.
    if (!Started) {
        GameScript_UI_Lobby* lobby = Lobby();
        // Leaves before Started is set, so a redraw that comes too early is tried again in full at
        // the next call.
        if (!lobby) return;
        Started = true;
        // The Started flag keeps this to one registration; otherwise each redraw would add another
        // callback. The callback holds this panel's pointer, so the panel must live as long as the
        // lobby can call it.
        lobby->Register_Refresh(GameScript_UI_Lobby::Refresh::Tickets, [this] { SetUI_Dungeon(); });
        Mode_6.Start();
        Mode_8.Start_Grades();
    }
    SetUI_Ticket();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Tab 0 is mode 1. Modes 1 to 4 draw cards here, and 5 to 8 fall through to the switch below.
    const int mode = State_Inven_3_0 + 1;
    if (mode >= 1 && mode <= kStageModes) {
        const auto mi = static_cast<size_t>(mode - 1);
        int32_t& page = Stage_Page(mode);
        const int pages = Stage_Pages(mode);
        // The page number may come from outside this check, so it is pulled into range before
        // stages are computed from it.
        page = std::clamp(page, 0, pages - 1);
        // With no rules the last stage is 0, which hides all four cards.
        const int last = rules ? rules->Max_Dungeon_Stage(mode) : 0;
        for (int k = 0; k < kCardsPerPage; ++k) {
            Btn_togo_1_Dungeon& card = Cards[mi][static_cast<size_t>(k)];
            // Stages count from 1 across the pages: page 2, card 1 is 2 * 4 + 1 + 1 = stage 10.
            card.Stage = page * kCardsPerPage + k + 1;
            // Cards past the last stage are hidden and not redrawn. With 10 stages, page 2 shows 9
            // and 10 and hides the other two.
            Show(card.Card, card.Stage <= last);
            if (card.Stage <= last) card.SetUI();
        }
        if (eh::Label* l = Label_Page[mi].get()) l->set_text(N(page + 1) + " / " + N(pages));
        // The arrows vanish at the first and last page, by the same limits that toleft_3 and
        // toright_3 check.
        Show(Btn_Left[mi], page > 0);
        Show(Btn_Right[mi], page < pages - 1);
    }
    switch (mode) {
        case 5: Mode_5.SetUI(); break;
        case 6: Mode_6.SetUI(); break;
        case 7: Mode_7.SetUI(); break;
        case 8: Mode_8.SetUI(); break;
        default: break;
    }
}

void Dungeon_Panel::Redraw() { Redraw_Click(); }

void Dungeon_Panel::totap_3(int numb_) {
    if (!Gate_Open()) return;
    State_Inven_3_Dungeon = numb_;
    Redraw();
}

void Dungeon_Panel::totap_inven_3_0(int numb_) {
    if (!Gate_Open()) return;
    // Kept within 0..7, so the mode derived from it is one of 1 to 8.
    State_Inven_3_0 = std::clamp(numb_, 0, 7);
    Redraw();
}

// Jumps straight to a page. A number too high or below 0 lands on the nearest existing page
// instead of being refused.
void Dungeon_Panel::Set_Page(int mode, int page) {
    if (!Gate_Open()) return;
    Stage_Page(mode) = std::clamp(page, 0, Stage_Pages(mode) - 1);
    Redraw();
}

void Dungeon_Panel::toright_3(int mode) {
    // At the last page the press is dropped before the counter moves, so no redraw follows.
    if (!Gate_Open() || Stage_Page(mode) >= Stage_Pages(mode) - 1) return;
    ++Stage_Page(mode);
    Redraw();
}

void Dungeon_Panel::toleft_3(int mode) {
    if (!Gate_Open() || Stage_Page(mode) <= 0) return;
    --Stage_Page(mode);
    Redraw();
}

// Turns a card's place into its stage with the same formula as the redraw, so the stage sent is
// the one drawn. The bounds are checked first, because Stage_Page would quietly clamp a wrong mode
// to another one.
void Dungeon_Panel::togo_card(int mode, int k) {
    GameScript_UI_Lobby* lobby = Lobby();
    if (!lobby || mode < 1 || mode > kStageModes || k < 0 || k >= kCardsPerPage) return;
    const int stage = Stage_Page(mode) * kCardsPerPage + k + 1;
    switch (mode) {
        case 1: lobby->togo_dungeon_1(stage); break;
        case 2: lobby->togo_dungeon_2(stage); break;
        case 3: lobby->togo_dungeon_3(stage); break;
        // Only mode 4 gets here, since the check above has refused everything outside 1 to 4.
        default: lobby->togo_dungeon_4(stage); break;
    }
}

void Dungeon_Panel::togo_mode_5() {
    // This mode has no stage to choose, so it is always entered with 1.
    if (GameScript_UI_Lobby* lobby = Lobby()) lobby->togo_dungeon_5(1);
}

// The artifact floors refuse without a ticket here; the hand-off does not ask for one.
void Dungeon_Panel::togo_dungeon_6() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // The rules are tested before they are asked for tickets, and a count below 0 refuses just
    // like 0.
    if (!Gate_Open() || !rules || rules->Now_Dungeon_Ticket(game_mode::Relic_Tower) <= 0) return;
    // The floor is the one currently selected in the entry panel, which its arrows change.
    if (GameScript_UI_Lobby* lobby = Lobby()) lobby->togo_dungeon_6(Mode_6.Now_Floor);
}

void Dungeon_Panel::togo_dungeon_7() {
    if (!Gate_Open()) return;
    if (GameScript_UI_Lobby* lobby = Lobby()) lobby->togo_dungeon_7(Mode_7.Now_Floor);
}

void Dungeon_Panel::togo_dungeon_8() {
    if (!Gate_Open()) return;
    if (GameScript_UI_Lobby* lobby = Lobby()) lobby->togo_dungeon_8(Mode_8.Now_Floor);
}

// The floor arrows only ask the gate here; the entry panel itself moves the floor.
void Dungeon_Panel::toright_6() {
    if (Gate_Open()) Mode_6.toright();
}
void Dungeon_Panel::toleft_6() {
    if (Gate_Open()) Mode_6.toleft();
}
void Dungeon_Panel::toright_8() {
    if (Gate_Open()) Mode_8.toright();
}
void Dungeon_Panel::toleft_8() {
    if (Gate_Open()) Mode_8.toleft();
}

const eh::MessageTable* Dungeon_Panel::messages() const {
    // Built once and shared by every panel of this type. Each string must match the message its
    // button sends, and card buttons pass the card's index as the argument, with the mode fixed by
    // the name.
    static const eh::MessageTable table =
        eh::MessageTable::of<Dungeon_Panel>()
            .on("totap_3", &Dungeon_Panel::totap_3)
            .on("totap_inven_3_0", &Dungeon_Panel::totap_inven_3_0)
            .on("totap_inven_3_1", &Dungeon_Panel::totap_inven_3_1)
            .on("totap_inven_3_2", &Dungeon_Panel::totap_inven_3_2)
            .on("totap_inven_3_3", &Dungeon_Panel::totap_inven_3_3)
            .on("totap_inven_3_4", &Dungeon_Panel::totap_inven_3_4)
            .on("toright_3_1", &Dungeon_Panel::toright_3_1)
            .on("toright_3_2", &Dungeon_Panel::toright_3_2)
            .on("toright_3_3", &Dungeon_Panel::toright_3_3)
            .on("toright_3_4", &Dungeon_Panel::toright_3_4)
            .on("toleft_3_1", &Dungeon_Panel::toleft_3_1)
            .on("toleft_3_2", &Dungeon_Panel::toleft_3_2)
            .on("toleft_3_3", &Dungeon_Panel::toleft_3_3)
            .on("toleft_3_4", &Dungeon_Panel::toleft_3_4)
            .on("togo_card_1", &Dungeon_Panel::togo_card_1)
            .on("togo_card_2", &Dungeon_Panel::togo_card_2)
            .on("togo_card_3", &Dungeon_Panel::togo_card_3)
            .on("togo_card_4", &Dungeon_Panel::togo_card_4)
            .on("togo_mode_5", &Dungeon_Panel::togo_mode_5)
            .on("togo_dungeon_6", &Dungeon_Panel::togo_dungeon_6)
            .on("togo_dungeon_7", &Dungeon_Panel::togo_dungeon_7)
            .on("togo_dungeon_8", &Dungeon_Panel::togo_dungeon_8)
            .on("toright_6", &Dungeon_Panel::toright_6)
            .on("toleft_6", &Dungeon_Panel::toleft_6)
            .on("toright_8", &Dungeon_Panel::toright_8)
            .on("toleft_8", &Dungeon_Panel::toleft_8);
    return &table;
}
