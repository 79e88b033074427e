#include "scenes/fight_scenes.h"

#include "battle/arena/fight_arena.h"
#include "battle/effects/fight_effects.h"
#include "battle/fight_scene_kind.h"
#include "battle/hero/hero_assembly.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "scenes/placeholder_scene.h"

namespace emberhunt {

namespace {
void scene_kind(eh::Engine& engine, State_Main::State_GameScene kind) {
    engine.create("Fight_Scene_Kind").add_component<Fight_Scene_Kind>(kind);
}
}  // namespace

void assemble_lobby(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    scene_kind(engine, State_Main::State_GameScene::Lobby);
    engine.create("SceneFlow").add_component<PlaceholderScene>(s.text("next_scene"), s.number("wait_seconds", 1.0f, 0, 3600));
    Assemble_Fight_Effects(engine);
}

void assemble_battle(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    scene_kind(engine, State_Main::State_GameScene::Battle);
    Assemble_Fight_Effects(engine);
    Assemble_Arena(engine, s.section("Arena"));
    Assemble_Hero(engine, s);
}

}  // namespace emberhunt
