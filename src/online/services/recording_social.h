// Recording stand-ins of the game services and the analytics: every call is kept, in order,
// and written to the log, so a run or a test sees exactly what would have been sent.
// Sign-in answers as `signed_in` says; reports and unlocks are kept only while signed in, as
// the real services drop them otherwise.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "online/social/Analy_Events.h"
#include "online/social/SocialManager.h"

class Recording_Social : public SocialManager {
public:
    bool signed_in = false;
    int logins = 0, leaderboard_screens = 0, achievement_screens = 0;

    bool IsLogined() override { return signed_in; }
    void Login_Go() override;
    void RankEnd(int slot, int64_t score) override;
    void AchieveEnd(int slot) override;
    void Show_Leaderboard() override;
    void Show_Achievement() override;

    // Every score reported, as (slot, score), in order.
    const std::vector<std::pair<int, int64_t>>& Reports() const { return reports_; }
    // The best score of a slot; 0 when none was reported.
    int64_t Best(int slot) const;
    // Every achievement slot unlocked, in order.
    const std::vector<int>& Achieved() const { return achieved_; }

private:
    std::vector<std::pair<int, int64_t>> reports_;
    std::map<int, int64_t> best_;
    std::vector<int> achieved_;
};

class Recording_Analytics : public Analy_Events {
public:
    void Send_Event(const Analytics_Event& event) override;
    const std::vector<Analytics_Event>& Sent() const { return sent_; }
    // The events as "NAME" or "NAME:VALUE".
    std::vector<std::string> Names() const;

private:
    std::vector<Analytics_Event> sent_;
};
