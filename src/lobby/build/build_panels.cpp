/*
 * Creates the link object, makes sure the collection rows have an effect to play, then builds the
 * pages on the lobby screen. Each panel is a component on a holder object, and the screen built
 * for its page takes that holder as its target. A page the lobby screen lacks is left out without
 * stopping the others.
 */
#include "lobby/build/build_panels.h"

#include <string>

#include "character/abilities/Lobby_Abilities.h"
#include "character/collections/Lobby_Collection.h"
#include "character/effects/UIEF_W_Script.h"
#include "character/skills/Lobby_Skill_Manager.h"
#include "frontend/screens/Screen.h"
#include "lobby/build/Build_Link.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace {

constexpr const char* kWho = "the character build's panels";

// Builds screen `name` on `page` with its target `holder` and lets `bind` take it.
template <class Bind>
void Build_On(eh::Engine& engine, eh::GameObject& page, const char* name, eh::GameObject& holder, Bind bind) {
    // The panel binds between build and finish, so it already holds its widgets when the screen is
    // finished.
    Screen screen = Screen::Build(engine, page, name, &holder);
    bind(screen);
    screen.finish();
}

}  // namespace

void Assemble_Build_Panels(eh::Engine& engine, Screen& lobby_screen, UIEF_W_Script& effects) {
    engine.create("Build_Link").add_component<Build_Link>();
    // The collection rows' effect: the upgrade burst.
    if (effects.WIDGET_EFFECT.size() <= static_cast<size_t>(Lobby_Collection::kRowEffect) && !effects.FX_WIDGET_2D_UPGRADE.empty())
        effects.WIDGET_EFFECT.resize(static_cast<size_t>(Lobby_Collection::kRowEffect) + 1, effects.FX_WIDGET_2D_UPGRADE[0]);

    eh::GameObject* abilities = lobby_screen.object("UI_INVEN_0_0", kWho);
    eh::GameObject* skills = lobby_screen.object("UI_INVEN_0_1", kWho);
    eh::GameObject* potions = lobby_screen.object("UI_INVEN_0_2", kWho);
    eh::GameObject* collection = lobby_screen.object("Inven_7", kWho);

    if (abilities) {
        eh::GameObject& holder = engine.create(Lobby_Abilities::kName, abilities);
        auto* panel = holder.add_component<Lobby_Abilities>();
        Build_On(engine, *abilities, "Lobby_Abilities", holder, [&](Screen& s) { panel->Bind(s); });
    }
    // One manager serves both pages, so it is made only when both are there.
    if (skills && potions) {
        // On the upgrade panel itself, so both pages reach it whichever is shown.
        eh::GameObject* panel_object = skills->transform().parent();
        // Without a parent the holder goes on the skill page itself.
        eh::GameObject& holder = engine.create(Lobby_Skill_Manager::kName, panel_object ? panel_object : skills);
        auto* panel = holder.add_component<Lobby_Skill_Manager>();
        // The same panel is bound twice, once for each page's screen, and both screens send to the
        // one holder.
        Build_On(engine, *skills, "Lobby_Skills", holder, [&](Screen& s) { panel->Bind_Skills(s); });
        Build_On(engine, *potions, "Lobby_Potions", holder, [&](Screen& s) { panel->Bind_Potions(s); });
    }
    if (collection) {
        eh::GameObject& holder = engine.create(Lobby_Collection::kName, collection);
        auto* panel = holder.add_component<Lobby_Collection>();
        Build_On(engine, *collection, "Lobby_Collection", holder, [&](Screen& s) { panel->Bind(s); });
    }
}
