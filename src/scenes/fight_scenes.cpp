#include "scenes/fight_scenes.h"

#include "battle/arena/fight_arena.h"
#include "battle/effects/fight_effects.h"
#include "battle/fight_scene_kind.h"
#include "battle/fight_unlock_levels.h"
#include "battle/hero/hero_assembly.h"
#include "battle/hud/hud_assembly.h"
#include "battle/monsters/monster_roster.h"
#include "battle/monsters/placed_monsters.h"
#include "battle/shots/shot_templates.h"
#include "frontend/item_feed/UI_Manager_Get_Item.h"
#include "frontend/sounds/music.h"
#include "lobby/Option_in_Game.h"
#include "battle/run/run_assembly.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/loaders/Scene_Manager.h"
#include "platform/engine/object.h"
#include "platform/render/camera.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"
#include "scenes/popups.h"
#include "scenes/ui_build.h"
#include "platform/ui/ui_root.h"

namespace emberhunt {

namespace {
void scene_kind(eh::Engine& engine, State_Main::State_GameScene kind) {
    engine.create("Fight_Scene_Kind").add_component<Fight_Scene_Kind>(kind);
}
}  // namespace

void assemble_battle(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    scene_kind(engine, State_Main::State_GameScene::Battle);
    // No lobby here: the scene serves the unlock levels from the shipped file.
    engine.create("Unlock_Levels").add_component<Fight_Unlock_Levels>();
    Assemble_Monsters(engine, Assemble_Fight_Effects(engine));
    shot_templates::Register_Shipped(engine);  // the hero's hit objects (their looks are effects)
    Assemble_Arena(engine, s.section("Arena"));
    Assemble_Hero(engine, s);
    // The camera distance the battle options chose.
    if (eh::GameObject* rig = engine.find("Camera_Rig"))
        if (auto* cam = rig->get_component<eh::WorldCamera>())
            cam->set_ortho_size(Option_in_Game::Cam_Size_Of(eh::Prefs::GetInt("CAM_TYPE")));
    Assemble_Placed_Monsters(engine, s.section("Monsters"));
    Assemble_Placed_Traps(engine, s.section("Traps"));
    Assemble_Battle_Music(engine, s.section("InGameBgm"));
    Assemble_Player_UI_Hud(engine);
    // The run's pickups, a line each, under the hero's bars.
    UI_Manager_Get_Item::Assemble(engine, engine.create(UI_Manager_Get_Item::kName, &ui::root(engine)),
                                  "UI_Manager_Get_Item_Battle");
    assemble_popups(engine);
    eh::GameObject& services = engine.create("Battle Services");
    services.add_component<Scene_Manager>();
    services.add_component<TrackingManager>();
    // The battle screen sits above the joystick and below the popups.
    eh::GameObject& canvas = ui::root(engine);
    if (eh::GameObject* root = canvas.transform().parent())
        if (auto* r = root->get_component<eh::UiRoot>()) r->set_sort_order(20);
    Assemble_Dungeon_Run(engine, canvas, s.section("Run"));
}

}  // namespace emberhunt
