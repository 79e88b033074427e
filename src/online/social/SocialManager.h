// The game services as every feature calls them: whether the player counts as signed in,
// sign-in, leaderboard scores, achievements and the service's own screens. A service slot
// (`SocialManager::Get()`): the online bundle installs the game's one (`Game_Social`, over
// the platform's game services), tests a recording stand-in (`Recording_Social`). The empty
// slot is signed out: reports are dropped and nothing starts.
//
// Reports are sent and forgotten: nothing here answers a failure to the caller.
#pragma once
#include <cstdint>
#include <string>

#include "data/game_types.h"
#include "data/services/service.h"

class SocialManager : public Service<SocialManager> {
public:
    static constexpr const char* kServiceName = "game services";

    // The player counts as signed in.
    virtual bool IsLogined() {
        Skipped("IsLogined");
        return false;
    }
    // The gate of the features that need an account (check-in claim, mine collection, crafting).
    virtual bool IsLgoined_Activity() { return IsLogined(); }
    // Starts sign-in (nothing when signed in already).
    virtual void Login_Go() { Skipped("Login_Go"); }
    // The score of the leaderboard at `slot` (`LeaderboardSlot`), while signed in.
    virtual void RankEnd(int /*slot*/, int64_t /*score*/) { Skipped("RankEnd"); }
    // Unlocks the achievement at `slot` (`AchievementSlot`), while signed in.
    virtual void AchieveEnd(int /*slot*/) { Skipped("AchieveEnd"); }
    // The service's screen of every leaderboard; signed out, sign-in instead.
    virtual void Show_Leaderboard() { Skipped("Show_Leaderboard"); }
    // The same: `n` is not looked at.
    void Show_Leaderboard_Select(int /*n*/) { Show_Leaderboard(); }
    // The service's achievements screen; signed out, sign-in instead.
    virtual void Show_Achievement() { Skipped("Show_Achievement"); }
    // The player's name at the service; "" signed out.
    virtual std::string CheckGPC_Name() { return {}; }
    // The player's own rank once known (nothing asks the service for it).
    virtual bool Bool_Get_Score_Rank() const { return false; }
    // " (Rank N" + text 43 + ")", appended to the power label while the rank is known.
    virtual std::string Get_String_Rank_Score() { return {}; }
    // Only asks whether the player is signed in: the rank is never requested.
    void Get_Score_Player_by_Server() { IsLogined(); }
    // A rank above 0 becomes the player's own rank; 0 or less changes nothing.
    virtual void Get_OnLocalUserScoreLoaded(int /*rank*/) {}

    // The whole number reported for a combat power: the fraction cut off, and a power past
    // the 32-bit range (or not a number) capped, never wrapped.
    static int64_t Power_Score(double power);
};
