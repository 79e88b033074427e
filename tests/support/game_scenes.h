// The world with every scene of the game registered as the executable registers them, for
// tests that load the real scenes and play them by path.
#pragma once
#include <string>

#include "scenes/data_core.h"
#include "scenes/scene_list.h"
#include "support/data_world.h"

namespace test_support {

class GameScenes : public DataCoreWorld {
public:
    GameScenes(const char* language, const char* country) {
        device.language = language;
        device.country = country;
        emberhunt::register_script_order(*engine);
        emberhunt::register_scenes(*engine);
    }
    // Loads `scene` now and runs its first frame.
    void load(const std::string& scene) {
        engine->load_scene_now(scene);
        frames(1);
    }
    // As the executable starts in a scene: the boot scene's frame first (the record, the
    // chosen language, the tables), then the scene.
    void start_in(const std::string& scene) {
        load(emberhunt::kBootScene);
        load(scene);
    }
    // The active scene after `n` more frames.
    std::string scene_after(int n) {
        frames(n);
        return engine->active_scene();
    }
    bool shown(const std::string& path) const { return find(path) != nullptr; }
    // The back key pressed for one frame and released.
    void press_back() {
        input.begin_frame();
        input.key_down(eh::Key::Escape);
        engine->step(1.0f / 60);
        input.key_up(eh::Key::Escape);
    }
};

}  // namespace test_support
