// The hunting ground's progression as the lobby controller runs it: the boss called by its
// button or by itself, the kills, the boss beaten or failed, the next stage after its 4 s
// banner, the next chapter and the hero's death with their reload 6 s later, the world
// map's jump; and what the fighting objects ask of the lobby (`LobbyServices`).
#include <algorithm>

#include "battle/field/Lobby_Enemey_Manager.h"
#include "battle/hero/Player_Control.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "economy/quests/FastQuest.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"

namespace {

// Both reload paths use this scene: the delayed one in Wait_Restart and the immediate one in
// togo_loadlevel. Each caller saves before it gets there.
constexpr const char* kReload = "9_Loading_tolobby";
constexpr int kText_New_Chapter = 493;
constexpr float kStageBanner = 4;
constexpr float kRestartWait = 6;

// A missing State_Main counts as an open gate, so a scene without one is not blocked.
bool Gate_Open() {
    const State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}

Lobby_Enemey_Manager* Field() { return Lobby_Enemey_Manager::instance.get(); }

// False without a field, so a true result also tells the caller that Field() is not null.
bool Quota_Reached() {
    const Lobby_Enemey_Manager* f = Field();
    return f && f->Now_Kill_Enemy >= f->Max_Kill_Enemy;
}

// A kill counted, then the quick quest's light check.
void Track(void (TrackingManager::*count)(int)) {
    if (TrackingManager* t = TrackingManager::instance.get()) (t->*count)(1);
    if (FastQuest* q = FastQuest::instance.get()) q->Check_Fast_Quest_Clear_Enemy_Kill();
}

}  // namespace

bool GameScript_UI_Lobby::Fight::ON_SleepMode() const { return SleepMode_Manager::ON_SleepMode; }

void GameScript_UI_Lobby::Fight::GET_EQ_DROP(int eq_type, int key) {
    // With a shop the whole drop is left to it and this returns at once; the grant and the save
    // below run only without one.
    if (Shop_Draw_Manager* shop = Shop_Draw_Manager::instance.get()) return shop->GET_EQ_DROP(eq_type, key);
    // A lobby without its shop: the grant alone.
    if (const DataBaseScript* rules = DataBaseScript::instance.get()) rules->Obtain_Eq(eq_type, key);
    lobby->SaveData_Lobby();
}

void GameScript_UI_Lobby::Fight::Check_Potion_Empty_Button() {
    if (Lobby_Unlock_Redon_Script* locks = Lobby_Unlock_Redon_Script::instance.get()) locks->Check_Potion_Empty_Button();
}

// ---------------------------------------------------------------- the boss fight

void GameScript_UI_Lobby::Start_Boss_Fight() {
    // This check also covers the two uses of Field() below, which are made without a null test.
    if (!Quota_Reached()) return;
    eh::log::info("hunting ground: the boss of " + Field()->Stage_Name() + " is called");
    // The flag goes up before the boss is made. From here on toboss and Check_Auto_Boss turn back,
    // so one quota calls one boss.
    IsBossBattle = true;
    Field()->Make_Boss();
    SetUI_BossBattle();
}

void GameScript_UI_Lobby::toboss() {
    if (!Gate_Open() || IsBossBattle) return;
    Start_Boss_Fight();
}

void GameScript_UI_Lobby::Check_Auto_Boss() {
    // Stricter than the button: the setting must be exactly 1 and no panel may be open, while
    // toboss asks only for the gate and no running fight.
    if (State_UI != state_ui::None || !Gate_Open() || eh::Prefs::GetInt("auto_boss") != 1 || IsBossBattle) return;
    Start_Boss_Fight();
}

// ---------------------------------------------------------------- kills

void GameScript_UI_Lobby::tokill_enemy(int /*index_*/) {
    Track(&TrackingManager::TRK_KILL_ENEMY);
    if (Lobby_Enemey_Manager* f = Field()) f->Death_Enemy();
}

void GameScript_UI_Lobby::tokill_boss(int /*index_*/) {
    Lobby_Enemey_Manager* f = Field();
    if (!f) return;
    // Copied now because ToNext_Stage and ToNext_Chapter overwrite Now_Stage.
    const int stage = f->Now_Stage;
    eh::log::info("hunting ground: the boss of " + f->Stage_Name() + " is beaten");
    Track(&TrackingManager::TRK_KILL_ENEMY_BOSS);
    if (TrackingManager* t = TrackingManager::instance.get()) t->TRK_Clear_Hunting_Ground();
    // A chapter has ten stages: beating stage 9 gives 10 and moves on within the chapter, beating
    // stage 10 gives 11 and starts the next chapter.
    if (stage + 1 >= 11)
        ToNext_Chapter();
    else
        ToNext_Stage(stage + 1);
    // Lowered only after the step to the next stage or chapter, so the save and redraw made there
    // still run with the flag up. SetUI_BossBattle then draws the finished state.
    IsBossBattle = false;
    SetUI_BossBattle();
    if (EffectManager* fx = EffectManager::instance.get()) fx->SYS_CLEAR();
}

void GameScript_UI_Lobby::tofail_boss() {
    eh::log::info("hunting ground: the boss ran out of time");
    IsBossBattle = false;
    // A failed fight goes back through the field's own reset: no banner, no wait, and no save made
    // here.
    if (Lobby_Enemey_Manager* f = Field()) f->Move_Stage_Reset();
    SetUI_BossBattle();
    if (EffectManager* fx = EffectManager::instance.get()) fx->SYS_FAIL();
}

// ---------------------------------------------------------------- stages and chapters

void GameScript_UI_Lobby::ToNext_Stage(int stage_next_) {
    Lobby_Enemey_Manager* f = Field();
    if (!f) return;
    // The new stage is set before SaveData_Lobby, so leaving the game during the banner does not
    // save from the old position.
    f->Now_Stage = stage_next_;
    f->Set_Map_All_Stop();
    SaveData_Lobby();
    State_UI_LOBBY = state_ui_lobby::Next_Stage;
    SetUI();
    start_routine(Wait_Start_Stage(stage_next_));
}

eh::Routine GameScript_UI_Lobby::Wait_Start_Stage(int ins_stage_next_) {
    co_await eh::WaitSeconds{kStageBanner};
    // The field is looked up again after the wait rather than kept across it, since it may have
    // gone in those seconds. The banner state is cleared either way.
    if (Lobby_Enemey_Manager* f = Field()) f->Move_Stage(ins_stage_next_);
    State_UI_LOBBY = state_ui_lobby::None;
    SetUI();
}

void GameScript_UI_Lobby::ToNext_Chapter() {
    Lobby_Enemey_Manager* f = Field();
    if (!f) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Without rules the current chapter counts as the last one, so the hero stays in it.
    const int last = rules ? rules->Max_Dungeon_Stage(game_mode::Hunting_Ground) : f->Now_Chapter;
    // Capped at the last chapter: with 5 chapters, chapter 4 leads to 5, and chapter 5 gives
    // min(6, 5) = 5 and is played again from stage 1. The inner max keeps the cap at 1 or more
    // when the rules report none.
    f->Now_Chapter = std::min(f->Now_Chapter + 1, std::max(last, 1));
    f->Now_Stage = 1;
    f->Set_Map_All_Stop();
    SaveData_Lobby();
    State_UI_LOBBY = state_ui_lobby::Restart;
    SetUI();
    const DataTableManager* tables = DataTableManager::Instance.get();
    // The entry is looked for before it is read; without the table or the entry the message goes
    // out with empty text.
    const std::string text =
        tables && tables->refLanguage.contains(kText_New_Chapter) ? tables->GetLanguageData(kText_New_Chapter) : "";
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage(text, system_message_style::Done);
    start_routine(Wait_Restart());
}

void GameScript_UI_Lobby::Death_Player() {
    eh::log::info("hunting ground: the hero fell");
    // Chapter and stage are not touched here, unlike in ToNext_Chapter, which shares the same
    // restart state and wait.
    State_UI_LOBBY = state_ui_lobby::Restart;
    SetUI();
    SaveData_Lobby();
    start_routine(Wait_Restart());
}

eh::Routine GameScript_UI_Lobby::Wait_Restart() {
    co_await eh::WaitSeconds{kRestartWait};
    // The scene manager is preferred; without one the engine loads the scene directly, so the
    // restart still happens.
    if (Scene_Manager* m = Scene_Manager::instance.get())
        m->LoadScene_Loading_String(kReload);
    else
        engine().load_scene(kReload);
}

void GameScript_UI_Lobby::togo_stage(int chapter_, int stage_) {
    if (!Gate_Open()) return;
    // Only a field can refuse a jump. Without one the check is skipped and the call comes down to
    // a save and a reload.
    if (Lobby_Enemey_Manager* f = Field(); f && !f->Reachable(chapter_, stage_)) {
        eh::log::warn("hunting ground: no jump to chapter " + std::to_string(chapter_) + " stage " +
                      std::to_string(stage_) + ", where the hero has not been");
        return;
    }
    if (Lobby_Enemey_Manager* f = Field()) {
        // Both values must be in place before togo_loadlevel, which saves first and then reloads
        // the scene.
        f->Now_Chapter = chapter_;
        f->Now_Stage = stage_;
    }
    togo_loadlevel();
}

void GameScript_UI_Lobby::togo_loadlevel() {
    SaveData_Lobby();
    Load_Scene(kReload);
}

// ---------------------------------------------------------------- the hero

void GameScript_UI_Lobby::Change_Player_Ability() {
    if (Player_Control* hero = Player_Script.get()) hero->Set_Chanage_Data();
}
