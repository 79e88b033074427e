#include "frontend/sleep/sleep_widgets.h"

#include "data/services/reward_ads.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "platform/core/log.h"
#include "platform/engine/object.h"

void Deactive_SleepMode::SetSleepMode() {
    if (eh::GameObject* o = OB_SLEEPMODE.get()) o->set_active(!SleepMode_Manager::ON_SleepMode);
}

// The presenter never waits for the display's refresh: vertical sync is off in every case.
void FPS60::start() {}

void ReQuest_Datas_Main::start() { Backup_Video::Get().LoadAd(); }
