// The game's own game services, as the online bundle installs them in the `SocialManager`
// slot: the player counts as signed in when the platform says so; slots map to the shipped
// board and achievement ids; the service's screens and the account gate start sign-in when
// the player is signed out.
//
// `Test_Mode` (everyone counts as signed in) and `Bool_Login_Activity` (the account gate
// always passes) exist only in a developer build: a release build has no way past the
// sign-in gates but signing in.
#pragma once
#include <string>
#include <vector>

#include "online/social/GPC_SaveLoad.h"
#include "online/social/SocialManager.h"

class Game_Social : public SocialManager {
public:
#if EH_DEV_TOOLS
    bool Test_Mode = false;
    bool Bool_Login_Activity = false;
#else
    static constexpr bool Test_Mode = false;
    static constexpr bool Bool_Login_Activity = false;
#endif
    std::vector<std::string> A_Rank;     // by `LeaderboardSlot`
    std::vector<std::string> A_Achieve;  // by `AchievementSlot`
    bool Bool_Get_Score_Rank_ = false;
    int Get_Score_Rank_numb = 0;

    explicit Game_Social(GPC_SaveLoad& gpc);

    bool IsLogined() override { return Test_Mode || gpc_.IsLogined(); }
    bool IsLgoined_Activity() override { return Bool_Login_Activity || IsLogined(); }
    void Login_Go() override { gpc_.Init(); }
    void RankEnd(int slot, int64_t score) override;
    void AchieveEnd(int slot) override;
    void Show_Leaderboard() override;
    void Show_Achievement() override;
    std::string CheckGPC_Name() override { return IsLogined() ? gpc_.Get_User_Name() : std::string(); }
    bool Bool_Get_Score_Rank() const override { return Bool_Get_Score_Rank_; }
    std::string Get_String_Rank_Score() override;
    void Get_OnLocalUserScoreLoaded(int rank) override;

private:
    GPC_SaveLoad& gpc_;
};
