// The lobby's tab, page-arrow, close and shortcut handlers: each sets screen-state fields of
// the controller, redraws and plays the click; opening an equipment-like tab also clears
// that kind's new-item mark.
#include <string>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/rules_access.h"
#include "data/services/unlock_levels.h"
#include "data/state_main.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/panels/Lobby_Panel.h"
#include "lobby/routes/Lobby_Routes.h"
#include "platform/core/log.h"
#include "platform/engine/message.h"

namespace {

// Tested before any state is changed, so a tap refused by the gate leaves the screen as it was. A
// missing State_Main counts as open.
bool Gate_Open() {
    State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}

}  // namespace

// Callers set their state fields first, since SetUI draws from them.
void GameScript_UI_Lobby::Redraw_Click() {
    SetUI();
    EffectManager_Click::Click();
}

// Finds the group by the address of its state field, so callers must pass the field itself, not a
// copy. In a group of 3 pages the right arrow moves 0 to 1 to 2 and stops there, as 2 < 3 - 1 is
// false.
int GameScript_UI_Lobby::Pages_Of(const int32_t* state) const {
    for (const Lobby_Tab_Group& g : Tab_Groups)
        if (g.state == state) return static_cast<int>(g.pages.size());
    // A field outside the groups has no pages: the right arrow then tests against -1, so a state
    // of 0 or more does not move.
    return 0;
}

// ---------------------------------------------------------------- one state each

#define LOBBY_TAB_SETTER_DEF(handler, field, gated) \
    void GameScript_UI_Lobby::handler(int numb_) {  \
        if (gated && !Gate_Open()) return;          \
        field = numb_;                              \
        Redraw_Click();                             \
    }
// The list's third argument decides whether a handler asks the gate. The number is stored as it
// comes, without a range check, so the sender must pass a valid tab.
LOBBY_TAB_SETTERS(LOBBY_TAB_SETTER_DEF)
#undef LOBBY_TAB_SETTER_DEF

// The arrows keep their state inside the group's pages; at either end they only click.
#define LOBBY_PAGE_ARROW_DEF(right, left, field, gated) \
    void GameScript_UI_Lobby::right() {                 \
        if (gated && !Gate_Open()) return;              \
        if (field < Pages_Of(&field) - 1) {             \
            ++field;                                    \
            SetUI();                                    \
        }                                               \
        EffectManager_Click::Click();                   \
    }                                                   \
    void GameScript_UI_Lobby::left() {                  \
        if (gated && !Gate_Open()) return;              \
        if (field > 0) {                                \
            --field;                                    \
            SetUI();                                    \
        }                                               \
        EffectManager_Click::Click();                   \
    }
LOBBY_PAGE_ARROWS(LOBBY_PAGE_ARROW_DEF)
#undef LOBBY_PAGE_ARROW_DEF

// ---------------------------------------------------------------- panel frame

void GameScript_UI_Lobby::SelectTop_Right(int numb_) { State_UI_Top_Right_Btns = numb_; }

// ---------------------------------------------------------------- panel 1

void GameScript_UI_Lobby::toinfor_detail() {
    // 1 shows the detail and 0 hides it; tox_infor_detail is the counterpart.
    State_Inven_0_Upgrade_left = 1;
    Redraw_Click();
}
void GameScript_UI_Lobby::tox_infor_detail() {
    State_Inven_0_Upgrade_left = 0;
    Redraw_Click();
}

// 0 closes the skill detail and keeps the last skill, which the skill screen still reads.
void GameScript_UI_Lobby::totap_0_1_0_skill(int numb_) {
    if (!Gate_Open()) return;
    if (numb_ != 0) {
        State_Inven_0_1_0 = 1;
        State_Inven_0_1_0_SKILL_INDEX = numb_;
    } else {
        State_Inven_0_1_0 = 0;
    }
    Redraw_Click();
    // The skill screen redraws here once it exists.
}

void GameScript_UI_Lobby::totap_0_2_0_potion(int numb_) {
    if (!Gate_Open()) return;
    // The open flag and the chosen potion are separate fields: closing clears only the flag, so
    // the last index stays.
    State_Inven_0_2_0 = 1;
    State_Inven_0_2_0_POTION_INDEX = numb_;
    Redraw_Click();
}

void GameScript_UI_Lobby::totap_0_2_0_close() {
    if (!Gate_Open()) return;
    State_Inven_0_2_0 = 0;
    Redraw_Click();
}

// ---------------------------------------------------------------- panel 2

// Below the equipment's unlock level nothing happens, not even the click.
void GameScript_UI_Lobby::totap_inven_2_go(int numb_) {
    if (!Gate_Open()) return;
    DataManager* owner = DataManager::Instance();
    // Without save data the level counts as 0, which keeps the panel shut for any unlock level
    // above 0.
    const int level = owner ? owner->gameData.playerLevel : 0;
    if (level < Unlock_Levels::Get().Levels().BTN_2_EQUIPMENT) return;
    // The panel and its tab are set together before one redraw, so the equipment screen does not
    // appear on its former tab first.
    State_UI = state_ui::Equipment;
    State_Inven_2_Equipment = numb_;
    Redraw_Click();
    Clear_New_Mark(numb_);
}

void GameScript_UI_Lobby::totap_inven_2_close() {
    // Closing leads back to the upgrade panel, not to the bare lobby; the equipment tab keeps its
    // value.
    State_UI = state_ui::Upgrade;
    Redraw_Click();
}

void GameScript_UI_Lobby::totap_inven_2(int numb_) {
    // Switches the tab only; unlike totap_inven_2_go it leaves State_UI alone and asks neither the
    // gate nor the unlock level.
    State_Inven_2_Equipment = numb_;
    Redraw_Click();
    Clear_New_Mark(numb_);
}

void GameScript_UI_Lobby::totap_inven_eq_Open(int eq_type_) {
    if (!Gate_Open()) return;
    // Kind 3 looks for the route "equipment_open_3". The result of Go is ignored, so a refused
    // route still gives the click below.
    Go("equipment_open_" + std::to_string(eq_type_));  // a kind without a screen of its own: only the click
    EffectManager_Click::Click();
}

// ---------------------------------------------------------------- routes

#define LOBBY_ROUTE_DEF(handler) \
    void GameScript_UI_Lobby::handler() { Go(#handler); }
// The handler's own name, turned into a string, is the route's name. Renaming one without the
// other leaves Go with no route, and the button does nothing.
LOBBY_ROUTE_SHORTCUTS(LOBBY_ROUTE_DEF)
#undef LOBBY_ROUTE_DEF
#define LOBBY_ROUTE_DEF(handler) \
    void GameScript_UI_Lobby::handler(int numb_) { Go(#handler, numb_); }
LOBBY_ROUTE_SHORTCUTS_INT(LOBBY_ROUTE_DEF)
#undef LOBBY_ROUTE_DEF

int32_t* GameScript_UI_Lobby::Tab(std::string_view state_name) {
    // The pointer leads to the live field, so a write through it changes the screen state
    // directly. State_UI comes first, then the controller's groups, then the mounted panels; the
    // first match wins.
    if (state_name == "State_UI") return &State_UI;
    for (const Lobby_Tab_Group& g : Tab_Groups)
        if (state_name == g.state_name) return g.state;
    for (Lobby_Panel* p : Lobby_Panel::Mounted())
        if (int32_t* t = p->Tab(state_name)) return t;
    return nullptr;
}

// Runs a named route. The three refusals come before any change, so false means the state was not
// touched; after them the fields are set first and drawn once at the end.
bool GameScript_UI_Lobby::Go(std::string_view name, int value) {
    const Lobby_Route* route = Lobby_Routes::Shipped().Find(name);
    if (!route) return false;
    if (route->gated && !Gate_Open()) return false;
    if (route->not_in_boss_fight && IsBossBattle) return false;
    // Done before the panel and tab fields change, so the refresh runs ahead of the redraw that
    // shows its result.
    if (route->refresh == "Potion_Shop") Run_Refresh(Refresh::Potion_Shop);
    // A negative panel or overlay means the route leaves that field as it is; 0 is a real value
    // and is written.
    if (route->panel >= 0) State_UI = route->panel;
    if (route->overlay >= 0) State_UI_LOBBY = route->overlay;
    // With plus_value the caller's number is added to the route's: value 2 and t.value 1 store 3.
    // Without it 1 is stored whatever was passed. A tab that cannot be found is logged and
    // skipped, and the rest of the route still applies.
    for (const Lobby_Route::Tab& t : route->tabs) {
        int32_t* state = Tab(t.state);
        if (!state) {
            eh::log::error("lobby route " + route->name + ": no panel holds the tab state " + t.state);
            continue;
        }
        *state = t.plus_value ? value + t.value : t.value;
    }
    // Both branches redraw; the route's click flag decides only about the sound.
    if (route->click) Redraw_Click();
    else SetUI();
    return true;
}

// ---------------------------------------------------------------- new-item marks

void GameScript_UI_Lobby::Check_Btn_Redon_Equipments(int btn_numb_) {
    switch (btn_numb_) {
        case state_ui::Equipment: Clear_New_Mark(State_Inven_2_Equipment); break;
        default: break;  // no kind: entry 0, which no badge reads
    }
    // Panels that registered under this button's number get their callback after the marks; the
    // callback is optional, hence the test before the call.
    for (Lobby_Panel* p : Lobby_Panel::Mounted())
        if (p->Panel == btn_numb_ && p->On_Opened) p->On_Opened();
}

// ---------------------------------------------------------------- messages

const eh::MessageTable* GameScript_UI_Lobby::Tab_Messages() {
    using L = GameScript_UI_Lobby;
    // Built once, on the first call, and kept for the life of the program, so the pointer returned
    // below stays valid.
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<L>();
#define LOBBY_TAB_SETTER_MSG(handler, field, gated) b.on(#handler, &L::handler);
        // The same lists that define the handlers register them here, so an entry added to a list
        // gets its message too. Handlers written out by hand need their own line in the chain
        // below.
        LOBBY_TAB_SETTERS(LOBBY_TAB_SETTER_MSG)
#undef LOBBY_TAB_SETTER_MSG
#define LOBBY_PAGE_ARROW_MSG(right, left, field, gated) \
    b.on(#right, &L::right);                           \
    b.on(#left, &L::left);
        LOBBY_PAGE_ARROWS(LOBBY_PAGE_ARROW_MSG)
#undef LOBBY_PAGE_ARROW_MSG
#define LOBBY_ROUTE_MSG(handler) b.on(#handler, &L::handler);
        LOBBY_ROUTE_SHORTCUTS(LOBBY_ROUTE_MSG)
        LOBBY_ROUTE_SHORTCUTS_INT(LOBBY_ROUTE_MSG)
#undef LOBBY_ROUTE_MSG
        b.on("SelectTop_Right", &L::SelectTop_Right)
            .on("toinfor_detail", &L::toinfor_detail)
            .on("tox_infor_detail", &L::tox_infor_detail)
            .on("totap_0_1_0_skill", &L::totap_0_1_0_skill)
            .on("totap_0_2_0_potion", &L::totap_0_2_0_potion)
            .on("totap_0_2_0_close", &L::totap_0_2_0_close)
            .on("totap_inven_2_go", &L::totap_inven_2_go)
            .on("totap_inven_2_close", &L::totap_inven_2_close)
            .on("totap_inven_2", &L::totap_inven_2)
            .on("totap_inven_eq_Open", &L::totap_inven_eq_Open);
        return eh::MessageTable(b);
    }();
    return &table;
}
