// What the countdowns call on the lobby when a countdown ends in the lobby scene. The
// lobby installs its implementation when it wakes and removes it when it goes; until then
// the countdowns save the record themselves.
#pragma once
#include "data/services/service.h"

class LobbyHooks : public Service<LobbyHooks> {
public:
    static constexpr const char* kServiceName = "lobby hooks";
    // Writes the lobby's wallet back into the record and saves it.
    virtual void SaveData_Lobby() { Skipped("SaveData_Lobby"); }
    // Redraws the shop's free daily offers and free-shop timers.
    virtual void SetUI_Daily() { Skipped("SetUI_Daily"); }
};
