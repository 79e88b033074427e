// The shipped settings of the game services (assets/settings/game_services.json): the board
// and achievement ids by slot with the text ids of their names, where the saved-game slot and
// the analytics file live, how long a cloud reply is waited for, and the start-up sign-in.
#pragma once
#include <string>
#include <vector>

struct Game_Services_Settings {
    struct Entry {
        std::string id;
        int text_id = 0;
    };
    std::vector<Entry> boards;        // by `LeaderboardSlot`
    std::vector<Entry> achievements;  // by `AchievementSlot`
    std::string cloud_dir = "cloud";
    std::string analytics_file = "analytics.jsonl";
    float reply_timeout_seconds = 30;
    bool Bool_Auto_Login_Go = true;
    bool AutoLogin = true;

    // Read once per run (a bad entry is a setting error; the defaults stand for it).
    static const Game_Services_Settings& Shipped();
};
