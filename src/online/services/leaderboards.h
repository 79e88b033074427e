// The leaderboards of the platform's game services, as the game reports to them: a score for
// one of the leaderboards of the scene-set id list, sent only while the player is signed in
// (`SocialManager::RankEnd`). The dungeon results report with slots 2..8 and 11.
//
// The executable installs its implementation; until the game services come, that is the
// recording one (recording_leaderboards.h), which keeps what it was told and writes it to the
// log. With none installed a report does nothing, with a log line.
#pragma once
#include "data/services/service.h"

class Leaderboards : public Service<Leaderboards> {
public:
    static constexpr const char* kServiceName = "leaderboards";
    // The score of the leaderboard at `slot` of the id list.
    virtual void RankEnd(int /*slot*/, int /*score*/) { Skipped("RankEnd"); }
};
