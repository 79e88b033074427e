// The cost of saving the whole record (JSON, cipher, Base64 and the committed write to the
// SQLite store), beside the cipher alone on the same JSON bytes. Every array of the record
// is filled, so the JSON is as long as a well-played record's. Each figure is one save,
// repeated 100 times: read the median and the max.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench_rig.h"
#include "data/data_manager.h"
#include "data/record/record_json.h"
#include "data/store/cipher.h"
#include "data/store/encrypted_prefs.h"
#include "data/store/store_settings.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"

namespace {

// The record filled to its longest, with a gold amount and an id as long as they come.
void Fill(GameData& d) {
    bench_rig::Fill_Arrays(d);
    d.gold = 123456789.125;
    d.UserID = "A1B2C3D4E5F6";
}

struct Rig {
    bench_rig::Temp_Dir dir;
    std::unique_ptr<eh::PrefStore> store;
    eh::ScriptedDevice device;
    std::unique_ptr<eh::Engine> engine;
    DataManager* owner = nullptr;

    Rig() {
        store = eh::open_sqlite_store(dir.path + "/prefs.sqlite3");
        eh::Prefs::install(store.get());
        eh::Device::install(&device);
        engine = std::make_unique<eh::Engine>();
        owner = engine->create("_DataManager").add_component<DataManager>();
        Fill(owner->gameData);
    }
    ~Rig() {
        owner = nullptr;
        engine.reset();
        eh::Device::install(nullptr);
        eh::Prefs::install(nullptr);
    }
};

double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

void BM_SaveData_FilledRecord(benchmark::State& state) {
    // One store for all 100 saves, as in one run of the game.
    static Rig rig;
    for (auto _ : state) benchmark::DoNotOptimize(rig.owner->SaveData());
    state.counters["json_bytes"] = static_cast<double>(ToJson(rig.owner->gameData).size());
}
BENCHMARK(BM_SaveData_FilledRecord)->Iterations(1)->Repetitions(100)->ComputeStatistics("max", Max)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

void BM_CipherAlone_SameJson(benchmark::State& state) {
    GameData d;
    Fill(d);
    const std::string json = ToJson(d);
    const cipher::Key key = cipher::md5(StoreSettings::Load().pass_phrase);
    static std::string out;  // reused, as the save reuses its buffers
    for (auto _ : state) {
        cipher::encrypt_3des_into(key, json, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["json_bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_CipherAlone_SameJson)->Iterations(1)->Repetitions(100)->ComputeStatistics("max", Max)->Unit(benchmark::kMillisecond)->ReportAggregatesOnly(true);

}  // namespace
