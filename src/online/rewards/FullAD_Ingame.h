// The reward dispatch of the free reward buttons. No advertisement is shown anywhere: a press
// pays at once. `Video_End_Admob` counts the view in the record (`Infor_ViewVideo`), tells the
// quest counters (`TrackingManager::TRK_ADS_VIEW`) and runs the grant that the button's owner
// registered for the type (`Reward_Grants`, data/services/reward_ads.h). A type nobody
// registered, type 5 (the lobby video panel) among them, pays only the count. Nothing here
// saves: each grant saves through the lobby, and a count alone goes with the next save.
//
// The online bundle installs one in the `Reward_Ads` slot for the run; the buttons reach it
// there. The other entry points of the reward flow change nothing.
#pragma once
#include "data/services/reward_ads.h"

class FullAD_Ingame : public Reward_Ads {
public:
    static inline FullAD_Ingame* instance = nullptr;
    FullAD_Ingame() { instance = this; }
    ~FullAD_Ingame() override {
        if (instance == this) instance = nullptr;
    }

    // Pays the reward of `type` at once (the gate closed: nothing).
    void Show_Video_Ads_Admob(int type, int key) override;
    // The payout: the count, the quest counter, the owner's grant.
    void Video_End_Admob(int type);
    // `Daily_Video_View` + 1 and the record saved; nothing in the game calls it.
    void TOPLUS_VIDEO_NUM();
    // The ad-service entry points: nothing to prepare, show or count.
    void Request_Ads_On() {}
    void Request_FullAd() {}
    void ShowAds_Full() {}
    void Video_Cancel() { Request_Ads_On(); }
    void Receive_Reward_Success(int) {}
    void Receive_Reward_Fail(int) {}
};
