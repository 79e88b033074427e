/*
 * Registers the check-in at -1 and the lobby controller at 20, around the default 0.
 */
#include "lobby/lobby_script_order.h"

#include "economy/checkin/Check_7.h"
#include "lobby/GameScript_UI_Lobby.h"

void RegisterLobbyScriptOrder(eh::Engine& engine) {
    engine.set_script_order<GameScript_UI_Lobby>(lobby_order::kGameScript_UI_Lobby);
    engine.set_script_order<Check_7>(lobby_order::kCheck_7);
}
