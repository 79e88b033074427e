// The battle HUD as a piece of a fighting scene's assembly: its own interface root "HUD Root"
// (below the popups, above the world), the screen "Player_UI_Hud" built under it with its
// buttons sent to the HUD object, which carries `Player_UI_Hud` and `Player_Infor_Top_Left`.
// The battle scene adds it, and so can the lobby's hunting ground. Returns the HUD.
#pragma once

namespace eh {
class Engine;
}
class Player_UI_Hud;

inline constexpr int kHud_Root_Sort_Order = 10;

Player_UI_Hud& Assemble_Player_UI_Hud(eh::Engine& engine);
