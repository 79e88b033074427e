// The lobby with the shop's draw tab open, shared by the tests of the draw machine, its
// result screens and its odds.
#pragma once

#include <string>

#include "lobby/lobby_world.h"

namespace lobby_test {

inline constexpr const char* kShop = "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_5/Lobby_Panel_Shop/Shop_Panel";
inline constexpr const char* kDrawTab =
    "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_5/Lobby_Panel_Shop/Shop_Panel/Page_Draw/Shop_Draw";
inline std::string machine(int d) { return std::string(kDrawTab) + "/Machine_" + std::to_string(d); }

class DrawTabWorld : public LobbyWorld {
public:
    // Enters the lobby at level 5 with `edit` applied to the record and opens the draw tab.
    template <class Edit>
    void open_shop(Edit edit) {
        enter([&](GameData& r) {
            r.playerLevel = 5;
            edit(r);
        });
        lobby().SelectBot(5);
        frames(1);
        click(std::string(kShop) + "/Tab_Shop_2");
        frames(1);
    }
};

}  // namespace lobby_test
