// Three minutes of the lobby played by itself from a new record: the summary line tells how
// far the hunting ground got, and the record the run left in the store says the same.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "data/record/game_data.h"
#include "data/store/encrypted_prefs.h"
#include "platform/store/prefs.h"
#include "support/data_world.h"
#include "support/executable.h"
#include "support/temp_dir.h"

namespace {

std::map<std::string, long long> Summary_Fields(const std::string& out) {
    std::map<std::string, long long> fields;
    const size_t at = out.rfind("emberhunt: frames=");
    if (at == std::string::npos) return fields;
    const std::string line = out.substr(at, out.find('\n', at) - at);
    static const std::regex field(R"( (chapter|stage|kills|gold)=(-?[0-9]+))");
    for (std::sregex_iterator it(line.begin(), line.end(), field), end; it != end; ++it)
        fields[(*it)[1]] = std::stoll((*it)[2]);
    return fields;
}

TEST(HuntingGroundRun, TheSummaryTellsHowFarTheFieldGotAndTheStoredRecordHoldsIt) {
    eh::test::TempDir dir;
    const test_support::RunResult r =
        test_support::run_game("--headless --frames 10800 --scene GAME_Lobby --seed 1 --data-dir " + dir.path());
    ASSERT_EQ(r.code, 0) << r.out;
    const std::map<std::string, long long> f = Summary_Fields(r.out);
    ASSERT_EQ(f.size(), 4u) << r.out;
    EXPECT_GE(f.at("chapter"), 1);
    EXPECT_GE(f.at("stage"), 1);
    EXPECT_LE(f.at("stage"), 10);
    // The hero in automatic play fights from the start: three minutes bring kills and gold.
    EXPECT_GT(f.at("kills"), 0);
    EXPECT_GT(f.at("gold"), 0);

    auto store = eh::open_sqlite_store(dir.file("prefs.sqlite3"));
    eh::Prefs::install(store.get());
    EncryptedPrefs::Init(test_support::pass_phrase());
    auto stored = EncryptedPrefs::GetClass<GameData>("gameData");
    ASSERT_TRUE(stored) << stored.detail;
    const GameData& rec = *stored.value;
    EXPECT_EQ(rec.Now_Lobby_Chapter, f.at("chapter"));
    EXPECT_EQ(rec.Now_Lobby_Stage, f.at("stage"));
    EXPECT_EQ(static_cast<long long>(rec.Infor_Kill_Monster), f.at("kills"));
    EXPECT_EQ(static_cast<long long>(rec.gold), f.at("gold"));
    EXPECT_GE(rec.Max_Stage_in_Chapter_Clear_New[rec.Now_Lobby_Chapter], rec.Now_Lobby_Stage);
    EncryptedPrefs::Reset();
    eh::Prefs::install(nullptr);
}

}  // namespace
