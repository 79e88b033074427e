// The device-clock helpers of the check-in and the offline mine. A clock that reads a year
// before 2000 counts as no time.
#pragma once
#include <cstdint>

#include "data/scene_singleton.h"
#include "platform/device/device.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Time_Manager_Main : public SceneSingleton<Time_Manager_Main> {
public:
    // Writes "MONTH".
    void start() override;

    static eh::LocalTime GetNetworkTime_Offline();
    // Ticks (100 ns since year 1) of now; 0 before 2000.
    static int64_t Check_Now_Time();
    // Month 1..12 of now; 0 before 2000.
    static int Check_Now_Month();
    // Seconds from the moment `last` (a tick count) to now; 0 before 2000 or for a count
    // that names no moment.
    static double Check_Change_Time(int64_t last);
    // Seconds from now until 23:59:59 today.
    static double Check_Day_End();
    // Stamps the record's clock check and offline-mine start with now (when now is not 0 and
    // not earlier than the last check), then saves.
    static void Save_Time_Data();
    static void Save_Time_Data_NoSave();
};
