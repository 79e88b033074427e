#include "frontend/popups/Gate_Popup.h"

#include <utility>

#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

void Gate_Popup::awake() {
    gate_ = State_Main::Gate_Hold::Take();
    on_awake();
}

bool Gate_Popup::Close() {
    if (closed_) return false;
    closed_ = true;
    if (timer_.running()) stop_routine(timer_);
    gate_.Release();
    // The popup's copy: the top object of the template, which this sits on. Two of these on
    // one copy (a reward popup that also closes by itself) close it with one click.
    if (game_object().destroyed()) return true;
    EffectManager_Click::Click();
    engine().destroy(&game_object());
    return true;
}

void Gate_Popup::Start_Close_Timer(float seconds, std::function<void()> close, bool realtime) {
    if (timer_.running()) stop_routine(timer_);
    timer_ = start_routine(Close_Timer(seconds, std::move(close), realtime));
}

eh::Routine Gate_Popup::Close_Timer(float seconds, std::function<void()> close, bool realtime) {
    if (realtime) co_await eh::WaitRealtime{seconds};
    else co_await eh::WaitSeconds{seconds};
    timer_ = {};  // done waiting: the close it runs stops nothing
    if (!closed_) close();
}
