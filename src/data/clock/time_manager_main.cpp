/*
 * Answers clock questions from the device's local time and stamps the record with it. The helpers
 * that give a moment, a month or an elapsed time return 0 when the year is before 2000, and the
 * two saving methods take that 0 as a reason to leave the record alone.
 */
#include "data/clock/time_manager_main.h"

#include "data/data_manager.h"
#include "platform/store/prefs.h"

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
// 9999-12-31 23:59:59.9999999, the last moment a tick count can name.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
bool before_2000(const eh::LocalTime& t) { return t.year < 2000; }
}  // namespace

void Time_Manager_Main::start() { eh::Prefs::SetInt("MONTH", Check_Now_Month()); }

eh::LocalTime Time_Manager_Main::GetNetworkTime_Offline() { return eh::Device::get().local_now(); }

int64_t Time_Manager_Main::Check_Now_Time() {
    if (before_2000(GetNetworkTime_Offline())) return 0;
    return eh::Device::get().local_ticks();
}

int Time_Manager_Main::Check_Now_Month() {
    eh::LocalTime now = GetNetworkTime_Offline();
    return before_2000(now) ? 0 : now.month;
}

double Time_Manager_Main::Check_Change_Time(int64_t last) {
    if (before_2000(GetNetworkTime_Offline()) || last < 0 || last > kMaxTicks) return 0;
    // The result is negative when `last` lies ahead of the clock, as after the clock was set back.
    return static_cast<double>(eh::Device::get().local_ticks() - last) / kTicksPerSecond;
}

double Time_Manager_Main::Check_Day_End() {
    eh::LocalTime now = GetNetworkTime_Offline();
    eh::LocalTime end = now;
    end.hour = 23;
    end.minute = 59;
    end.second = 59;
    end.millisecond = 0;
    return static_cast<double>(eh::ticks_from_local(end) - eh::ticks_from_local(now)) / kTicksPerSecond;
}

void Time_Manager_Main::Save_Time_Data_NoSave() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    const int64_t now = Check_Now_Time();
    // The stored check time never moves backwards here: a clock set back leaves both stamps as
    // they were until it catches up.
    if (now == 0 || now < owner->gameData.Saved_Time_Clock_Check) return;
    owner->gameData.Saved_Time_Clock_Check = now;
    owner->gameData.Saved_Time_Offline = now;
}

void Time_Manager_Main::Save_Time_Data() {
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    const int64_t now = Check_Now_Time();
    // The same test as in the call below is made first, so a refused stamp does not cause a save
    // either.
    if (now == 0 || now < owner->gameData.Saved_Time_Clock_Check) return;
    Save_Time_Data_NoSave();
    owner->SaveData();
}
