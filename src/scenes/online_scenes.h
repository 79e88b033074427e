// The scenes and lobby pieces of the online screens: the start scene with the event sheet
// and the promotion, the notice screen, and in the lobby the event banner, the coupon box
// and the backend binding.
#pragma once
#include "platform/engine/engine.h"

class GameScript_UI_Lobby;

namespace emberhunt {

void assemble_start(eh::Engine& engine);
void assemble_notice(eh::Engine& engine);
// The lobby's event banner over the field and the coupon box in the options panel.
void Assemble_Lobby_Online(eh::Engine& engine, eh::GameObject& canvas, GameScript_UI_Lobby& lobby);

}  // namespace emberhunt
