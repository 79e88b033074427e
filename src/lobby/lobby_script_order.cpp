#include "lobby/lobby_script_order.h"

#include "lobby/GameScript_UI_Lobby.h"

void RegisterLobbyScriptOrder(eh::Engine& engine) {
    engine.set_script_order<GameScript_UI_Lobby>(lobby_order::kGameScript_UI_Lobby);
}
