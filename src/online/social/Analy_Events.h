// The analytics events the game sends: each operation builds its event (a name and at most
// one named 32-bit value) and hands it to the installed sink at once, without waiting. A
// service slot (`Analy_Events::Get()`): the online bundle installs the game's one, tests a
// recording stand-in. The empty slot drops every event. A failed send changes nothing.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/services/service.h"

struct Analytics_Event {
    std::string name;
    std::optional<std::pair<std::string, int32_t>> parameter;
    bool operator==(const Analytics_Event&) const = default;
};

class Analy_Events : public Service<Analy_Events> {
public:
    static constexpr const char* kServiceName = "analytics";

    // "LvUp" with "Level": every level the hero reaches.
    void Level_Up_Event(int lv) { Send("LvUp", "Level", lv); }
    void Stage_Clear(int n) { Send("StageClear", "M0_", n); }
    void BR_Clear(int n) { Send("BRClear", "M1_", n); }
    void Tower_Clear(int n) { Send("TowerClear", "M2_", n); }
    void Laby_Clear(int n) { Send("LabyClear", "M3_", n); }
    void Ads_View_Start_INGAME() { Send("REWARD_ADS_START_INGAME"); }
    void Ads_View_End_INGAME() { Send("REWARD_ADS_END_INGAME"); }
    void Ads_View_Start() { Send("REWARD_ADS_START"); }
    void Ads_View_End() { Send("REWARD_ADS_END"); }
    void Ads_View_FULLADS() { Send("FULL_ADS_VIEW"); }

    // Hands one event to the analytics service.
    virtual void Send_Event(const Analytics_Event& /*event*/) { Skipped("Send_Event"); }

private:
    void Send(std::string name) { Send_Event({std::move(name), std::nullopt}); }
    void Send(std::string name, std::string parameter, int32_t value) {
        Send_Event({std::move(name), std::make_pair(std::move(parameter), value)});
    }
};
