// The hand-off to a dungeon run and the ticket labels of modes 3 to 6.
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"

namespace {
// The modes whose start asks for a ticket left today (mode 6 asks in its own entry panel).
bool Needs_Ticket_Here(int mode) {
    return mode == game_mode::Gold_Vault || mode == game_mode::Crystal_Caverns || mode == game_mode::Treasure_Guardian;
}
}  // namespace

void GameScript_UI_Lobby::Go_Dungeon(int mode, int value) {
    State_Main* s = State_Main::instance.get();
    if (s && !s->UI_ACTIVE) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (Needs_Ticket_Here(mode) && (!rules || rules->Now_Dungeon_Ticket(mode) <= 0)) return;
    SaveData_Lobby();
    eh::Prefs::SetInt("GAME_MODE", mode);
    eh::Prefs::SetInt("GAME_STAGE", value);
    Load_Scene("10_Loading_toDungeon");
}

void GameScript_UI_Lobby::SetUI_Ticket() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (!rules) return;
    int32_t* tickets[] = {&ticket_3, &ticket_4, &ticket_5, &ticket_6};
    for (int k = 0; k < 4; ++k) {
        const int mode = game_mode::Gold_Vault + k;
        *tickets[k] = rules->Now_Dungeon_Ticket(mode);
        if (eh::Label* label = Label_Ticket[static_cast<size_t>(k)].get()) {
            label->set_color(*tickets[k] > 0 ? eh::Color{0, 1, 0, 1} : eh::Color{1, 0, 0, 1});
            label->set_text(std::to_string(*tickets[k]) + " / " + std::to_string(rules->Max_Dungeon_Ticekt(mode)));
        }
    }
}
