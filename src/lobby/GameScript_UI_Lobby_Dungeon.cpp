// The hand-off to a dungeon run.
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "platform/store/prefs.h"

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
