// The leaderboards until the platform's game services exist: every report is kept (the best
// score of each slot, as a leaderboard keeps it, and the reports in order) and written to the
// log, so a run shows what it would have sent.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "online/services/leaderboards.h"

class Recording_Leaderboards : public Leaderboards {
public:
    void RankEnd(int slot, int score) override;

    const std::vector<std::pair<int, int>>& Reports() const { return reports_; }
    // The best score reported to a slot; 0 when none was.
    int Best(int slot) const;

private:
    std::vector<std::pair<int, int>> reports_;
    std::map<int, int> best_;
};
