/*
 * Turns slot numbers into service ids and passes scores, unlocks and screen requests on to the
 * GPC_SaveLoad it holds by reference, which must outlive it. The id lists are filled from the
 * shipped settings at construction, so later calls need only the slot index. While the player is
 * signed out, reports are dropped, but a request for a screen starts sign-in instead.
 */
#include "online/social/Game_Social.h"

#include "data/tables/DataTableManager.h"
#include "online/social/game_services_settings.h"

namespace {
const std::string* Entry(const std::vector<std::string>& ids, int slot) {
    // A slot outside the list and a slot with an empty id both give null, so the caller sends
    // nothing. The pointer refers into the vector and holds only while that vector is unchanged.
    if (slot < 0 || slot >= static_cast<int>(ids.size()) || ids[static_cast<size_t>(slot)].empty()) return nullptr;
    return &ids[static_cast<size_t>(slot)];
}
}  // namespace

Game_Social::Game_Social(GPC_SaveLoad& gpc) : gpc_(gpc) {
    const Game_Services_Settings& s = Game_Services_Settings::Shipped();
    for (const auto& b : s.boards) A_Rank.push_back(b.id);
    for (const auto& a : s.achievements) A_Achieve.push_back(a.id);
}

void Game_Social::RankEnd(int slot, int64_t score) {
    if (!IsLogined()) return;
    if (const std::string* id = Entry(A_Rank, slot)) gpc_.ReportScore(*id, score);
}

void Game_Social::AchieveEnd(int slot) {
    if (!IsLogined()) return;
    if (const std::string* id = Entry(A_Achieve, slot)) gpc_.UnlockAchievement(*id);
}

void Game_Social::Show_Leaderboard() {
    if (IsLogined()) gpc_.ShowLeaderboardUI();
    else Login_Go();
}

void Game_Social::Show_Achievement() {
    if (IsLogined()) gpc_.ShowAchievementUI();
    else Login_Go();
}

std::string Game_Social::Get_String_Rank_Score() {
    std::string th;
    // Without a language table the suffix stays empty, so rank 7 reads " (Rank 7)".
    if (DataTableManager* t = DataTableManager::Instance.get()) th = t->GetLanguageData(43);
    return " (Rank " + std::to_string(Get_Score_Rank_numb) + th + ")";
}

void Game_Social::Get_OnLocalUserScoreLoaded(int rank) {
    if (rank <= 0) return;
    Bool_Get_Score_Rank_ = true;
    Get_Score_Rank_numb = rank;
}
