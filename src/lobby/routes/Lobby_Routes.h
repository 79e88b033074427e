// Where the lobby's shortcuts lead: every destination declared once in shipped data
// (assets/settings/lobby_routes.json) and read by the shortcut handlers, the tutorials'
// pages ("tutorial_page_N"), the bottom bar ("open_panel_N") and the close button ("tox").
//
//     "toshop_potion": {"panel": 5, "tabs": {"State_Inven_5_Shop": 0, "State_Inven_5_0_Shop": 2},
//                       "gated": true, "not_in_boss_fight": true, "refresh": "Potion_Shop"}
//
// A route names the bottom panel it opens ("panel", absent: the open one stays), the overlay
// ("overlay"), the tab states it sets by their names, with a number or {"plus_value": k} (the
// handler's number plus k), whether the closed input gate ("gated") or a boss fight
// ("not_in_boss_fight") refuses it, whether it ends with the click ("click", true by default)
// and a refresh step it runs first ("refresh"). A road out of the lobby names its scene
// instead ("scene"): the shell saves, then loads it. A bad entry is a setting error.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eh {
class Settings;
}

struct Lobby_Route {
    struct Tab {
        std::string state;
        int32_t value = 0;
        bool plus_value = false;  // the handler's number plus `value`
    };
    std::string name;
    int32_t panel = -1, overlay = -1;  // -1: unchanged
    std::vector<Tab> tabs;
    bool gated = false, not_in_boss_fight = false, click = true;
    std::string refresh;
    std::string scene;  // a road out of the lobby: the scene it loads
};

class Lobby_Routes {
public:
    static constexpr const char* kFile = "settings/lobby_routes.json";

    std::vector<Lobby_Route> routes;

    // The routes of a file's "routes" section (errors go to the settings' failure handler).
    static Lobby_Routes Read(const eh::Settings& file);
    // The shipped file, read once.
    static const Lobby_Routes& Shipped();
    const Lobby_Route* Find(std::string_view name) const;
};
