// The battle HUD as a piece of a fighting scene's assembly: its own interface root "HUD Root"
// (below the popups, above the world), the screen "Player_UI_Hud" built under it with its
// buttons sent to the HUD object, which carries `Player_UI_Hud` and `Player_Infor_Top_Left`.
// The battle scene adds it, and so can the lobby's hunting ground. Returns the HUD.
//
// `layout` names an entry of the screen's "layouts" ({"GAME_Lobby": {"Button_Attack": {"at":
// [x, y]}, "Hud_Exp": {"active": false}}}): the keys given there stand over the top object's
// own, so a scene with bars of its own (the lobby's bottom bar) moves the HUD's edges clear of
// them. A layout or an object the file lacks is a setting error of the file.
#pragma once

namespace eh {
class Engine;
}
class Player_UI_Hud;

inline constexpr int kHud_Root_Sort_Order = 10;

#include <string_view>

#include <nlohmann/json_fwd.hpp>

Player_UI_Hud& Assemble_Player_UI_Hud(eh::Engine& engine, std::string_view layout = {});

// The screen's data with the layout's keys laid over its top objects (for the assembly and
// the tests); `file` names the file in errors.
nlohmann::json Hud_Layout_Of(const nlohmann::json& screen, std::string_view layout, std::string_view file);
