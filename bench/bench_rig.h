// What the benchmarks that run the game share: the record filled to its longest, a folder of
// their own under /tmp, and the game assembled as the runner does, past its logo scene.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "data/record/game_data.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"

namespace bench_rig {

// Every array of the record filled, so its JSON is as long as a well-played record's.
inline void Fill_Arrays(GameData& d) {
    std::mt19937 gen(2024);
    for (const FieldInfo& f : GameData::Fields()) {
        switch (f.kind) {
            case FieldKind::IntArray:
                for (auto& v : f.of<FieldKind::IntArray>(d)) v = static_cast<int32_t>(gen() % 100000);
                break;
            case FieldKind::BoolArray: {
                auto& v = f.of<FieldKind::BoolArray>(d);
                for (size_t i = 0; i < v.size(); ++i) v[i] = gen() & 1;
                break;
            }
            case FieldKind::FloatArray:
                for (auto& v : f.of<FieldKind::FloatArray>(d)) v = static_cast<float>(gen() % 1000000) / 37.0f;
                break;
            default: break;
        }
    }
}

// A fresh folder under /tmp, removed with all it holds when the rig goes.
struct Temp_Dir {
    std::string path = [] {
        char name[] = "/tmp/emberhunt-bench-XXXXXX";
        return std::string(mkdtemp(name) ? name : "");
    }();
    Temp_Dir() = default;
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;
    ~Temp_Dir() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

// The store (a memory store unless one is given), the device and the input installed, and the
// game's scenes registered on the engine, its logo scene loaded and stepped once: the data
// core stands, no other scene is loaded.
struct Game {
    std::unique_ptr<eh::PrefStore> store;
    eh::ScriptedDevice device;
    eh::Input input;
    eh::Engine engine;
    explicit Game(std::unique_ptr<eh::PrefStore> on = nullptr) : store(on ? std::move(on) : eh::make_memory_store()) {
        eh::Prefs::install(store.get());
        eh::Device::install(&device);
        eh::Input::install(&input);
        emberhunt::register_script_order(engine);
        emberhunt::register_scenes(engine);
        engine.load_scene_now("0_Logo");
        engine.step(1.0f / 60);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() {
        eh::Input::install(nullptr);
        eh::Device::install(nullptr);
        eh::Prefs::install(nullptr);
    }
};

}  // namespace bench_rig
