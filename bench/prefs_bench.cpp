// A committed preference write on a file store (WAL, synchronous=NORMAL). Goal: under 0.1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_rig.h"
#include "platform/store/prefs.h"

namespace {

// A file store in a fresh directory under /tmp, removed afterwards.
class TempStore {
public:
    TempStore() : store_(eh::open_sqlite_store(dir_.path + "/prefs.db")) {}
    eh::PrefStore& operator*() { return *store_; }

private:
    bench_rig::Temp_Dir dir_;
    std::unique_ptr<eh::PrefStore> store_;
};

void BM_PrefsWriteInt(benchmark::State& state) {
    TempStore store;
    int32_t i = 0;
    for (auto _ : state) (*store).set_int("GAME_STAGE", ++i);
}
BENCHMARK(BM_PrefsWriteInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsWriteText(benchmark::State& state) {
    TempStore store;
    std::string value(static_cast<size_t>(state.range(0)), 'a');
    int32_t i = 0;
    for (auto _ : state) {
        value[0] = static_cast<char>('a' + (++i % 26));
        (*store).set_string("TIME_SAVE", value);
    }
}
// A short setting, and a save-record-sized text.
BENCHMARK(BM_PrefsWriteText)->Arg(24)->Arg(32 << 10)->Unit(benchmark::kMicrosecond);

void BM_PrefsReadInt(benchmark::State& state) {
    TempStore store;
    (*store).set_int("GAME_MODE", 3);
    for (auto _ : state) benchmark::DoNotOptimize((*store).get_int("GAME_MODE"));
}
BENCHMARK(BM_PrefsReadInt)->Unit(benchmark::kMicrosecond);

}  // namespace
