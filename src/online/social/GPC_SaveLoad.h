// The thin layer over the platform's game services: sign-in, scores, achievements, their
// screens, and the one saved-game slot "My_Saved_Game" that the cloud copy of the record goes
// to. Every reply of the platform arrives later on the main loop.
//
// Every cloud road ends in its success or its error: a write asked while the slot is not
// open fails at once (and asks for the slot to be opened), and so does a read. Each write
// carries its own reason (the "SAVE_INDEX" of its copy: 0 silent, 1 the data panel), so the
// reply of a silent copy is never taken for the panel's. The panel's replies go to the
// `Cloud_Replies` slot; `Forget_Pending` drops every reply still on its way (a panel that
// stopped waiting), so a late one is ignored.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "data/services/service.h"
#include "platform/services/game_services.h"
#include "platform/services/saved_games.h"

// What the data panel hears of its cloud copy and restore.
class Cloud_Replies : public Service<Cloud_Replies> {
public:
    static constexpr const char* kServiceName = "cloud replies";
    virtual void saveend() { Skipped("saveend"); }
    virtual void saveend_error() { Skipped("saveend_error"); }
    virtual void loadend(const std::string& /*text*/) { Skipped("loadend"); }
    virtual void loadend_error() { Skipped("loadend_error"); }
};

class GPC_SaveLoad {
public:
    static inline GPC_SaveLoad* instance = nullptr;
    static constexpr const char* String_Name = "My_Saved_Game";
    // The reason of a copy that the data panel waits for.
    static constexpr int kPanelCopy = 1;

    GPC_SaveLoad(eh::GameServices& services, eh::SavedGames& saved_games);
    ~GPC_SaveLoad();
    GPC_SaveLoad(const GPC_SaveLoad&) = delete;
    GPC_SaveLoad& operator=(const GPC_SaveLoad&) = delete;

    std::optional<eh::SavedGameHandle> selectedSavedGame;
    bool Bool_Get_Score_Rank = false;
    int Get_Score_Rank_numb = 0;

    // ---- sign-in, scores, achievements
    bool IsLogined() const { return services_.signed_in(); }
    void Init();
    std::string Get_User_Name() const;
    void ReportScore(const std::string& board, int64_t score);
    void UnlockAchievement(const std::string& id);
    void ShowLeaderboardUI();
    void ShowAchievementUI();
    void ShowSelectedLeaderboardUI(const std::string& board);
    void SignOut() { services_.sign_out(); }
    void Get_Score_Player() { IsLogined(); }
    void OnLocalUserScoreLoaded(std::optional<int> rank);

    // ---- the saved-game slot
    void Check_Data_Opened();
    void OpenSavedGame_Auto();
    bool Check_Bool_Opend() const;
    void Check_Opened_And_OpenSave();
    // Writes the bytes; ends in SAVE_SUCCESS or SAVE_FAIL with this copy's reason.
    void Save_Cloud(std::string bytes, int reason);
    // Reads the slot; ends in LOAD_SUCCESS or LOAD_FAIL.
    void Load_Cloud();
    void SAVE_SUCCESS(int reason);
    void SAVE_FAIL(int reason, const std::string& error);
    void LOAD_SUCCESS(const std::string& text);
    void LOAD_FAIL(const std::string& error);
    void Forget_Pending() { ++generation_; }
    bool Opening() const { return opening_; }

private:
    eh::GameServices& services_;
    eh::SavedGames& saved_games_;
    uint64_t generation_ = 0;
    bool opening_ = false;
};
