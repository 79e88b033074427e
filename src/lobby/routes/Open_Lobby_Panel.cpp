/*
 * Puts a lobby route behind the hero's level: a level too low for the bottom button brings up the
 * unlock popup, otherwise the lobby follows the route and its answer is returned.
 */
#include "lobby/routes/Open_Lobby_Panel.h"

#include "data/data_manager.h"
#include "data/services/unlock_levels.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Lobby_Badges.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"

bool Open_Lobby_Panel(int bottom_button, std::string_view route) {
    GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get();
    if (!lobby) return false;
    const DataManager* owner = DataManager::Instance();
    // With no data manager the level counts as 0.
    const int32_t level = owner ? owner->gameData.playerLevel : 0;
    if (!Unlock_Open(level, Unlock_Levels::Get().Levels().Bottom_Button(bottom_button))) {
        if (Lobby_Unlock_Redon_Script* locks = Lobby_Unlock_Redon_Script::instance.get()) locks->ToPopup_Unlock_Lv(bottom_button);
        return false;
    }
    return lobby->Go(route);
}
