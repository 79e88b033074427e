#include "scenes/lobby_scenes.h"

#include "battle/effects/fight_effects.h"
#include "battle/fight_scene_kind.h"
#include "battle/monsters/monster_roster.h"
#include "battle/shots/shot_templates.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/sounds/music.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Loading_to_Dungeon.h"
#include "lobby/Option_in_Game.h"
#include "platform/engine/object.h"
#include "scenes/frontend_scenes.h"
#include "scenes/popups.h"
#include "scenes/ui_build.h"

namespace emberhunt {

namespace {
constexpr ScreenDeclaration kScreens[] = {
    {"GAME_Lobby", "GAME_Lobby"},
    {"10_Loading_toDungeon", "10_Loading_toDungeon"},
    // The popups' screens (ui/popups.json): every scene with the popup service builds each once.
    {"Popup_Toast", "GAME_Lobby"},
    {"Popup_Float_Gold", "GAME_Lobby"},
    {"Popup_Float_Exp", "GAME_Lobby"},
    {"Popup_Banner", "GAME_Lobby"},
    {"Popup_Reward_3", "GAME_Lobby"},
    {"Popup_Quest_Reward", "GAME_Lobby"},
    {"Popup_Mission_Reward", "GAME_Lobby"},
    {"Popup_Material", "GAME_Lobby"},
    {"Popup_Item_Line", "GAME_Lobby"},
    {"Popup_Equipment_Card", "GAME_Lobby"},
    {"Popup_Break_Result", "GAME_Lobby"},
    {"Popup_Level_Up", "GAME_Lobby"},
    {"Popup_Draw_1", "GAME_Lobby"},
    {"Popup_Draw_11", "GAME_Lobby"},
    {"Popup_Draw_66", "GAME_Lobby"},
    {"Popup_Info", "GAME_Lobby"},
    {"Popup_Tutorial", "GAME_Lobby"},
    {"Popup_Tutorial_Pages", "GAME_Lobby"},
    {"Popup_Tutorial_Battle", "GAME_Lobby"},
};
}  // namespace

std::span<const ScreenDeclaration> screen_declarations() { return kScreens; }

void assemble_lobby(eh::Engine& engine) {
    engine.create("Fight_Scene_Kind").add_component<Fight_Scene_Kind>(State_Main::State_GameScene::Lobby);
    Assemble_Monsters(engine, Assemble_Fight_Effects(engine));
    shot_templates::Register_Shipped(engine);  // the hero's hit objects (their looks are effects)
    eh::GameObject& canvas = ui::root(engine);
    assemble_popups(engine);
    Assemble_Lobby_Music(engine);
    eh::GameObject& services = engine.create("Lobby Services");
    services.add_component<Scene_Manager>();
    services.add_component<SleepMode_Manager>();
    services.add_component<FrameManager>();
    services.add_component<TrackingManager>();

    eh::GameObject& hub = engine.create("GameScript_UI_Lobby");
    auto* lobby = hub.add_component<GameScript_UI_Lobby>();
    Screen screen = Screen::Build(engine, canvas, "GAME_Lobby", &hub);
    lobby->Bind(screen);
    hub.add_component<Option_in_Game>()->Bind(screen);
    screen.finish();
}

void assemble_dungeon_loader(eh::Engine& engine) {
    assemble_loader(engine);
    eh::GameObject* canvas = engine.find("Canvas");
    if (!canvas) return;
    eh::GameObject& info = engine.create("Loading_to_Dungeon", canvas);
    auto* loading = info.add_component<Loading_to_Dungeon>();
    Screen screen = Screen::Build(engine, *canvas, "10_Loading_toDungeon", &info);
    loading->Bind(screen);
    screen.finish();
}

}  // namespace emberhunt
