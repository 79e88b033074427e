// The interface sounds: every button handler plays its click, upgrade, equip, purchase,
// success or failure sound here. Each plays clip `AN` of its list once over whatever is
// playing, unless the option "effectoff" is set (read at every call, so a change in the
// options counts from the next sound). A clip number outside its list plays nothing.
#pragma once
#include <string>
#include <vector>

#include "data/scene_singleton.h"

class EffectManager_Click : public SceneSingleton<EffectManager_Click> {
public:
    // The clips of each list by name (assets/audio/NAME.wav or .ogg, else a placeholder blip).
    std::vector<std::string> SFX_Button_Click{"ui_click"};
    std::vector<std::string> SFX_Button_Upgrade{"ui_upgrade"};
    std::vector<std::string> SFX_Button_Equip{"ui_equip"};
    std::vector<std::string> SFX_Button_Buy{"ui_buy"};
    std::vector<std::string> SFX_Button_Sell{"ui_sell"};
    std::vector<std::string> AudioSound_Success{"ui_success"};
    std::vector<std::string> AudioSound_Fail{"ui_fail"};

    void AudioPlay_Click(int AN) const { Play(SFX_Button_Click, AN); }
    void AudioPlay_Upgrade(int AN) const { Play(SFX_Button_Upgrade, AN); }
    void AudioPlay_Equip(int AN) const { Play(SFX_Button_Equip, AN); }
    void AudioPlay_Buy(int AN) const { Play(SFX_Button_Buy, AN); }
    void AudioPlay_Sell(int AN) const { Play(SFX_Button_Sell, AN); }
    void AudioPlay_Success(int AN) const { Play(AudioSound_Success, AN); }
    void AudioPlay_Fail(int AN) const { Play(AudioSound_Fail, AN); }

    // ++++ added by this project beside the named operations
    // The click of the live player, if the scene has one.
    static void Click();

private:
    static void Play(const std::vector<std::string>& clips, int AN);
};
