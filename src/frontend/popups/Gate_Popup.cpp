#include "frontend/popups/Gate_Popup.h"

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
    EffectManager_Click::Click();
    gate_.Release();
    // The popup's copy: the top object of the template, which this sits on.
    engine().destroy(&game_object());
    return true;
}
