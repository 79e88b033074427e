/*
 * Builds the four select-and-equip screens of the lobby, each on a page that a mounted panel
 * already owns. One template does the common work: it makes the view, binds it to its screen and
 * enters its pulse in the effects table under the equipment kind. The pages are found through the
 * lobby screen and the list of mounted panels, so the panels must be there first.
 */
#include "scenes/pick_screens.h"

#include <string>

#include "character/effects/UIEF_W_Script.h"
#include "data/game_types.h"
#include "frontend/screens/Screen.h"
#include "lobby/equipment/UI_Inven_Equipment_Pick.h"
#include "lobby/panels/Lobby_Panel.h"
#include "lobby/panels/artifact/Artifact_Panel.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace emberhunt {

namespace {

// Path from the hero panel's object to its pages, without the tab number: tab 2 gives a path
// ending in "Hero_2".
constexpr const char* kHeroPages = "Lobby_Panel_Hero/Hero_Panel/UI_INVEN_13_Hero_";

// A null page is logged and gives null, leaving the effects slot for that kind as it was.
// Otherwise `kind` is used directly as an index into UI_MOVE_Equipment_Up, so it must lie within
// that table.
template <class View>
View* Build(eh::Engine& engine, eh::GameObject* page, int kind, const char* screen_name, UIEF_W_Script& effects) {
    if (!page) {
        eh::log::error(std::string("the lobby has no page for ") + screen_name);
        return nullptr;
    }
    eh::GameObject& holder = engine.create(screen_name, page);
    auto* view = holder.add_component<View>();
    Screen screen = Screen::Build(engine, *page, screen_name, &holder);
    view->Bind(screen, kind);
    screen.finish();
    // Read after Bind, so that a pulse set during binding is the one stored.
    effects.UI_MOVE_Equipment_Up[static_cast<size_t>(kind)] = view->Pulse;
    return view;
}

}  // namespace

void Assemble_Pick_Screens(eh::Engine& engine, Screen& lobby_screen, UIEF_W_Script& effects) {
    eh::GameObject* hero = lobby_screen.object("Inven_" + std::to_string(state_ui::Hero), "the hero panel");
    auto hero_page = [&](int tab) { return hero ? hero->transform().find(kHeroPages + std::to_string(tab)) : nullptr; };
    // Only the skin view is kept, because its Tab_State is set further down; that callback answers
    // 0 once the hero panel is gone.
    auto* skin = Build<UI_Inven_Equipment_Skin>(engine, hero_page(0), EqType::Skin, "UI_Inven_Equipment_Skin", effects);
    Build<UI_Inven_Equipment_Pet>(engine, hero_page(1), EqType::Pet, "UI_Inven_Equipment_Pet", effects);
    Build<UI_Inven_Equipment_Advanturer>(engine, hero_page(2), EqType::Adventurer, "UI_Inven_Equipment_Advanturer",
                                         effects);
    eh::GameObject* charm_page = nullptr;
    // Panels of other types fail the cast and are skipped. With no artifact panel mounted,
    // charm_page stays null and Build logs it.
    for (Lobby_Panel* p : Lobby_Panel::Mounted())
        if (auto* artifact = dynamic_cast<Artifact_Panel*>(p)) charm_page = artifact->Pages[0].get();
    Build<UI_Inven_Equipment_Charm>(engine, charm_page, EqType::Charm, "UI_Inven_Equipment_Charm", effects);
    // The skin grid follows the hero panel's skin tab.
    if (skin)
        for (Lobby_Panel* p : Lobby_Panel::Mounted())
            if (p->Panel == state_ui::Hero)
                if (int32_t* tab = p->Tab("State_Inven_13_0"))
                    skin->Tab_State = [panel = eh::Ref<Lobby_Panel>(p), tab] { return panel.get() ? *tab : 0; };
}

}  // namespace emberhunt
