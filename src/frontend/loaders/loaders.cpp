/*
 * Carries the game from one scene to the next after a wait. The start methods set the scene kind
 * in State_Main, so it is already right when the next scene opens. The timed loaders call Begin at
 * start, then Tick each frame, which reports the end of the wait once. The other two wait in a
 * routine instead. Filling a bar is separate from the decision to load, so a missing bar delays
 * nothing.
 */
#include "frontend/loaders/loaders.h"

#include "data/state_main.h"
#include "platform/core/log.h"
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
    // A target with another name leaves the scene kind as it was.
    if (target == "GAME_M_1") set_scene_kind(State_Main::State_GameScene::Battle);
    if (target == "GAME_Lobby") set_scene_kind(State_Main::State_GameScene::Lobby);
}
void fill_bar(const eh::Ref<eh::ProgressBar>& bar, float value) {
    if (eh::ProgressBar* b = bar.get()) b->set_value(value);
}
}  // namespace

void TimedLoader::Begin() {
    eh::Time::set_scale(1);
    streamtime = 0;
    boolscene = true;
}

// Clearing boolscene makes the true result come once, though the clock runs on; without it every
// later frame would ask for the scene again.
bool TimedLoader::Tick() {
    streamtime += eh::Time::delta();
    if (streamtime >= static_cast<float>(Time_Next) && boolscene) {
        boolscene = false;
        return true;
    }
    return false;
}

// With Time_Next 4 and 1 second gone this is 0.25, and it can pass 1 on the last frame. A wait of
// 0 counts as full, which avoids dividing by zero.
float TimedLoader::Fraction() const { return Time_Next > 0 ? streamtime / static_cast<float>(Time_Next) : 1.0f; }

void TimedLoader::Fill(const eh::Ref<eh::ProgressBar>& bar, float value) { fill_bar(bar, value); }

void loading::start() {
    Begin();
    if (toLobby) {
        eh::Prefs::SetInt("REPEAT_NUM", 0);
        set_scene_kind(State_Main::State_GameScene::Lobby);
    }
    // Comes after the lobby case, so Battle wins when both apply.
    if (toDungeon || NextScene == "GAME_M_1") set_scene_kind(State_Main::State_GameScene::Battle);
}

void loading::update() {
    // Ticks first, so the bar includes this frame's time, and loads last, after the bar is filled.
    bool due = Tick();
    Fill(persent_bar, Fraction());
    if (due) engine().load_scene(NextScene);
}

void loading_Start::start() {
    Begin();
    set_scene_kind_for(NextScene);
}

void loading_Start::update() {
    bool due = Tick();
    Fill(persent_bar, Fraction());
    if (due) engine().load_scene(NextScene);
}

void loading_tolobby::start() {
    Begin();
    eh::Prefs::SetInt("bgm", 0);
    // Like the general loader's road into the lobby: no repeat run goes on, and the hero
    // and the drops see the lobby.
    eh::Prefs::SetInt("REPEAT_NUM", 0);
    set_scene_kind(State_Main::State_GameScene::Lobby);
}

void loading_tolobby::update() {
    bool due = Tick();
    Fill(persent_bar, Fraction());
    if (due) engine().load_scene(NextScene);
}

void loading_togame_mission::start() {
    Begin();
    set_scene_kind(State_Main::State_GameScene::Battle);
}

void loading_togame_mission::update() {
    if (Tick()) LoadMode1();
    Fill(persent_bar, Fraction());
}

void loading_togame_mission::LoadMode1() { engine().load_scene("GAME_M_1"); }

void loading_togame_mission::LoadLevelScene() { LoadMode1(); }

void loading_wait::start() {
    eh::Time::set_scale(1);
    set_scene_kind_for(NextScene);
    elapsed_ = 0;
    start_routine(Wait_Next());
}

void loading_wait::update() {
    // This clock feeds only the bar; the routine started above decides when the scene loads.
    elapsed_ += eh::Time::delta();
    fill_bar(persent_bar, Time_Next > 0 ? elapsed_ / Time_Next : 1.0f);
}

eh::Routine loading_wait::Wait_Next() {
    co_await eh::WaitSeconds{Time_Next};
    ToNextScene();
}

void loading_wait::ToNextScene() { engine().load_scene(NextScene); }

void loading_between_scenes::start() {
    int mode = eh::Prefs::GetInt("Mode");
    int map = eh::Prefs::GetInt("MISSION_MAP");
    // Mode 0 picks by map, and modes 1 to 6 use elements 0 to 5, so mode 3 reads element 2. The
    // bounds test turns a bad map into an empty name, caught below.
    if (mode == 0)
        Target = map >= 0 && static_cast<size_t>(map) < String_Mode_0.size() ? String_Mode_0[map] : std::string();
    else if (mode >= 1 && mode <= 6)
        Target = String_Mode_1_to_6[mode - 1];
    else
        Target = "GAME_M_1";
    if (Target.empty()) {
        eh::log::warn("loading_between_scenes: no scene for mode " + std::to_string(mode) + ", map " +
                      std::to_string(map) + ": going to GAME_M_1");
        Target = "GAME_M_1";
    }
    // Runs after the fallback, so the scene kind matches the scene really loaded.
    set_scene_kind_for(Target);
    start_routine(Wait_Load());
}

eh::Routine loading_between_scenes::Wait_Load() {
    co_await eh::WaitSeconds{3.0f};
    IsDone = true;
    engine().load_scene(Target);
}
