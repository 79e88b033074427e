// The lobby's quest panel, check-in panel and quick-quest strip: each screen built under its
// place in the lobby screen, with the lobby's services they pay and sign in through.
#pragma once

class GameScript_UI_Lobby;
class Screen;
namespace eh {
class Engine;
class GameObject;
}  // namespace eh

namespace emberhunt {

// `lobby_screen` is the built lobby screen, `canvas` the interface root's canvas.
void Assemble_Economy_Panels(eh::Engine& engine, eh::GameObject& canvas, Screen& lobby_screen,
                             GameScript_UI_Lobby& lobby);

}  // namespace emberhunt
