// A small world for front-end tests: an engine, a store in memory, a scripted device, the flag
// holder, and a few registered scenes that only record that they were loaded.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "data/state_main.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/runner/headless.h"
#include "platform/store/prefs.h"

struct FrontendWorld {
    std::unique_ptr<eh::PrefStore> store = eh::make_memory_store();
    eh::ScriptedDevice device;
    eh::Input input;
    eh::Engine engine;
    eh::HeadlessRunner runner{engine};
    std::map<std::string, int> loads;  // scene name -> times it was assembled

    FrontendWorld() {
        eh::Prefs::install(store.get());
        eh::Device::install(&device);
        eh::Input::install(&input);
        for (const char* name : {"Start", "GAME_Lobby", "GAME_M_1", "1_Check_GDPR", "2_Start", "Target", "Back"}) {
            std::string n = name;
            engine.register_scene(n, [this, n](eh::Engine& e) {
                loads[n]++;
                flags(e);
            });
        }
    }
    ~FrontendWorld() {
        eh::Input::install(nullptr);
        eh::Device::install(nullptr);
        eh::Prefs::install(nullptr);
    }
    // The persistent flag holder, as the boot scene makes it.
    void flags(eh::Engine& e) {
        if (State_Main::instance) return;
        auto& o = e.create("State_Main");
        o.add_component<State_Main>();
        e.dont_destroy_on_load(&o);
    }
    // Steps frames, beginning each input frame as the window does.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            input.begin_frame();
            runner.run_frames(1);
        }
    }
};
