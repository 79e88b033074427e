#include "scenes/scene_list.h"

#include "data/state_main.h"
#include "platform/settings/settings.h"
#include "scenes/data_core.h"
#include "scenes/economy_panels.h"
#include "scenes/fight_scenes.h"
#include "scenes/frontend_scenes.h"
#include "scenes/lobby_scenes.h"
#include "scenes/online_scenes.h"
#include "scenes/placeholder_scene.h"

namespace emberhunt {

namespace {

// Every scene, with whether it carries the data core. The boot scene makes the persistent
// data singletons; the lobby and the battle add the per-scene rules and tables.
constexpr SceneDeclaration kScenes[] = {
    {kBootScene, assemble_logo, DataCore::Needed},
    {"1_Check_GDPR", assemble_consent, DataCore::None},
    {"2_Start", assemble_start, DataCore::Needed},
    {"3_Notice", assemble_notice, DataCore::Needed},
    {"9_Loading_tolobby", assemble_loader, DataCore::None},
    {"10_Loading_toDungeon", assemble_dungeon_loader, DataCore::Needed},
    {"11_Loading_tolobby", assemble_loader, DataCore::None},
    {"GAME_Lobby", assemble_lobby, DataCore::Needed},
    {"GAME_M_1", assemble_battle, DataCore::Needed},
    {"10_Mine", assemble_mine, DataCore::Needed},
    {"12_SelectMode", assemble_scene_in_making, DataCore::Needed},
    {"4_Shop", assemble_scene_in_making, DataCore::Needed},
};

}  // namespace

std::span<const SceneDeclaration> scene_declarations() { return kScenes; }

void register_scene(eh::Engine& engine, const SceneDeclaration& scene) {
    engine.register_scene(scene.name, [assemble = scene.assemble, core = scene.data_core](eh::Engine& e) {
        if (core == DataCore::Needed) assemble_data_core(e);
        // The flag holder outlives the scenes; each scene gives its own start values.
        State_Main::Apply_Scene_Start(e);
        assemble(e);
    });
}

void register_scenes(eh::Engine& engine) {
    for (const SceneDeclaration& scene : kScenes) register_scene(engine, scene);
}

}  // namespace emberhunt
