/*
 * Keeps every report in order and, beside it, the highest score of each slot.
 */
#include "online/services/recording_leaderboards.h"

#include <string>

#include "platform/core/log.h"

void Recording_Leaderboards::RankEnd(int slot, int score) {
    reports_.emplace_back(slot, score);
    // The first score is stored as it is, not compared with 0: reports of -9 and then -5 leave -5.
    auto [it, added] = best_.emplace(slot, score);
    if (!added && score > it->second) it->second = score;
    eh::log::info("leaderboards: slot " + std::to_string(slot) + " reported " + std::to_string(score) +
                  " (recorded; no game services yet)");
}

int Recording_Leaderboards::Best(int slot) const {
    auto it = best_.find(slot);
    return it == best_.end() ? 0 : it->second;
}
