/*
 * Holds what the lobby panels share: the list of mounted panels, the binding of tabs and badges,
 * and the redraw. A derived panel binds its groups and badges first; its handlers then change a
 * tab state and call Redraw_Click.
 */
#include "lobby/panels/Lobby_Panel.h"

#include <string>

#include "data/state_main.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/engine/object.h"

namespace {

// Holds references and not plain pointers, so Mounted can leave out entries that no longer
// resolve.
std::vector<eh::Ref<Lobby_Panel>>& Registry() {
    static std::vector<eh::Ref<Lobby_Panel>> mounted;
    return mounted;
}

}  // namespace

std::vector<Lobby_Panel*> Lobby_Panel::Mounted() {
    std::vector<Lobby_Panel*> out;
    for (const auto& p : Registry())
        if (Lobby_Panel* panel = p.get()) out.push_back(panel);
    return out;
}

void Lobby_Panel::Clear_Mounted() { Registry().clear(); }
void Lobby_Panel::Add_Mounted(Lobby_Panel& panel) { Registry().emplace_back(&panel); }

void Lobby_Panel::Bind_Tabs(Screen& screen, std::initializer_list<Tab_State> states) {
    Tab_Groups.clear();
    for (const Tab_State& t : states)
        Tab_Groups.push_back(Lobby_Tab_Group::Bind(screen, t.name, t.state, t.keep_first, screen.name().c_str()));
}

void Lobby_Panel::Bind_Badges(Screen& screen, std::string_view prefix, int count) {
    Tab_Badges.clear();
    // Prefix "RedIcon_Tap_9_" with count 3 looks up the objects ending in 0, 1 and 2. A missing
    // one still takes its slot, so index k stays tab k.
    for (int k = 0; k < count; ++k)
        Tab_Badges.emplace_back(screen.object(std::string(prefix) + std::to_string(k), screen.name()));
}

void Lobby_Panel::SetUI() const {
    for (const Lobby_Tab_Group& g : Tab_Groups) g.Apply();
    if (On_Redraw) On_Redraw();
}

void Lobby_Panel::Show_Badges(const Lobby_Badges& badges) const {
    if (!Badge_Lit) return;
    for (size_t k = 0; k < Tab_Badges.size(); ++k)
        if (eh::GameObject* o = Tab_Badges[k].get()) {
            const bool lit = Badge_Lit(badges, k);
            // Touches the object just when its state differs, as the badge pass may repeat the
            // same result.
            if (o->active_self() != lit) o->set_active(lit);
        }
}

int32_t* Lobby_Panel::Tab(std::string_view state_name) const {
    // Hands out the panel's own variable; writing to it shows nothing until the next SetUI.
    for (const Lobby_Tab_Group& g : Tab_Groups)
        if (state_name == g.state_name) return g.state;
    return nullptr;
}

void Lobby_Panel::Redraw_Click() const {
    SetUI();
    EffectManager_Click::Click();
}

bool Lobby_Panel::Gate_Open() {
    return State_Main::Gate_Open();
}
