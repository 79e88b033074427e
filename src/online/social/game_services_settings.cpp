/*
 * Reads the game services' JSON on first use and keeps the result for the whole run. Read_Entries
 * gives each list exactly as many entries as there are slots, so indexing by slot stays in range
 * even after a malformed list. Read then checks the folder and file names, reporting an unusable
 * one and putting the default back in its place.
 */
#include "online/social/game_services_settings.h"

#include "data/game_types.h"
#include "platform/settings/settings.h"

namespace {

std::vector<Game_Services_Settings::Entry> Read_Entries(const eh::Settings& s, const char* key, int count) {
    std::vector<Game_Services_Settings::Entry> out(static_cast<size_t>(count));
    const nlohmann::json& list = s.raw(key);
    if (!list.is_array() || static_cast<int>(list.size()) != count) {
        s.fail(key, "must be a list of " + std::to_string(count) + " entries");
        // The entries keep their default values here. Their empty ids make Game_Social's lookup
        // find nothing, so reports for those slots are not sent.
        return out;
    }
    for (int i = 0; i < count; ++i) {
        // The location ends in the entry's index, so a fault in the third board is reported under
        // ".2".
        eh::Settings entry(list[static_cast<size_t>(i)], s.file_name(), s.where(key) + "." + std::to_string(i));
        out[static_cast<size_t>(i)].id = entry.required_text("id");
        out[static_cast<size_t>(i)].text_id = entry.whole("text_id", 0, 0, 1000000);
    }
    return out;
}

Game_Services_Settings Read() {
    Game_Services_Settings g;
    const eh::Settings s = eh::Settings::file("settings/game_services.json", true);
    g.boards = Read_Entries(s, "boards", leaderboard_slot::kCount);
    g.achievements = Read_Entries(s, "achievements", achievement_slot::kCount);
    g.cloud_dir = s.text("cloud_dir", g.cloud_dir);
    if (g.cloud_dir.empty()) {
        s.fail("cloud_dir", "must name a folder");
        g.cloud_dir = "cloud";
    }
    g.analytics_file = s.text("analytics_file", g.analytics_file);
    // The name must stay a bare file name, so one with a folder part is refused like an empty one.
    if (g.analytics_file.empty() || g.analytics_file.find('/') != std::string::npos) {
        s.fail("analytics_file", "must be a file name in the data folder");
        g.analytics_file = "analytics.jsonl";
    }
    g.reply_timeout_seconds = s.number("reply_timeout_seconds", 30, 1, 600);
    g.Bool_Auto_Login_Go = s.section("Google_Login_Auto").flag("Bool_Auto_Login_Go", true);
    g.AutoLogin = s.section("Auto_Login").flag("AutoLogin", true);
    return g;
}

}  // namespace

const Game_Services_Settings& Game_Services_Settings::Shipped() {
    // A function-local static is initialised once, even when several threads make the first call
    // together.
    static const Game_Services_Settings settings = Read();
    return settings;
}
