// The lobby controller starts after every other component of its scene (order 0: the
// popup service among them, whose toasts its start may ask for), and after the data core.
#pragma once
#include "platform/engine/engine.h"

namespace lobby_order {
inline constexpr int kGameScript_UI_Lobby = 20;
// The check-in decides whether a claim is due before the first badge pass reads it.
inline constexpr int kCheck_7 = -1;
}

void RegisterLobbyScriptOrder(eh::Engine& engine);
