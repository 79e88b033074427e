// What the countdowns call on the lobby when a countdown ends in the lobby scene. The
// lobby installs its implementation when it wakes and removes it when it goes; until then
// the countdowns save the record themselves.
#pragma once

class LobbyHooks {
public:
    virtual ~LobbyHooks() = default;
    // Writes the lobby's wallet back into the record and saves it.
    virtual void SaveData_Lobby() = 0;
    // Redraws the shop's free daily offers and free-shop timers.
    virtual void SetUI_Daily() = 0;

    static void Install(LobbyHooks* hooks);  // nullptr removes
    static LobbyHooks* Get();
};
