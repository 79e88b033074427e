// What the fighting scenes ask of the lobby: the one interface through which the battle
// code reaches the lobby controller (its open panel, its sleep mode, and, as the hero and
// the monsters come, its wallet gains, kill and boss reports and the hero's death).
//
// The scene that hosts a fight installs its implementation when it wakes and removes it
// when it goes: the lobby controller in the lobby, the run controller in the battle scene
// (which answers the lobby's questions neutrally and keeps the run's tallies). Which one is
// meant follows `State_Main::State_Scene`; a reader that only means the lobby, such as the
// effect gate, checks the scene kind first. With nothing installed every question has the
// neutral answer of its own body below.
#pragma once

class LobbyServices {
public:
    virtual ~LobbyServices();

    // The lobby's open bottom panel (`GameScript_UI_Lobby::State_UI`, a `State_UI`): 0 when
    // none is open and the field shows.
    virtual int State_UI() const { return 0; }
    // The lobby's sleep mode (`SleepMode_Manager::ON_SleepMode`).
    virtual bool ON_SleepMode() const { return false; }

    // The installed implementation, or the neutral one.
    static LobbyServices& Get();
    static bool Installed();
    // Installs `services` (nullptr empties the slot) and returns the one it replaces. An
    // implementation destroyed while installed empties the slot itself.
    static LobbyServices* Install(LobbyServices* services);
};
