// What the quests, the quick quest and the check-in pay into: the lobby's wallet while the
// lobby runs, with its save and refresh chain. The lobby installs it when it wakes; the
// empty slot pays nothing and saves nothing, with a log line.
#pragma once
#include "data/services/service.h"

class Reward_Purse : public Service<Reward_Purse> {
public:
    static constexpr const char* kServiceName = "reward purse";
    // `GameScript_UI_Lobby::Get_Gold` (with its own gold notice), `Get_Gem`, and
    // `Get_Materials` with its feed off.
    virtual void Get_Gold(int /*n*/) { Skipped("Get_Gold"); }
    virtual void Get_Gem(int /*n*/) { Skipped("Get_Gem"); }
    virtual void Get_Materials(int /*index*/, int /*n*/) { Skipped("Get_Materials"); }
    // `GameScript_UI_Lobby::SaveData_Lobby`.
    virtual void SaveData_Lobby() { Skipped("SaveData_Lobby"); }
};
