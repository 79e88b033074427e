/*
 * Null-tolerant access to the live data and to a row's widgets, so callers can pass on whatever a
 * lookup gave them. A Tabs group takes its objects once in Bind, and Apply then draws it from its
 * state alone.
 */
#include "character/build_view.h"

#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "frontend/buttons/message_buttons.h"
#include "frontend/screens/Screen.h"

namespace build_view {

const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }

// Points into the manager's own record, so writes through it change the live data. The panels
// fetch it again for each use and do not store it.
GameData* Record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}

Int_Message_Button* Int_Button(eh::GameObject* o) { return o ? o->get_component<Int_Message_Button>() : nullptr; }

void Set_Num(eh::GameObject* button, int n) {
    if (Int_Message_Button* b = Int_Button(button)) b->SetNum(n);
}

void Tabs::Bind(Screen& screen, const char* state_name, const char* who) {
    Screen::TabGroupObjects g = screen.tab_group(state_name, who);
    pages.assign(g.pages.begin(), g.pages.end());
    marks.assign(g.marks.begin(), g.marks.end());
    labels.assign(g.labels.begin(), g.labels.end());
}

void Tabs::Apply() const {
    // The three lists are walked separately because each has its own length.
    for (size_t i = 0; i < pages.size(); ++i) Show(pages[i], static_cast<int32_t>(i) == state);
    for (size_t i = 0; i < marks.size(); ++i) Show(marks[i], static_cast<int32_t>(i) == state);
    for (size_t i = 0; i < labels.size(); ++i) Tint(labels[i], static_cast<int32_t>(i) == state ? kYellow : kGrey);
}

}  // namespace build_view

#include "frontend/widgets/ui_widgets.h"

namespace build_view {

UI_MOVE* Pulse_On(eh::GameObject* o) {
    if (!o) return nullptr;
    UI_MOVE* pulse = o->get_component<UI_MOVE>();
    // Reuses a pulse that is already there, so repeated calls do not stack components.
    if (!pulse) pulse = o->add_component<UI_MOVE>();
    pulse->Bool_OnEnable = false;
    if (pulse->Animation_Move.empty()) pulse->Animation_Move = "pulse_once";
    return pulse;
}

}  // namespace build_view
