// The game's analytics, as the online bundle installs them in the `Analy_Events` slot: each
// event goes to the platform's analytics sink at once. The device's id is never part of one.
#pragma once
#include "online/social/Analy_Events.h"
#include "platform/services/analytics.h"

class Game_Analytics : public Analy_Events {
public:
    explicit Game_Analytics(eh::AnalyticsSink& sink) : sink_(sink) {}
    void Send_Event(const Analytics_Event& event) override;

private:
    eh::AnalyticsSink& sink_;
};
