/*
 * The gate is polled every frame, but the sprites are repainted only when it differs from shown_,
 * whose starting -1 forces the first paint.
 */
#include "online/rewards/Ads_On_InGame.h"

#include "data/state_main.h"
#include "platform/ui/sprite.h"

void Ads_On_InGame::All_Deactive_Video_Ads() { Set_Alpha(kDimmed); }
void Ads_On_InGame::All_Active_Video_Ads() { Set_Alpha(1.0f); }

void Ads_On_InGame::Set_Alpha(float alpha) {
    for (eh::Ref<eh::Sprite>& s : Sprite_Alpha_Video_On)
        if (eh::Sprite* sprite = s.get()) sprite->set_alpha(alpha);
}

void Ads_On_InGame::update() {
    if (!Follow_Gate) return;
    State_Main* state = State_Main::instance.get();
    // Without a State_Main the gate counts as open.
    const int open = !state || state->UI_ACTIVE ? 1 : 0;
    if (open == shown_) return;
    shown_ = open;
    if (open) All_Active_Video_Ads();
    else All_Deactive_Video_Ads();
}
