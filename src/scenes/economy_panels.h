// The lobby's quick-quest strip, built over the field view, and the game-service account the
// check-in asks for, installed while the lobby lives.
#pragma once

class GameScript_UI_Lobby;
class Screen;
namespace eh {
class Engine;
}  // namespace eh

namespace emberhunt {

// `lobby_screen` is the built lobby screen.
void Assemble_Economy_Panels(eh::Engine& engine, Screen& lobby_screen, GameScript_UI_Lobby& lobby);

// The game services as the economy asks for the account (check-in, crafting, the mine),
// installed while the scene lives.
void Add_Account_Gate(eh::Engine& engine);

// The mine scene "10_Mine": the gold mine and the gem mine on their tabs.
void assemble_mine(eh::Engine& engine);

}  // namespace emberhunt
