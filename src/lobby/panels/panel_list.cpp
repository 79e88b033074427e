/*
 * Mounts the lobby's panels from one table that pairs a frame number with a screen name and a view
 * type. Mount_Lobby_Panels walks it in order, and each panel goes through create, add, build, bind
 * and finish before it joins the mounted list.
 */
#include "lobby/panels/panel_list.h"

#include <string>

#include "data/game_types.h"
#include "frontend/screens/Screen.h"
#include "lobby/information/UI_Lobby_Information.h"
#include "lobby/panels/artifact/Artifact_Panel.h"
#include "lobby/panels/checkin/Check_In_Panel.h"
#include "lobby/panels/craft/Craft_Panel.h"
#include "lobby/panels/data/Lobby_Script.h"
#include "lobby/panels/dungeon/Dungeon_Panel.h"
#include "lobby/panels/hero/Hero_Panel.h"
#include "lobby/panels/quests/Quest_Panel.h"
#include "lobby/panels/shop/Shop_Panel.h"
#include "lobby/panels/world/World_Panel.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace {

struct Panel_Entry {
    int panel;           // the bottom panel whose frame holds it
    const char* screen;  // its screen file
    Lobby_Panel* (*add)(eh::GameObject& holder);
};

// Gives each view type the same function signature, so the table can hold its address and the
// caller sees only the Lobby_Panel base.
template <class P>
Lobby_Panel* Add(eh::GameObject& holder) {
    return holder.add_component<P>();
}

// One line a panel.
constexpr Panel_Entry kPanels[] = {
    {state_ui::Hero, "Lobby_Panel_Hero", &Add<Hero_Panel>},
    {state_ui::Artifact, "Lobby_Panel_Artifact", &Add<Artifact_Panel>},
    {state_ui::Quest, "Lobby_Panel_Quest", &Add<Quest_Panel>},
    {state_ui::Event, "Lobby_Panel_Check_In", &Add<Check_In_Panel>},
    {state_ui::Option, "Lobby_Panel_Data", &Add<Lobby_Script>},
    {state_ui::Dungeon, "Lobby_Panel_Dungeon", &Add<Dungeon_Panel>},
    {state_ui::Shop, "Lobby_Panel_Shop", &Add<Shop_Panel>},
    {state_ui::Hunting_Ground, "Lobby_Panel_World", &Add<World_Panel>},
    {state_ui::Craft, "Lobby_Panel_Craft", &Add<Craft_Panel>},
    {state_ui::Infor, "Lobby_Panel_Information", &Add<UI_Lobby_Information>},
};

}  // namespace

void Mount_Lobby_Panels(eh::Engine& engine, Screen& shell) {
    // Emptied first, so mounting again does not leave the earlier panels in the list.
    Lobby_Panel::Clear_Mounted();
    for (const Panel_Entry& e : kPanels) {
        eh::GameObject* frame = shell.object("Inven_" + std::to_string(e.panel), "the lobby's panels");
        // A missing frame costs only its own panel; the rest are still mounted.
        if (!frame) continue;
        eh::GameObject& holder = engine.create(e.screen, frame);
        Lobby_Panel* panel = e.add(holder);
        // Set before Bind, so the panel already knows its number while binding.
        panel->Panel = e.panel;
        Screen screen = Screen::Build(engine, holder, e.screen, &holder);
        panel->Bind(screen);
        screen.finish();
        Lobby_Panel::Add_Mounted(*panel);
    }
}

std::vector<const char*> Lobby_Panel_Screens() {
    std::vector<const char*> out;
    // The pointers refer to string literals, so they stay valid after the vector is gone.
    for (const Panel_Entry& e : kPanels) out.push_back(e.screen);
    return out;
}
