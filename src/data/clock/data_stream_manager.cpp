#include "data/clock/data_stream_manager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>

#include "data/clock/save_time_key.h"
#include "data/data_manager.h"
#include "data/services/lobby_hooks.h"
#include "data/state_main.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"

namespace {
GameData* record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}
}  // namespace

void DataStreamManager::on_awake() {
    if (State_Main* flags = State_Main::instance.get()) flags->ON_DataStreamManager = true;
}


void DataStreamManager::start() {
    GetBuffData();
    const int month = eh::Prefs::GetInt("MONTH");
    if (GameData* d = record(); d && month != 0 && month != d->Season) d->Season = month;
}

void DataStreamManager::update() { StreamTime(); }

void DataStreamManager::on_application_pause(bool paused) {
    if (paused) Save_Time_BR_Added();
    else GetTimeDiff();
}

void DataStreamManager::GetBuffData() {
    if (GameData* d = record()) {
        for (int i = 0; i < kSlots; ++i) {
            float left = static_cast<size_t>(i) < d->LastTime_Buff.size() ? d->LastTime_Buff[static_cast<size_t>(i)] : 0;
            TimeBuff[i] = left;
            if (left > 0) BuffBool[i] = true;
            // A stopped countdown has nothing left; a negative remainder would never end.
            if (!BuffBool[i] && TimeBuff[i] < 0) TimeBuff[i] = 0;
        }
    }
    GetTimeDiff();
}

void DataStreamManager::Reset_Start_Data() { GetBuffData(); }

void DataStreamManager::GetTimeDiff() {
    if (save_time::IsEmpty()) return;
    // The stamp stays until the save that carries the shortened countdowns replaces it: a run
    // that dies first leaves the record and the stamp as they were, so the next start takes
    // the whole time away off again. Meanwhile a stamp already taken off takes nothing more.
    const std::string stamp = eh::Prefs::GetString(save_time::kKey);
    if (stamp == taken_stamp_) return;
    std::optional<int64_t> saved = save_time::Read();
    if (!saved) {
        eh::log::warn("countdowns: the last save time cannot be read; no time away is taken off");
        save_time::Clear();
        return;
    }
    Time_Diffence = TimeSpan(eh::Device::get().local_ticks() - *saved);
    // Whole seconds, the fraction cut toward zero; beyond an int it is clamped.
    const int64_t seconds = Time_Diffence.count() / 10'000'000;
    const int64_t clamped = std::clamp<int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    Added_Time(static_cast<int>(clamped));
    taken_stamp_ = stamp;
}

void DataStreamManager::Added_Time(int seconds) {
    for (int i = 0; i < kSlots; ++i)
        if (BuffBool[i]) TimeBuff[i] -= static_cast<float>(seconds);
}

void DataStreamManager::Save_Time_Data_No_Save() {
    GameData* d = record();
    if (!d) return;
    if (d->LastTime_Buff.size() < static_cast<size_t>(kSlots)) d->LastTime_Buff.resize(kSlots);
    for (int i = 0; i < kSlots; ++i) d->LastTime_Buff[static_cast<size_t>(i)] = TimeBuff[i];
}

void DataStreamManager::Save_Time_Data() {
    Save_Time_Data_No_Save();
    if (DataManager* owner = DataManager::Instance()) owner->SaveData();
}

void DataStreamManager::Save_Time_BR_Added() {
    save_time::StampNow();
    taken_stamp_.clear();  // a new stamp: the time from it on is still to be taken off
}

void DataStreamManager::StreamTime() {
    const float dt = eh::Time::delta();
    for (int i = 0; i < kSlots; ++i) {
        if (!BuffBool[i]) continue;
        if (TimeBuff[i] > 0) {
            TimeBuff[i] -= dt;
            continue;
        }
        TimeBuff[i] = 0;
        BuffBool[i] = false;
        Save_Time_Data_No_Save();
        if (engine().active_scene() == "GAME_Lobby" && LobbyHooks::Installed()) {
            LobbyHooks::Get().SaveData_Lobby();
            LobbyHooks::Get().SetUI_Daily();
        } else {
            // Outside the lobby, or before the lobby is there to save its wallet.
            Save_Time_Data();
        }
    }
}
