// The character build's panels in the lobby: the ability, skill and potion pages of the
// upgrade panel and the collection panel, each a screen of its own built on its page of the
// lobby screen, and the link that serves what they ask of the lobby.
#pragma once

class Screen;
class UIEF_W_Script;
namespace eh {
class Engine;
}  // namespace eh

void Assemble_Build_Panels(eh::Engine& engine, Screen& lobby_screen, UIEF_W_Script& effects);
