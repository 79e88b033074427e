// What the fighting scenes ask of the lobby: the one interface through which the battle
// code reaches the lobby controller (its open panel, its sleep mode, and, as the hero and
// the monsters come, its wallet gains, kill and boss reports and the hero's death).
//
// The scene that hosts a fight installs its implementation when it wakes and removes it
// when it goes: the lobby controller in the lobby, the run controller in the battle scene
// (which answers the lobby's questions neutrally and keeps the run's tallies). Which one is
// meant follows `State_Main::State_Scene`; a reader that only means the lobby, such as the
// effect gate, checks the scene kind first. With nothing installed each question has the
// neutral answer of its own body below.
#pragma once
#include "data/game_types.h"
#include "data/services/service.h"

class LobbyServices : public Service<LobbyServices> {
public:
    static constexpr const char* kServiceName = "lobby services";

    // The lobby's open bottom panel (`GameScript_UI_Lobby::State_UI`): `State_UI::None`
    // when the field shows.
    virtual int State_UI() const { return state_ui::None; }
    // The lobby's sleep mode (`SleepMode_Manager::ON_SleepMode`).
    virtual bool ON_SleepMode() const { return false; }
};
