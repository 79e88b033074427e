// The offline gold mine's rules.
#include <algorithm>
#include <cmath>

#include "data/clock/time_manager_main.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "platform/random/random.h"

double DataBaseScript::Now_Get_Gold_Double() const {
    if (Time_Manager_Main::Check_Now_Time() == 0) return 0;
    const int64_t start = rules::Record().Saved_Time_Offline;
    if (start == 0) return 0;
    return Mine_Gold_For_Seconds(Time_Manager_Main::Check_Change_Time(start));
}

double DataBaseScript::RemainTime_Mine() const { return Get_Mine_Max_Gold() - Now_Get_Gold_Double(); }

double DataBaseScript::Get_Gold_With_Time_Mine(double seconds) const {
    return std::min(seconds, static_cast<double>(Get_Mine_Max_Gold()));
}

int DataBaseScript::Get_Lobby_Gold() const {
    const int level = rules::Record().playerLevel;
    const int gold = eh::Random::Range(20 * level + 200, 40 * level + 400);
    return gold >= 5000 ? eh::Random::Range(3000, 5000) : gold;
}

// ++++ added by this project beside the named rules

double DataBaseScript::Mine_Gold_For_Seconds(double seconds) {
    // A clock set back gives a negative time, and a broken one no number: both hold nothing.
    if (!std::isfinite(seconds) || seconds < 30) return 0;
    return std::min(seconds, 25000.0);
}
