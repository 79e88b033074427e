/*
 * Connects the quest panel's two tab levels and six badges to the screen, and puts Quest_Script on
 * the same object to handle the quests. A tap stores its tab number and redraws.
 */
#include "lobby/panels/quests/Quest_Panel.h"

#include "economy/quests/Quest_Script.h"
#include "lobby/Lobby_Badges.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"

void Quest_Panel::Bind(Screen& screen) {
    Bind_Tabs(screen, {{"State_Inven_4_Quest", &State_Inven_4_Quest}, {"State_Inven_4_1_Quest", &State_Inven_4_1_Quest}});
    Bind_Badges(screen, "RedIcon_Quest_Tap_", 6);
    Badge_Lit = [](const Lobby_Badges& b, size_t tab) { return tab < b.Quest_Tap.size() && b.Quest_Tap[tab]; };
    // Bound here because it shares this screen, which the mounting code finishes as soon as this
    // Bind returns.
    game_object().add_component<Quest_Script>()->Bind(screen);
}

// The quest tabs answer while the input gate is closed too.
void Quest_Panel::totap_quest(int numb_) {
    State_Inven_4_Quest = numb_;
    Redraw_Click();
}

void Quest_Panel::totap_4_1_quest(int numb_) {
    State_Inven_4_1_Quest = numb_;
    Redraw_Click();
}

const eh::MessageTable* Quest_Panel::messages() const {
    // Built on the first call and shared by later ones; the text names select the methods.
    static const eh::MessageTable table = eh::MessageTable::of<Quest_Panel>()
                                              .on("totap_quest", &Quest_Panel::totap_quest)
                                              .on("totap_4_1_quest", &Quest_Panel::totap_4_1_quest);
    return &table;
}
