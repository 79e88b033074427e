// The game services and the analytics as the lobby and the battle call them. Until the
// platform's services are reached, these record what they are asked (sign-in answers as
// set, achievements and events are kept in order and logged) so that the features above
// run, and tests see, exactly what would be sent. Reports are sent and forgotten: nothing
// here answers a failure to the caller.
#pragma once
#include <string>
#include <vector>

class SocialManager {
public:
    // Signed in to the game service (false until sign-in exists).
    static inline bool Logined = false;
    static bool IsLogined() { return Logined; }
    // Unlocks achievement slot `slot` (`AchievementSlot`).
    static void AchieveEnd(int slot);
    // What was unlocked, in order.
    static inline std::vector<int> Achieved;
};

class Analy_Events {
public:
    // "LvUp" with the new level.
    static void Level_Up_Event(int level);
    // Every event sent, as "NAME:VALUE", in order.
    static inline std::vector<std::string> Sent;
};
