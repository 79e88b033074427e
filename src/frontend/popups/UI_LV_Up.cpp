/*
 * Shows the level it is sent and brings the timer, the back key and the "DesThis" message together
 * in `DesThis`, where `Close` lets only the first one through, so the unlock hook runs once. The
 * level must arrive before the close, because the hook is given `Numb_next`, which is 0 until
 * then.
 */
#include "frontend/popups/UI_LV_Up.h"

#include <string>

#include "data/services/unlock_levels.h"
#include "frontend/popups/popup_hooks.h"
#include "frontend/popups/popup_messages.h"
#include "frontend/screens/Screen.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"

void UI_LV_Up::Bind(Screen& screen, const eh::Settings& entry) {
    Label_Next_Lv = screen.widget<eh::Label>("Label_Next_Lv", "UI_LV_Up");
    OB_POTION_FULL = screen.object("OB_POTION_FULL", "UI_LV_Up");
    time_destory = entry.number("time_destory", 15, 0, 600);
}

void UI_LV_Up::GetNum_(int lv_ins_) {
    // A value of 9 shows level 10 and later opens what level 10 unlocks.
    Numb_next = lv_ins_ + 1;
    SetUI();
}

void UI_LV_Up::SetUI() {
    if (eh::Label* l = Label_Next_Lv.get()) l->set_text(std::to_string(Numb_next));
    if (eh::GameObject* o = OB_POTION_FULL.get()) o->set_active(Numb_next >= Unlock_Levels::Get().Levels().BTN_14_POTION);
}

void UI_LV_Up::start() { start_routine(Close_Later()); }

eh::Routine UI_LV_Up::Close_Later() {
    // This wait is not the base's close timer, so `Close` does not cancel it. It counts game time
    // and stands still with the clock.
    co_await eh::WaitSeconds{time_destory};
    DesThis();
}

// The back key is read after every update of the frame, so the screen behind, which refuses
// it while this stands, never takes the same press once the gate opens.
void UI_LV_Up::late_update() {
    if (eh::Input::get().back_pressed()) DesThis();
}

void UI_LV_Up::DesThis() {
    // The gate is already released when the hook runs, so what it opens is not blocked by this
    // popup's own hold.
    if (Close()) Check_New_Tap(Numb_next);
}

void UI_LV_Up::Check_New_Tap(int level) { Popup_Hooks::Get().Open_New_Lv(level); }

const eh::MessageTable* UI_LV_Up::messages() const {
    static const eh::MessageTable table = [] {
        auto t = eh::MessageTable::of<UI_LV_Up>();
        popup::On(t, popup_msg::GetNum_, &UI_LV_Up::GetNum_);
        t.on("DesThis", &UI_LV_Up::DesThis);
        return eh::MessageTable(t);
    }();
    return &table;
}
