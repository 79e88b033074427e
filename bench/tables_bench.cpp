// Loading the 37 game tables from a generated set about the size of the shipped content
// (about 1 MB of CSV text, most of it in the two text tables), and looking rows up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench_rig.h"
#include "data/tables/DataTableManager.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"

namespace {

// Builds one table as CSV text from the record's own column list, so the header and the cell types
// follow the record when its columns change. Lines are joined with CR LF and the last has no line
// ending.
template <class R>
std::string make_table(int rows, int text_width) {
    std::string text = "KEY";
    for (const auto& c : R::columns()) text += "," + std::string(c.name);
    for (int k = 1; k <= rows; ++k) {
        text += "\r\n" + std::to_string(k);
        int i = 0;
        for (const auto& c : R::columns()) {
            // Counts columns of every type from 1, so neighbouring cells differ. In row 3 an
            // integer in the second column is 3 * 7 + 2 = 23; a float in row 105 is 5.25; text in
            // the first column is a run of the letter b.
            ++i;
            switch (c.type) {
                case tables::ColumnType::Int: text += "," + std::to_string(k * 7 + i); break;
                case tables::ColumnType::Float: text += "," + std::to_string(k % 100) + ".25"; break;
                case tables::ColumnType::Text: text += "," + std::string(static_cast<size_t>(text_width), char('a' + i % 26)); break;
            }
        }
    }
    return text;
}

// Writes the set once into a temporary asset root; returns the settings that name it.
struct GeneratedSet {
    // Declared before root, which is initialised from its path.
    bench_rig::Temp_Dir dir;
    std::string root = dir.path;
    nlohmann::json settings = nlohmann::json::object();
    size_t bytes = 0;
    GeneratedSet() {
        std::filesystem::create_directories(root + "/tables");
        auto write = [&](std::string_view text_name, const std::string& text) {
            // Drops the four characters of the csv_ prefix: csv_Language is written to
            // tables/Language.csv.
            const std::string file = "tables/" + std::string(text_name.substr(4)) + ".csv";
            // Binary mode keeps the CR LF pairs as they were built. The stream is a temporary, so
            // the file is flushed and closed by the end of this statement.
            std::ofstream(root + "/" + file, std::ios::binary) << text;
            settings[std::string(text_name)] = file;
            bytes += text.size();
        };
// Expanded once for each entry of the table list. The two text tables get 1400 rows with
// 24-character cells and the others 120 rows with 10; the lookup benchmark relies on both row
// counts.
#define EH_BENCH_TABLE(text, map, record, suffix)                                       \
    {                                                                                   \
        const bool is_text = std::string_view(#text) == "csv_Language" || std::string_view(#text) == "csv_Name"; \
        write(#text, make_table<record>(is_text ? 1400 : 120, is_text ? 24 : 10));      \
    }
        EH_DATA_TABLES(EH_BENCH_TABLE)
#undef EH_BENCH_TABLE
    }
};

// Written on first use and shared by both benchmarks, outside their timed loops.
GeneratedSet& generated() {
    static GeneratedSet set;
    return set;
}

void BM_LoadAll37Tables(benchmark::State& state) {
    GeneratedSet& set = generated();
    eh::Assets::set_root(set.root);
    // A new manager on each pass makes every load start from nothing; its destruction falls inside
    // the timed loop too.
    for (auto _ : state) {
        DataTableManager m;
        std::string error;
        m.Apply_Settings(set.settings, error);
        if (!m.Initialize()) state.SkipWithError(m.load_error->message().c_str());
        benchmark::DoNotOptimize(m.refLanguage.size());
    }
    // Total bytes over all passes, from which the library reports a rate.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * set.bytes));
    state.counters["set_bytes"] = static_cast<double>(set.bytes);
}
BENCHMARK(BM_LoadAll37Tables)->Unit(benchmark::kMillisecond);

void BM_TextAndRowLookups(benchmark::State& state) {
    GeneratedSet& set = generated();
    eh::Assets::set_root(set.root);
    auto store = eh::make_memory_store();
    eh::Prefs::install(store.get());
    // The language is chosen before the manager is created and loaded.
    eh::Prefs::SetInt("Language", 5);
    DataTableManager m;
    std::string error;
    m.Apply_Settings(set.settings, error);
    m.Initialize();
    int id = 0;
    for (auto _ : state) {
        // Runs through 1 to 1400 and then wraps: 1400 % 1400 + 1 is 1. The weapon row below wraps
        // within 1 to 120 in the same way, so every key exists in the generated set.
        id = id % 1400 + 1;
        benchmark::DoNotOptimize(m.GetLanguageData(id));
        benchmark::DoNotOptimize(m.refWeapon[id % 120 + 1].WP_DAMAGE);
    }
    // The store is a local, so its pointer is withdrawn before it is destroyed.
    eh::Prefs::install(nullptr);
}
BENCHMARK(BM_TextAndRowLookups);

}  // namespace
