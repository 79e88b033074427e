#include "scenes/scene_list.h"

#include "scenes/data_core.h"
#include "scenes/frontend_scenes.h"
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
    engine.register_scene(kBootScene, [](eh::Engine& e) {
        assemble_data_core(e);
        assemble_logo(e);
    });
    engine.register_scene("1_Check_GDPR", assemble_consent);
    for (const char* loader : {"3_Notice", "9_Loading_tolobby", "10_Loading_toDungeon", "11_Loading_tolobby"})
        engine.register_scene(loader, assemble_loader);
    // Scenes whose own objects come with later work.
    for (const char* name : {"2_Start", "10_Mine", "12_SelectMode", "4_Shop"})
        engine.register_scene(name, [](eh::Engine& e) { placeholder(e, false); });
    for (const char* name : {"GAME_Lobby", "GAME_M_1"})
        engine.register_scene(name, [](eh::Engine& e) { placeholder(e, true); });
}

}  // namespace emberhunt
