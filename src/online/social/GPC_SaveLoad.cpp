/*
 * Passes score, achievement and screen requests on when the player is signed in, and runs opening,
 * writing and reading of one cloud slot. Save_Cloud() and Load_Cloud() need an open handle in
 * selectedSavedGame, which OpenSavedGame_Auto() fills when its reply comes. Each slot request
 * remembers generation_ as it was when sent, and a reply with an older number is dropped. The
 * callbacks hold a bare this, so the object must still exist when they run.
 */
#include "online/social/GPC_SaveLoad.h"

#include <utility>

#include "platform/core/log.h"

GPC_SaveLoad::GPC_SaveLoad(eh::GameServices& services, eh::SavedGames& saved_games)
    : services_(services), saved_games_(saved_games) {
    instance = this;
}

GPC_SaveLoad::~GPC_SaveLoad() {
    // A newer object may have taken over instance; destroying the older one must not clear it.
    if (instance == this) instance = nullptr;
}

void GPC_SaveLoad::Init() {
    if (!services_.signed_in()) services_.sign_in();
}

std::string GPC_SaveLoad::Get_User_Name() const { return services_.signed_in() ? services_.player_name() : std::string(); }

void GPC_SaveLoad::ReportScore(const std::string& board, int64_t score) {
    // A score reported while signed out is dropped, not queued.
    if (services_.signed_in()) services_.report_score(board, score);
}

void GPC_SaveLoad::UnlockAchievement(const std::string& id) {
    if (services_.signed_in()) services_.unlock_achievement(id);
}

void GPC_SaveLoad::ShowLeaderboardUI() {
    if (services_.signed_in()) services_.show_leaderboards();
    else Init();
}

void GPC_SaveLoad::ShowAchievementUI() {
    if (services_.signed_in()) services_.show_achievements();
    else Init();
}

void GPC_SaveLoad::ShowSelectedLeaderboardUI(const std::string& board) {
    if (services_.signed_in()) services_.show_leaderboard(board);
}

void GPC_SaveLoad::OnLocalUserScoreLoaded(std::optional<int> rank) {
    // Without a rank, both fields keep what an earlier reply left.
    if (!rank) return;
    Bool_Get_Score_Rank = true;
    Get_Score_Rank_numb = *rank;
}

// ---------------------------------------------------------------- the slot

void GPC_SaveLoad::Check_Data_Opened() {
    // Looks only for a handle, while Check_Bool_Opend() also asks whether that handle is still
    // open.
    if (IsLogined() && !selectedSavedGame) OpenSavedGame_Auto();
}

void GPC_SaveLoad::OpenSavedGame_Auto() {
    if (opening_) return;  // one open at a time: its reply serves every caller
    opening_ = true;
    const uint64_t generation = generation_;
    saved_games_.open(String_Name, [this, generation](std::optional<eh::SavedGameHandle> handle, const std::string& error) {
        // Cleared before the generation check: a dropped reply would otherwise block every later
        // open.
        opening_ = false;
        if (generation != generation_) return;
        if (error.empty() && handle) selectedSavedGame = std::move(handle);
        else eh::log::info("cloud: the slot did not open: " + error);
    });
}

bool GPC_SaveLoad::Check_Bool_Opend() const { return selectedSavedGame && saved_games_.is_open(*selectedSavedGame); }

void GPC_SaveLoad::Check_Opened_And_OpenSave() {
    if (!Check_Bool_Opend()) OpenSavedGame_Auto();
}

void GPC_SaveLoad::Save_Cloud(std::string bytes, int reason) {
    if (!Check_Bool_Opend()) {
        // The bytes are not kept for when the slot opens, so the caller has to save again.
        OpenSavedGame_Auto();
        SAVE_FAIL(reason, "the slot is not open");
        return;
    }
    const uint64_t generation = generation_;
    saved_games_.write(*selectedSavedGame, std::move(bytes), [this, generation, reason](const std::string& error) {
        // Dropping the reply does not undo the write; the slot may already hold the new bytes.
        if (generation != generation_) {
            eh::log::info("cloud: a late write reply is ignored");
            return;
        }
        if (error.empty()) SAVE_SUCCESS(reason);
        else SAVE_FAIL(reason, error);
    });
}

void GPC_SaveLoad::Load_Cloud() {
    if (!Check_Bool_Opend()) {
        OpenSavedGame_Auto();
        LOAD_FAIL("the slot is not open");
        return;
    }
    const uint64_t generation = generation_;
    saved_games_.read(*selectedSavedGame, [this, generation](const std::string& bytes, const std::string& error) {
        if (generation != generation_) {
            eh::log::info("cloud: a late read reply is ignored");
            return;
        }
        if (error.empty()) LOAD_SUCCESS(bytes);
        else LOAD_FAIL(error);
    });
}

void GPC_SaveLoad::SAVE_SUCCESS(int reason) {
    // A silent copy (reason 0) ends without a word to the panel.
    if (reason == kPanelCopy) Cloud_Replies::Get().saveend();
}

void GPC_SaveLoad::SAVE_FAIL(int reason, const std::string& error) {
    eh::log::info("cloud: a copy failed: " + error);
    if (reason == kPanelCopy) Cloud_Replies::Get().saveend_error();
}

// Reads carry no reason, so each outcome that is not dropped goes to the panel.
void GPC_SaveLoad::LOAD_SUCCESS(const std::string& text) { Cloud_Replies::Get().loadend(text); }

void GPC_SaveLoad::LOAD_FAIL(const std::string& error) {
    eh::log::info("cloud: the slot could not be read: " + error);
    Cloud_Replies::Get().loadend_error();
}
