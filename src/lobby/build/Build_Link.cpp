/*
 * Passes three requests of the build panels on to the lobby or the quest tracking. The receiver is
 * looked up at each call, so a request made while it is absent does nothing.
 */
#include "lobby/build/Build_Link.h"

#include "economy/quests/TrackingManager.h"
#include "lobby/GameScript_UI_Lobby.h"

void Build_Link::awake() { Build_Hooks::Install(this); }

void Build_Link::on_destroy() {
    // Another link may hold the slot by now.
    if (Build_Hooks::Installed() && &Build_Hooks::Get() == this) Build_Hooks::Install(nullptr);
}

void Build_Link::Change_Player_Ability() {
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->Change_Player_Ability();
}

void Build_Link::TRK_UPGRADE_Ability() {
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_UPGRADE_Ability();
}

void Build_Link::SetUI_Inven_Stat_Infor() {
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->SetUI_Inven_Stat_Infor();
}
