/*
 * Keeps the selected tab of the artifact panel and of its inner pages. A button message writes the
 * new number into a state field, and the redraw then applies the tab groups, which read that field
 * through a pointer. Opening the panel or choosing a main tab also clears the new mark of the kind
 * on show.
 */
#include "lobby/panels/artifact/Artifact_Panel.h"

#include <string>

#include "data/game_types.h"
#include "frontend/screens/Screen.h"
#include "lobby/Lobby_Badges.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"

void Artifact_Panel::Bind(Screen& screen) {
    // The groups keep the addresses of these fields, so a handler has only to assign the field,
    // and the panel must not move while they are bound.
    Bind_Tabs(screen, {{"State_Inven_9_Artifact", &State_Inven_9_Artifact},
                       {"State_Inven_9_0_Charm", &State_Inven_9_0_Charm},
                       {"State_Inven_9_0_Infor", &State_Inven_9_0_Infor},
                       {"State_Inven_9_2_Infor", &State_Inven_9_2_Infor}});
    Bind_Badges(screen, "RedIcon_Tap_9_", kTabs);
    // The size check comes first, so a tab beyond the computed set reads as unlit.
    Badge_Lit = [](const Lobby_Badges& b, size_t tab) { return tab < b.Artifact_Tap.size() && b.Artifact_Tap[tab]; };
    // Reads the state at the moment of opening, so the mark cleared is that of the tab last
    // selected.
    On_Opened = [this] { Clear_New_Mark(Artifact_Tab_Kind(State_Inven_9_Artifact)); };
    for (int k = 0; k < kTabs; ++k)
        Pages[static_cast<size_t>(k)] = screen.object("UI_INVEN_9_Artifact_" + std::to_string(k), "the artifact panel");
    // The tabs that open by level: their locks are the unlock pass's (bound before the panels
    // mount, not yet awake).
    if (auto* locks = game_object().engine().find_object_of_type<Lobby_Unlock_Redon_Script>())
        locks->Bind_Artifact_Tabs(screen);
}

// Ties tab positions to item kinds: tab 0 is the charm, tab 4 the wing. A number outside 0 to 6
// gives None. Reordering the tabs means changing this table too.
int Artifact_Panel::Artifact_Tab_Kind(int tab) {
    switch (tab) {
        case 0: return EqType::Charm;
        case 1: return EqType::Artifact;
        case 2: return EqType::Tb;
        case 3: return EqType::Soul;
        case 4: return EqType::Wing;
        case 5: return EqType::SwordSoul;
        case 6: return EqType::Rune;
        default: return EqType::None;
    }
}

// Each tab clears the mark of the kind it shows (the wing tab the wing's, not the charm's).
void Artifact_Panel::totap_inven_9(int numb_) {
    State_Inven_9_Artifact = numb_;
    // Comes after the assignment, since the redraw shows whatever the state holds by then.
    Redraw_Click();
    Clear_New_Mark(Artifact_Tab_Kind(numb_));
}

// Switches within a page, so the kind on show stays the same and no mark is cleared; the two
// handlers below do likewise.
void Artifact_Panel::totap_9_0(int numb_) {
    State_Inven_9_0_Charm = numb_;
    Redraw_Click();
}

void Artifact_Panel::totap_9_0_infor(int numb_) {
    State_Inven_9_0_Infor = numb_;
    Redraw_Click();
}

void Artifact_Panel::totap_9_2_infor(int numb_) {
    State_Inven_9_2_Infor = numb_;
    Redraw_Click();
}

const eh::MessageTable* Artifact_Panel::messages() const {
    using P = Artifact_Panel;
    static const eh::MessageTable table = eh::MessageTable::of<P>()
                                              .on("totap_inven_9", &P::totap_inven_9)
                                              .on("totap_9_0", &P::totap_9_0)
                                              .on("totap_9_0_infor", &P::totap_9_0_infor)
                                              .on("totap_9_2_infor", &P::totap_9_2_infor);
    return &table;
}
