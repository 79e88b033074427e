// The backup rewarded-video service that the lobby asks to preload when it starts
// (`ReQuest_Datas_Main`). No advertisement is ever shown, so there is nothing to prepare:
// `LoadAd` notes the call and changes no game state.
#pragma once
#include "data/services/reward_ads.h"

class Video_Ads_Backup : public Backup_Video {
public:
    void LoadAd() override;
    int Loads() const { return loads_; }

private:
    int loads_ = 0;
};
