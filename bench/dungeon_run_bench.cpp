// Dungeon stage runs headless as the game plays them: a whole run of the first mode's first
// stage in the automatic mode (its counter "x_realtime" is game time over wall time on one
// core), and one battle frame with 10, 50 and 200 monsters alive (the frame's cost per
// monster shows whether it grows more than linearly).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "battle/battle_messages.h"
#include "battle/hero/Player_Control.h"
#include "battle/monsters/Enemy_Control.h"
#include "battle/run/Battle_Enemey_Manager.h"
#include "battle/run/GameScript_Battle.h"
#include "bench_rig.h"
#include "data/data_manager.h"
#include "frontend/tutorials/tutorials.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"

namespace {

constexpr float kDt = 1.0f / 60;

struct Battle : bench_rig::Game {
    Battle() {
        // A hero that clears the stage: the best sword, past the tutorial.
        GameData& r = DataManager::Instance()->gameData;
        r.Equiped_Sword = 36;
        r.Bool_Sword[36] = true;
        r.Bool_Charm[1] = true;
        r.playerLevel = 30;
        eh::Prefs::SetInt("auto_on", 0);
    }
    void enter(int mode, int stage) {
        eh::Prefs::SetInt("GAME_MODE", mode);
        eh::Prefs::SetInt("GAME_STAGE", stage);
        eh::Prefs::SetInt("REPEAT_NUM", 0);
        engine.load_scene_now("GAME_M_1");
    }
    void step() {
        input.begin_frame();
        engine.step(kDt);
    }
};

void BM_DungeonRunWhole(benchmark::State& state) {
    Battle b;
    double game_seconds = 0, wall_seconds = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        eh::Random::seed(static_cast<uint64_t>(runs) + 1);
        b.enter(1, 1);
        const auto t0 = std::chrono::steady_clock::now();
        int frames = 0;
        for (; frames < 60 * 200; ++frames) {
            b.step();
            const GameScript_Battle* g = GameScript_Battle::instance.get();
            if (g && (g->GAME_STATE == GameScript_Battle::Result_Panel || g->GAME_STATE == GameScript_Battle::Defeat_Panel))
                break;
        }
        wall_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        game_seconds += frames * static_cast<double>(kDt);
        ++runs;
    }
    state.counters["game_s_per_run"] = game_seconds / static_cast<double>(runs);
    state.counters["x_realtime"] = game_seconds / wall_seconds;
}
BENCHMARK(BM_DungeonRunWhole)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of a stage run with `n` monsters alive around an undead hero.
void BM_BattleFrameMonsters(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Battle b;
    eh::Random::seed(9);
    eh::Prefs::SetInt("auto_on", 1);  // the hero stands: it neither kills nor walks off
    eh::Prefs::SetInt("AUTO_MODE", 0);
    b.enter(1, 1);
    for (int i = 0; i < 60 * 4; ++i) b.step();  // the boss and its five companions are there
    int alive = 0;
    for (Enemy_Control* m : b.engine.find_objects_of_type<Enemy_Control>()) alive += m->Dead_This ? 0 : 1;
    for (int i = alive; i < n; ++i) {
        const float a = static_cast<float>(i) * 2.399963f, r = 3.0f + 0.09f * static_cast<float>(i);
        eh::GameObject* m = b.engine.instantiate("enemy_1", eh::Vec3{r * std::cos(a), 0, r * std::sin(a)});
        battle::Send(*m, battle_msg::Set_Dungeon_Monster);
        battle::Send(*m, battle_msg::Init_Enemy_Data, int32_t{1});
    }
    for (auto _ : state) {
        if (Player_Control* h = Player_Control::instance.get()) {
            h->IsUndead = true;
            h->P_Hp = h->P_Max_Hp;
        }
        for (Enemy_Control* m : b.engine.find_objects_of_type<Enemy_Control>()) m->hp = m->max_hp;  // none dies
        b.step();
    }
    state.counters["monsters"] = n;
    state.counters["s_per_monster"] = benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrameMonsters)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
