/*
 * A press passes the gate test, then Video_End_Admob counts it and runs the grant; calling
 * Video_End_Admob directly skips that test.
 */
#include "online/rewards/FullAD_Ingame.h"

#include "data/data_manager.h"
#include "data/state_main.h"
#include "economy/quests/TrackingManager.h"
#include "platform/core/log.h"

void FullAD_Ingame::Show_Video_Ads_Admob(int type, int /*key*/) {
    // The buttons test the gate before they come here; a closed gate pays nothing whoever asks.
    if (State_Main* s = State_Main::instance.get(); s && !s->UI_ACTIVE) return;
    Video_End_Admob(type);
}

void FullAD_Ingame::Video_End_Admob(int type) {
    if (DataManager* owner = DataManager::Instance()) owner->gameData.Infor_ViewVideo += 1;
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_ADS_VIEW();
    // Runs after the count is raised, so a grant that saves the record includes this view.
    if (!Reward_Grants::Grant(type)) eh::log::info("rewards: reward " + std::to_string(type) + " has no grant here; the view is counted");
}

void FullAD_Ingame::TOPLUS_VIDEO_NUM() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    owner->gameData.Daily_Video_View += 1;
    owner->SaveData();
}
