// The upgrade-result popup of a weapon: it runs its stages by itself when enabled (0, then
// 1 after 0.5 s, 2 after 2 s more, 3 after 1 s more) and waits for its button; the button
// writes the result labels and runs stages 4 and 5; the close button ends it. The plus
// labels read "+" and the plus value before and after ("+" and one more after a success).
//
// Whoever opens it decides whether the input gate closes meanwhile: it hands the popup its
// hold (`Hold_Gate`), which the close button releases with the popup.
#pragma once
#include <array>
#include <vector>

#include "data/state_main.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

class UIEF_Upgrade_Wp : public eh::Component {
public:
    eh::Ref<eh::Sprite> Sprite_Icon_WP;
    std::array<eh::Ref<eh::Sprite>, 2> Sprite_Frame;
    eh::Ref<eh::Label> Label_Plus, Label_Plus_Next, Label_Plus_SUCCESS, Label_Plus_Next_SUCCESS;
    std::vector<eh::Ref<eh::GameObject>> OB_SUCCESS, OB_FAIL, UI_STATE_OB;  // the last by stage 0-5
    int State_This = 0;
    float WaitTime_Start = 0.5f, WaitTime = 2, WaitTime_2 = 1, WaitTime_3 = 1;
    int PLUS_NOW = 0, PLUS_PLUS = 0;

    void on_enable() override;

    void toplus(int plus);
    void tosuccess(bool success_bool);
    void toweapon(int index);
    void tocheck_btn();
    void toend();
    void SETUI();
    // The gate hold the opener took for the popup's time.
    void Hold_Gate(State_Main::Gate_Hold hold) { gate_ = std::move(hold); }

private:
    eh::Routine Opening();
    eh::Routine Closing();
    State_Main::Gate_Hold gate_;
};
