/*
 * Gives fight code the lobby services while the scene kind is lobby or battle, otherwise null.
 */
#include "battle/lobby_services.h"

#include "data/state_main.h"

LobbyServices* Fight_Host() {
    using Kind = State_Main::State_GameScene;
    const State_Main* s = State_Main::instance.get();
    if (!s || (s->State_Scene != Kind::Lobby && s->State_Scene != Kind::Battle)) return nullptr;
    return &LobbyServices::Get();
}
