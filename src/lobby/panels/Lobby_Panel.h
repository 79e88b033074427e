// A lobby panel: the contents of one bottom panel, mounted under its frame in the lobby's
// shell (the "Inven_N" of GAME_Lobby.json, which keeps the frame, the title and the close
// button). A panel is three things, all its own:
//
//   - its screen file, assets/ui/screens/Lobby_Panel_NAME.json, whose top node is the frame's
//     box ({"anchor": "bottom_left", "at": [0, 0], "size": [1080, 540]}) and whose buttons send
//     their messages to the panel;
//   - its view class in src/lobby/panels/NAME/, deriving from `Lobby_Panel`: it binds its
//     screen (`Bind`), holds its own tab states and handlers, and sets what its tab badges
//     read (`Badge_Lit`) and what opening it from the bottom bar does (`On_Opened`);
//   - one line in src/lobby/panels/panel_list.cpp, which mounts it.
//
// The controller redraws every mounted panel with its own redraw (`SetUI`), finds a tab state
// by its name through them (the routes name tab states), and the badge pass shows each
// panel's badges from the one computed set.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "lobby/Lobby_Tab_Group.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class Screen;
struct Lobby_Badges;

class Lobby_Panel : public eh::Component {
public:
    // The bottom panel (`State_UI`) whose frame holds it.
    int32_t Panel = 0;
    std::vector<Lobby_Tab_Group> Tab_Groups;
    // The tab badges, by tab, and whether tab k's is lit in a badge pass.
    std::vector<eh::Ref<eh::GameObject>> Tab_Badges;
    std::function<bool(const Lobby_Badges&, size_t tab)> Badge_Lit;
    // Its bottom button opened it (not during a boss fight).
    std::function<void()> On_Opened;
    // Its contents' redraw, run after its tab groups at every redraw of the panel.
    std::function<void()> On_Redraw;

    // Takes its screen's parts (the mount calls it once, after building the screen).
    virtual void Bind(Screen& screen) = 0;

    // Its tab groups as their states select, then its contents (the controller's redraw
    // calls it).
    void SetUI() const;
    void Show_Badges(const Lobby_Badges& badges) const;
    // The tab state of that name, or null.
    int32_t* Tab(std::string_view state_name) const;

    // Every panel mounted in the running lobby, in mount order.
    static std::vector<Lobby_Panel*> Mounted();
    static void Clear_Mounted();
    static void Add_Mounted(Lobby_Panel& panel);

protected:
    struct Tab_State {
        const char* name;
        int32_t* state;
        bool keep_first = false;
    };
    // Binds a tab group of its screen for each of its states.
    void Bind_Tabs(Screen& screen, std::initializer_list<Tab_State> states);
    // Binds the badge objects `NAME_{0..count-1}` of its screen.
    void Bind_Badges(Screen& screen, std::string_view prefix, int count);
    // The end of a tab handler: its own redraw and the click.
    void Redraw_Click() const;
    // The input gate is open (no popup, tutorial or routine holds it).
    static bool Gate_Open();
};
