// What the hero does with a pickup it collects: where the item is booked follows the scene
// kind (`State_Main::State_Scene`), through the fight's host (`Fight_Host`): the lobby's
// wallet in the hunting ground, the run's tallies in a stage run.
#include "battle/effects/ItemManager.h"
#include "battle/fight_scene_kind.h"
#include "battle/hero/Player_Control.h"
#include "battle/lobby_services.h"
#include "data/state_main.h"
#include "frontend/popups/EffectManager.h"
#include "platform/engine/object.h"

namespace {
using Scene = State_Main::State_GameScene;
}  // namespace

void Player_Control::Pickup_Effect() {
    if (Sleep_Mode::ON_SleepMode) return;
    if (ItemManager* items = ItemManager::instance.get())
        items->Make_FX_Hit_Item(0, transform().position(), transform().rotation(), &game_object());
}

void Player_Control::Get_Material(int material) {
    Pickup_Effect();
    if (LobbyServices* host = Fight_Host()) host->Get_Materials(material, 1, 1);
}

void Player_Control::Get_Soul(int monster) {
    Pickup_Effect();
    if (LobbyServices* host = Fight_Host()) host->Plus_Kill_Mon(monster, 1);
}

void Player_Control::Get_Potion(int potion) {
    Pickup_Effect();
    if (Current_Scene_Kind() != Scene::Lobby || potion < 0 || potion >= kHeroPotions) return;
    if (Potion_Have[potion] < Max_Potion_Have[potion]) Potion_Have[potion] += 1;
    if (LobbyServices* host = Fight_Host()) host->Get_Potion_Popup(potion, 1);
}

void Player_Control::Get_Items(int) { Pickup_Effect(); }
void Player_Control::Get_Box(int) { Pickup_Effect(); }

void Player_Control::GET_DROPED_EQ(int eq_type, int key) {
    Pickup_Effect();
    switch (Current_Scene_Kind()) {
        case Scene::Lobby: {
            // Granted at once, counted and saved; the card shows over the field only.
            LobbyServices* host = Fight_Host();
            if (host) host->GET_EQ_DROP(eq_type, key);
            const State_Main* s = State_Main::instance.get();
            if (host && host->State_UI() == state_ui::None && s && s->UI_ACTIVE) host->Get_Eq_UI_Popup(eq_type, key);
            break;
        }
        case Scene::Battle:
            // The run pays it at the clear.
            if (EffectManager* popups = EffectManager::instance.get()) popups->SYSMSG_INGAME_GET_EQ(eq_type, key);
            break;
        default: break;
    }
}
