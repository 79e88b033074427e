// Mounts every lobby panel under its frame of the lobby's shell (see Lobby_Panel.h).
#pragma once
#include <vector>

class Screen;
namespace eh {
class Engine;
}

// Builds each panel's screen under the frame "Inven_N" of `shell`, adds its view, binds and
// finishes it; the mounted panels are then `Lobby_Panel::Mounted()`.
void Mount_Lobby_Panels(eh::Engine& engine, Screen& shell);
// The screen file of every panel, in the list's order.
std::vector<const char*> Lobby_Panel_Screens();
