// The twenty countdowns (free reward cool-downs) that keep running while the app is closed.
//
// Their seconds left travel in the record (`LastTime_Buff`); "TIME_SAVE" holds the moment of
// the last save or pause, and the time spent away is taken off the running countdowns once
// at start and once on resume. A countdown ends on the first frame after it reached 0 and
// each ending saves the record once.
#pragma once
#include <array>
#include <chrono>
#include <cstdint>
#include <string>

#include "data/game_types.h"
#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class DataStreamManager : public SceneSingleton<DataStreamManager> {
public:
    static constexpr int kSlots = buff_slot::kCount;  // by `BuffSlot`
    using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    std::array<float, kSlots> TimeBuff{};
    std::array<bool, kSlots> BuffBool{};
    TimeSpan Time_Diffence{};  // the last time away computed

    void on_awake() override;
    void start() override;
    void update() override;
    void on_application_pause(bool paused) override;

    // Loads the countdowns from the record and takes off the time away.
    void GetBuffData();
    void Reset_Start_Data();
    // Takes off the time since "TIME_SAVE", once per stamp: the stamp stays until the next
    // save replaces it with the shortened countdowns; an unreadable stamp takes nothing and
    // is cleared.
    void GetTimeDiff();
    // Subtracts seconds from every running countdown.
    void Added_Time(int seconds);
    void Save_Time_Data_No_Save();
    void Save_Time_Data();
    // "TIME_SAVE" = now.
    void Save_Time_BR_Added();
    // One frame of every countdown, slots in order.
    void StreamTime();

private:
    std::string taken_stamp_;  // the "TIME_SAVE" text whose time away is already taken off
};
