// The select-and-equip pages of the lobby: the adventurer, pet and skin pages of the hero
// panel and the charm page of the artifact panel, each a screen of its own on its page.
#pragma once

class Screen;
class UIEF_W_Script;
namespace eh {
class Engine;
}  // namespace eh

namespace emberhunt {

// After the panels are mounted; `lobby_screen` is the built lobby screen.
void Assemble_Pick_Screens(eh::Engine& engine, Screen& lobby_screen, UIEF_W_Script& effects);

}  // namespace emberhunt
