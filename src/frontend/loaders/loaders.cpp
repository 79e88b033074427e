#include "frontend/loaders/loaders.h"

#include "data/state_main.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"
#include "platform/ui/progress_bar.h"

namespace {
void set_scene_kind(State_Main::State_GameScene kind) {
    if (State_Main* s = State_Main::instance.get()) s->State_Scene = kind;
}
// Whatever road leads into the battle or the lobby, the scene kind follows the target, so
// battle loot never goes to a lobby that is not there.
void set_scene_kind_for(const std::string& target) {
    if (target == "GAME_M_1") set_scene_kind(State_Main::State_GameScene::Battle);
    if (target == "GAME_Lobby") set_scene_kind(State_Main::State_GameScene::Lobby);
}
void set_bar(const eh::Ref<eh::ProgressBar>& bar, float value) {
    if (eh::ProgressBar* b = bar.get()) b->set_value(value);
}
}  // namespace

// Every loader sets the time scale to 1 when it starts, so a paused battle does not freeze it.

void loading::start() {
    eh::Time::set_scale(1);
    streamtime = 0;
    boolscene = true;
    if (toLobby) {
        eh::Prefs::SetInt("REPEAT_NUM", 0);
        set_scene_kind(State_Main::State_GameScene::Lobby);
    }
    if (toDungeon || NextScene == "GAME_M_1") set_scene_kind(State_Main::State_GameScene::Battle);
}

void loading::update() {
    streamtime += eh::Time::delta();
    if (streamtime >= static_cast<float>(Time_Next) && boolscene) {
        boolscene = false;
        engine().load_scene(NextScene);
    }
}

void loading_Start::start() {
    eh::Time::set_scale(1);
    set_scene_kind_for(NextScene);
    streamtime = 0;
    boolscene = true;
}

void loading_Start::update() {
    streamtime += eh::Time::delta();
    set_bar(persent_bar, Time_Next > 0 ? streamtime / static_cast<float>(Time_Next) : 1.0f);
    if (streamtime >= static_cast<float>(Time_Next) && boolscene) {
        boolscene = false;
        engine().load_scene(NextScene);
    }
}

void loading_tolobby::start() {
    eh::Time::set_scale(1);
    eh::Prefs::SetInt("bgm", 0);
    streamtime = 0;
    boolscene = true;
}

void loading_tolobby::update() {
    streamtime += eh::Time::delta();
    set_bar(persent_bar, Time_Next > 0 ? streamtime / static_cast<float>(Time_Next) : 1.0f);
    if (streamtime >= static_cast<float>(Time_Next) && boolscene) {
        boolscene = false;
        engine().load_scene(NextScene);
    }
}

void loading_togame_mission::start() {
    eh::Time::set_scale(1);
    set_scene_kind(State_Main::State_GameScene::Battle);
    streamtime = 0;
    boolscene = true;
}

void loading_togame_mission::update() {
    streamtime += eh::Time::delta();
    if (streamtime >= static_cast<float>(Time_Next) && boolscene) {
        LoadMode1();
        boolscene = false;
    }
    set_bar(persent_bar, Time_Next > 0 ? streamtime / static_cast<float>(Time_Next) : 1.0f);
}

void loading_togame_mission::LoadMode1() { engine().load_scene("GAME_M_1"); }

void loading_togame_mission::LoadLevelScene() { LoadMode1(); }

void loading_wait::start() {
    eh::Time::set_scale(1);
    set_scene_kind_for(NextScene);
    start_routine(Wait_Next());
}

eh::Routine loading_wait::Wait_Next() {
    co_await eh::WaitSeconds{Time_Next};
    ToNextScene();
}

void loading_wait::ToNextScene() { engine().load_scene(NextScene); }

void loading_between_scenes::start() {
    int mode = eh::Prefs::GetInt("Mode");
    int map = eh::Prefs::GetInt("MISSION_MAP");
    if (mode == 0)
        Target = map >= 0 && static_cast<size_t>(map) < String_Mode_0.size() ? String_Mode_0[map] : std::string();
    else if (mode >= 1 && mode <= 6)
        Target = String_Mode_1_to_6[mode - 1];
    else
        Target = "GAME_M_1";
    set_scene_kind_for(Target);
    start_routine(Wait_Load());
}

eh::Routine loading_between_scenes::Wait_Load() {
    co_await eh::WaitSeconds{3.0f};
    IsDone = true;
    engine().load_scene(Target);
}
