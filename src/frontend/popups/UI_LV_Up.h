// The level-up popup: the new level, the note that the potions were refilled once potions
// are open, closed by its button, the back key or its timer ("time_destory" seconds, 15
// unless the template says); closing opens what the new level unlocks (`Popup_Hooks`).
// It holds the input gate from when it is made until it closes, its own hold only.
#pragma once
#include <cstdint>

#include "frontend/popups/Gate_Popup.h"
#include "platform/engine/ref.h"
#include "platform/settings/settings.h"

namespace eh {
class GameObject;
class Label;
}  // namespace eh
class Screen;

class UI_LV_Up : public Gate_Popup {
public:
    int32_t Numb_next = 0;
    float time_destory = 15;
    eh::Ref<eh::Label> Label_Next_Lv;
    eh::Ref<eh::GameObject> OB_POTION_FULL;

    // "GetNum_" with the new level - 1.
    void GetNum_(int lv_ins_);
    void SetUI();
    void DesThis();
    void Check_New_Tap(int level);

    void Bind(Screen& screen, const eh::Settings& entry);
    void start() override;
    void late_update() override;
    const eh::MessageTable* messages() const override;

private:
    eh::Routine Close_Later();
};
