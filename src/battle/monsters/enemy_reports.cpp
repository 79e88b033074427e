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
    return s ? s->State_Scene : Scene::Main;
}

}  // namespace

void Pay(int gold, int exp, bool boss, eh::Vec3 p) {
    switch (Scene_Kind()) {
        case Scene::Lobby:
            LobbyServices::Get().Get_Gold(gold);
            LobbyServices::Get().Get_Exp(exp);
            HuntingFieldServices::Get().Drop_Lobby_Equipment(boss, p.x, p.y, p.z);
            HuntingFieldServices::Get().Drop_Lobby_Materials(boss, p.x, p.y, p.z);
            break;
        case Scene::Battle:
            BattleRunServices::Get().Get_Gold(gold);
            BattleRunServices::Get().Get_Exp(exp);
            break;
        default: break;
    }
}

void Kill_Enemy(int monster) {
    switch (Scene_Kind()) {
        case Scene::Lobby: LobbyServices::Get().tokill_enemy(monster); break;
        case Scene::Battle: BattleRunServices::Get().tokill_enemy(monster); break;
        default: break;
    }
}

void Kill_Boss(int monster, eh::Vec3 position) {
    switch (Scene_Kind()) {
        case Scene::Lobby: LobbyServices::Get().tokill_boss(monster); break;
        case Scene::Battle:
            BattleRunServices::Get().tokill_boss(monster);
            BattleRunServices::Get().Drop_Equipment_Items(position);
            break;
        default: break;
    }
}

void Boss_Time_Out(bool chest) {
    switch (Scene_Kind()) {
        case Scene::Lobby: LobbyServices::Get().tofail_boss(); break;
        case Scene::Battle:
            if (chest) BattleRunServices::Get().toclear_boss_chestking();
            else BattleRunServices::Get().tofail_boss();
            break;
        default: break;
    }
}

void Chest_Damage(int damage) {
    if (Scene_Kind() == Scene::Battle) BattleRunServices::Get().Get_Dam_M5(damage);
}

}  // namespace enemy_reports
