// What the fighting scenes ask of the lobby: the one interface through which the battle
// code reaches the lobby controller (its open panel, its sleep mode, its wallet gains, the
// kill and boss reports, the hero's death, the boss state) and the lobby reaches the hero
// (`Change_Player_Ability`).
//
// The scene that hosts a fight installs its implementation when it wakes and removes it
// when it goes: the lobby controller in the lobby, the run controller in the battle scene
// (which books the same gains into the run's tallies, reports the run's kills and deaths,
// and answers the lobby's questions neutrally). Which one is meant follows
// `State_Main::State_Scene` (`Fight_Host` below): a caller that means the lobby alone, such
// as the effect gate or a potion popup, checks for the lobby first. With nothing installed,
// each question has the neutral answer of its own body and each report does nothing, with
// a log line.
#pragma once
#include "data/game_types.h"
#include "data/services/service.h"

class LobbyServices : public Service<LobbyServices> {
public:
    static constexpr const char* kServiceName = "lobby services";

    // ---- the lobby's state
    // The open bottom panel (`GameScript_UI_Lobby::State_UI`): `State_UI::None` when the
    // field shows.
    virtual int State_UI() const { return state_ui::None; }
    // The sleep mode (`SleepMode_Manager::ON_SleepMode`).
    virtual bool ON_SleepMode() const { return false; }
    // A hunting-ground boss fight runs (`GameScript_UI_Lobby::IsBossBattle`).
    virtual bool IsBossBattle() const { return false; }

    // ---- wallet gains (none saves)
    // Gold of a dying monster, with its floating popup in the lobby.
    virtual void Get_Gold(int /*amount*/) { Skipped("Get_Gold"); }
    // Base experience of a dying monster: the lobby scales it by the hero's level, adds it
    // and runs its level-up check.
    virtual void Get_Exp(int /*base*/) { Skipped("Get_Exp"); }
    // `count` of material `index`; with `feed` set also a line in the item feed.
    virtual void Get_Materials(int /*index*/, int /*count*/, int /*feed*/) { Skipped("Get_Materials"); }
    // `n` souls (kills) of monster kind `monster`, with a line in the item feed.
    virtual void Plus_Kill_Mon(int /*monster*/, int /*n*/) { Skipped("Plus_Kill_Mon"); }
    // A line in the item feed for `n` potions (the count itself is the hero's).
    virtual void Get_Potion_Popup(int /*potion*/, int /*n*/) { Skipped("Get_Potion_Popup"); }
    // The equipment card of an item picked up.
    virtual void Get_Eq_UI_Popup(int /*eq_type*/, int /*key*/) { Skipped("Get_Eq_UI_Popup"); }
    // A piece of equipment picked up in the hunting ground: granted through the one grant of
    // dropped equipment (counted, saved).
    virtual void GET_EQ_DROP(int /*eq_type*/, int /*key*/) { Skipped("GET_EQ_DROP"); }
    // After a drink in the hunting ground: the potion-shop shortcut shows while a potion is
    // out (`Lobby_Unlock_Redon_Script::Check_Potion_Empty_Button`).
    virtual void Check_Potion_Empty_Button() { Skipped("Check_Potion_Empty_Button"); }

    // ---- kill and boss reports
    // A normal monster of the field died (the index is not used).
    virtual void tokill_enemy(int /*monster*/) { Skipped("tokill_enemy"); }
    // The field's boss died: the next stage or chapter.
    virtual void tokill_boss(int /*monster*/) { Skipped("tokill_boss"); }
    // The boss's time ran out: the stage restarts.
    virtual void tofail_boss() { Skipped("tofail_boss"); }
    // After a counted kill: starts the boss fight by itself when the player asked for it
    // and the quota is reached.
    virtual void Check_Auto_Boss() { Skipped("Check_Auto_Boss"); }
    // The hero died.
    virtual void Death_Player() { Skipped("Death_Player"); }

    // ---- the hero
    // An equipment, ability, skill or collection change: the hero derives its numbers again
    // (`Player_Control::Set_Chanage_Data`).
    virtual void Change_Player_Ability() { Skipped("Change_Player_Ability"); }
};

// The services of the scene kind that hosts a fight: the installed ones in the lobby and in
// a stage run, none in any other scene kind (where nothing is reported).
LobbyServices* Fight_Host();
