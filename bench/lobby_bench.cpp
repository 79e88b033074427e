// A frame of the lobby as the game assembles it (its screen, the controller, the data core,
// the hunting-ground field with its hero): stepped headless, and stepped and drawn with the
// software renderer at 1280 x 720, with the field view and with a panel open; and the field
// at its fullest: every spawner's thirty slots taken and the boss fight on, its bars drawn.
// And the lobby's save on the real store with a record filled to its longest: the cost to the
// frame that asks (its p99 takes in the store's checkpoints), beside the whole save's.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/battle_messages.h"
#include "battle/field/EnemySpawner.h"
#include "battle/field/Lobby_Enemey_Manager.h"
#include "battle/hero/Player_Control.h"
#include "bench_rig.h"
#include "data/data_manager.h"
#include "data/record/game_data.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"

namespace {

// The lobby loaded past the logo, with bottom panel `panel` open (0: none).
struct Lobby : bench_rig::Game {
    explicit Lobby(int panel, std::unique_ptr<eh::PrefStore> on = nullptr) : Game(std::move(on)) {
        // A hero past level 0, whom the welcome tutorial does not greet (and hold the lobby).
        DataManager::Instance()->gameData.playerLevel = 1;
        engine.load_scene_now("GAME_Lobby");
        for (int i = 0; i < 5; ++i) engine.step(1.0f / 60);
        if (panel) GameScript_UI_Lobby::instance->SelectBot(panel);
        engine.step(1.0f / 60);
    }
};

void BM_LobbyFrameHeadless(benchmark::State& state) {
    Lobby lobby(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        lobby.input.begin_frame();
        lobby.engine.step(1.0f / 60);
    }
}
BENCHMARK(BM_LobbyFrameHeadless)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameDrawn(benchmark::State& state) {
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    Lobby lobby(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        lobby.input.begin_frame();
        lobby.engine.step(1.0f / 60);
        presenter.draw(lobby.engine);
    }
}
BENCHMARK(BM_LobbyFrameDrawn)->Arg(0)->Arg(1)->Arg(3)->Arg(9)->Unit(benchmark::kMillisecond);

// Every spawner fills its thirty slots at once and the boss of the stage comes; the hero
// stands its ground without striking or taking harm, and the boss's time does not run out,
// so the field stays as full as it gets however long the benchmark runs.
void Fill_Field(Lobby& lobby) {
    Lobby_Enemey_Manager& field = *Lobby_Enemey_Manager::instance;
    for (const auto& s : field.Spawners) {
        s->Set_Max_Object(EnemySpawner::kSlots);
        s->TimeStream = s->TimeSpawn + 1;
    }
    Player_Control& hero = *Player_Control::instance;
    hero.set_enabled(false);
    hero.IsUndead = true;
    lobby.engine.step(1.0f / 60);
    field.Now_Kill_Enemy = field.Max_Kill_Enemy;
    GameScript_UI_Lobby::instance->toboss();
    for (int i = 0; i < 200; ++i) lobby.engine.step(1.0f / 60);
    if (eh::GameObject* boss = field.INS_BOSS_NOW.get()) battle::Send(*boss, battle_msg::to_timer, 1e9f);
}

void BM_LobbyFieldFullest(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    std::unique_ptr<eh::Presenter> presenter;
    if (drawn) presenter = std::make_unique<eh::Presenter>(eh::Presenter::Mode::Offscreen);
    Lobby lobby(0);
    Fill_Field(lobby);
    int monsters = 0;
    for (const auto& s : Lobby_Enemey_Manager::instance->Spawners) monsters += s->Live_Count();
    for (auto _ : state) {
        lobby.input.begin_frame();
        lobby.engine.step(1.0f / 60);
        if (presenter) presenter->draw(lobby.engine);
    }
    state.counters["monsters"] = monsters;
    state.counters["boss"] = Lobby_Enemey_Manager::instance->INS_BOSS_NOW.get() ? 1 : 0;
}
BENCHMARK(BM_LobbyFieldFullest)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The lobby on an SQLite store in a folder of its own, its record filled.
struct SavingLobby {
    bench_rig::Temp_Dir dir;
    Lobby lobby{0, eh::open_sqlite_store(dir.path + "/prefs.sqlite3")};
    SavingLobby() { bench_rig::Fill_Arrays(DataManager::Instance()->gameData); }
    ~SavingLobby() { eh::Prefs::WaitForBackgroundWrites(); }
};

double P99(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[std::min(s.size() - 1, static_cast<size_t>(0.99 * static_cast<double>(s.size())))];
}
double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// One save a repetition; between them a few frames run and the save before has landed, as
// saves come seconds apart in play. Enough saves to fill the journal a few times over.
void Save_Repetition(benchmark::State& state, bool whole) {
    static SavingLobby rig;
    for (auto _ : state) {
        state.PauseTiming();
        eh::Prefs::WaitForBackgroundWrites();
        for (int i = 0; i < 3; ++i) rig.lobby.engine.step(1.0f / 60);
        state.ResumeTiming();
        GameScript_UI_Lobby::instance->SaveData_Lobby();
        if (whole) eh::Prefs::WaitForBackgroundWrites();
    }
}

void BM_SaveData_Lobby_Frame(benchmark::State& state) { Save_Repetition(state, false); }
BENCHMARK(BM_SaveData_Lobby_Frame)->Iterations(1)->Repetitions(300)->ComputeStatistics("p99", P99)
    ->ComputeStatistics("max", Max)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

void BM_SaveData_Lobby_Whole(benchmark::State& state) { Save_Repetition(state, true); }
BENCHMARK(BM_SaveData_Lobby_Whole)->Iterations(1)->Repetitions(300)->ComputeStatistics("p99", P99)
    ->ComputeStatistics("max", Max)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace
