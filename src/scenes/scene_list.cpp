#include "scenes/scene_list.h"

#include "scenes/data_core.h"
#include "scenes/placeholder_scene.h"

namespace emberhunt {

namespace {
// A scene whose own objects come later: the data core where the scene needs it, and a
// placeholder that follows the scene settings to the next scene.
void placeholder(eh::Engine& engine, bool with_data_core) {
    if (with_data_core) assemble_data_core(engine);
    const auto& s = engine.scene_settings();
    auto& o = engine.create("SceneFlow");
    o.add_component<PlaceholderScene>(s.value("next_scene", std::string()), s.value("wait_seconds", 1.0f));
}
}  // namespace

void register_scenes(eh::Engine& engine) {
    const char* scenes[] = {"0_Logo",           "1_Check_GDPR",         "2_Start",    "3_Notice",
                            "9_Loading_tolobby", "10_Loading_toDungeon", "11_Loading_tolobby",
                            "GAME_Lobby",        "GAME_M_1",             "10_Mine",    "12_SelectMode", "4_Shop"};
    for (const char* name : scenes) {
        std::string n = name;
        engine.register_scene(n, [n](eh::Engine& e) { placeholder(e, n == kBootScene || n == "GAME_Lobby" || n == "GAME_M_1"); });
    }
}

}  // namespace emberhunt
