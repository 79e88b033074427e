// The dimmer of the free reward buttons: `All_Deactive_Video_Ads` draws every one of them at
// alpha 0.3, `All_Active_Video_Ads` at 1. The lobby places it over the draw tab's free draw
// buttons and has it follow the input gate (`Follow_Gate`): while the gate is closed (a popup
// or a cloud operation stands) a press pays nothing, and the buttons show it.
#pragma once
#include <vector>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

namespace eh {
class Sprite;
}

class Ads_On_InGame : public SceneSingleton<Ads_On_InGame> {
public:
    static constexpr float kDimmed = 0.3f;

    std::vector<eh::Ref<eh::Sprite>> Sprite_Alpha_Video_On;
    bool Follow_Gate = true;

    void All_Deactive_Video_Ads();
    void All_Active_Video_Ads();
    void update() override;

private:
    void Set_Alpha(float alpha);
    int shown_ = -1;  // the gate state last drawn: -1 none yet
};
