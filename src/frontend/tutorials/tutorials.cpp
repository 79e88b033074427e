/*
 * Runs the tutorial popups from their settings to the action that follows them. Bind fills the
 * fields that start reads, so it has to come first; start then sets the closing timer where the
 * popup has one. Button messages, the timer and the paged popup's back key all lead to DesThis,
 * which closes the popup and then calls a hook: the feature's screen in the lobby, the dungeon run
 * in battle.
 */
#include "frontend/tutorials/tutorials.h"

#include "frontend/popups/popup_hooks.h"
#include "frontend/popups/popup_templates.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/widgets/part_setters.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"

namespace {
using part::Show;
}  // namespace

// ---------------------------------------------------------------- paged

void UI_Tutorial::Bind(Screen& screen, const eh::Settings& entry) {
    constexpr const char* who = "UI_Tutorial";
    Tuto_Index = entry.whole("Tuto_Index", 0, 0, 25);
    time_destory = entry.number("time_destory", 30, 0, 600);
    stops_fight = entry.flag("stops_fight", true);
    // Emptied first, so binding again replaces the pages instead of adding to them.
    UI_TUTO.clear();
    for (eh::GameObject* page : screen.list("UI_TUTO", who)) UI_TUTO.emplace_back(page);
    BTN_NEXT = screen.object("BTN_NEXT", who);
    BTN_END = screen.object("BTN_END", who);
}

void UI_Tutorial::start() {
    SetUI();
    // The pause is kept in a member because DesThis has to release it later. The same flag goes to
    // the close timer, which has to run on while the fight stands still.
    if (stops_fight) pause_ = Field_Pause::Take();
    Start_Close_Timer(time_destory, [this] { DesThis(); }, stops_fight);
}

void UI_Tutorial::SetUI() {
    max_numb = static_cast<int>(UI_TUTO.size());
    for (size_t i = 0; i < UI_TUTO.size(); ++i) Show(UI_TUTO[i], static_cast<int>(i) == now_numb);
    // With three pages, 0 and 1 show Next and page 2 shows End. An empty list gives max_numb 0,
    // and 0 >= -1 still shows End, so the popup keeps a way out.
    const bool last = now_numb >= max_numb - 1;
    Show(BTN_NEXT, !last);
    Show(BTN_END, last);
}

void UI_Tutorial::tonext() {
    // Stops at the last page, so an extra message cannot move past the list and leave no page
    // showing.
    if (now_numb < max_numb - 1) ++now_numb;
    SetUI();
    EffectManager_Click::Click();
}

// After every update of the frame, so the lobby behind (which refuses the key while this
// stands) never takes the same press.
void UI_Tutorial::late_update() {
    if (eh::Input::get().back_pressed()) DesThis();
}

void UI_Tutorial::DesThis() {
    // Several paths can ask for the end; only a call for which Close() returns true releases the
    // pause and opens the feature.
    if (!Close()) return;
    pause_.Release();  // the fight goes on before the feature's screen opens
    Tutorial_End();
}

void UI_Tutorial::Tutorial_End() { Popup_Hooks::Get().ViewTutorial_Set(Tuto_Index); }

const eh::MessageTable* UI_Tutorial::messages() const {
    // Built at the first call and shared by all instances. The strings are the names a sender must
    // use, so renaming a method here does not rename its message.
    static const eh::MessageTable table = eh::MessageTable::of<UI_Tutorial>()
                                              .on("tonext", &UI_Tutorial::tonext)
                                              .on("DesThis", &UI_Tutorial::DesThis);
    return &table;
}

// ---------------------------------------------------------------- single

void UI_Tuto_Popup::Bind(Screen&, const eh::Settings& entry) {
    Type_This = entry.whole("Type_This", 0, 0, 25);
    time_destory = entry.number("time_destory", 20, 0, 600);
}

void UI_Tuto_Popup::start() {
    // Unlike the paged tutorial, this one takes no pause and passes no pause flag to the timer.
    Start_Close_Timer(time_destory, [this] { DesThis(); });
}

void UI_Tuto_Popup::DesThis() {
    if (Close()) Popup_Hooks::Get().ViewTutorial_Set(Type_This);
}

const eh::MessageTable* UI_Tuto_Popup::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<UI_Tuto_Popup>().on("DesThis", &UI_Tuto_Popup::DesThis);
    return &table;
}

// ---------------------------------------------------------------- battle

void UI_Tuto_InGame::Bind(Screen&, const eh::Settings&) {}

void UI_Tuto_InGame::DesThis() {
    // The run starts only after a successful Close().
    if (Close()) Popup_Hooks::Get().Start_Dungeon();
}

const eh::MessageTable* UI_Tuto_InGame::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<UI_Tuto_InGame>().on("DesThis", &UI_Tuto_InGame::DesThis);
    return &table;
}

void Register_Tutorial_Receivers() {
    popups::Register_Popup_Receiver<UI_Tutorial>("UI_Tutorial");
    popups::Register_Popup_Receiver<UI_Tuto_Popup>("UI_Tuto_Popup");
    popups::Register_Popup_Receiver<UI_Tuto_InGame>("UI_Tuto_InGame");
}
