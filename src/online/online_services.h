// Every online service slot of a run, installed together by one object and put back
// together when it goes: the stage sheet download, the game services (`SocialManager`), the
// analytics (`Analy_Events`), the cloud copy (`CloudSaveServices`) and the reward dispatch
// (`Reward_Ads`). The executable makes one for the whole run; a test makes one where it wants
// the game's own wiring.
//
// A new online service is one more member here: its implementation and the `Installed` guard
// that puts it in its slot (see docs/architecture.md, "Adding an online service").
#pragma once
#include <memory>

#include "online/rewards/FullAD_Ingame.h"
#include "online/services/recording_social.h"
#include "online/web_sheet_download.h"

class Online_Services {
public:
    Online_Services();
    ~Online_Services();
    Online_Services(const Online_Services&) = delete;
    Online_Services& operator=(const Online_Services&) = delete;

    Recording_Social& Social() { return social_; }
    Recording_Analytics& Analytics() { return analytics_; }
    FullAD_Ingame& Rewards() { return rewards_; }

private:
    // The implementations first, so they outlive the guards that restore the slots.
    WebSheetDownload sheet_download_;
    Recording_Social social_;
    Recording_Analytics analytics_;
    FullAD_Ingame rewards_;

    Installed<StageSheetDownload> sheet_slot_{&sheet_download_};
    Installed<SocialManager> social_slot_{&social_};
    Installed<Analy_Events> analytics_slot_{&analytics_};
    Installed<Reward_Ads> rewards_slot_{&rewards_};
};
