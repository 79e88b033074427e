/*
 * Routes what happens to a monster to the fight's controllers, with the scene kind read anew on
 * each call. Payouts, kills and a boss's time-out need the host from Fight_Host and do nothing
 * without it, drops included. The scene kind then decides whether the hunting ground or the stage
 * run is called as well.
 */
#include "battle/monsters/enemy_reports.h"

#include "battle/field_services.h"
#include "battle/lobby_services.h"
#include "battle/run_services.h"
#include "data/state_main.h"

namespace enemy_reports {

namespace {

using Scene = State_Main::State_GameScene;

Scene Scene_Kind() {
    const State_Main* s = State_Main::instance.get();
    // Without a State_Main the kind is Main, which matches neither the Lobby nor the Battle test.
    return s ? s->State_Scene : Scene::Main;
}

}  // namespace

void Pay(int gold, int exp, bool boss, eh::Vec3 p) {
    LobbyServices* host = Fight_Host();
    if (!host) return;
    host->Get_Gold(gold);
    host->Get_Exp(exp);
    if (Scene_Kind() == Scene::Lobby) {
        HuntingFieldServices::Get().Drop_Lobby_Equipment(boss, p.x, p.y, p.z);
        HuntingFieldServices::Get().Drop_Lobby_Materials(boss, p.x, p.y, p.z);
    }
}

void Kill_Enemy(int monster) {
    if (LobbyServices* host = Fight_Host()) host->tokill_enemy(monster);
}

void Kill_Boss(int monster, eh::Vec3 position) {
    LobbyServices* host = Fight_Host();
    if (!host) return;
    host->tokill_boss(monster);
    if (Scene_Kind() == Scene::Battle) BattleRunServices::Get().Drop_Equipment_Items(position);
}

void Boss_Time_Out(bool chest) {
    LobbyServices* host = Fight_Host();
    if (!host) return;
    // Both conditions must hold: a chest boss outside a stage run still counts as failed.
    if (chest && Scene_Kind() == Scene::Battle) BattleRunServices::Get().toclear_boss_chestking();
    else host->tofail_boss();
}

void Chest_Damage(int damage) {
    if (Scene_Kind() == Scene::Battle) BattleRunServices::Get().Get_Dam_M5(damage);
}

}  // namespace enemy_reports
