#include "scenes/lobby_scenes.h"

#include "battle/effects/fight_effects.h"
#include "character/effects/UIEF_W_Script.h"
#include "character/equipment/Eq_Kind_Pages.h"
#include "character/equipment/Eq_Screen_Kinds.h"
#include "character/equipment/Eq_Selection.h"
#include "data/game_types.h"
#include "frontend/popups/Popup_Life.h"
#include "frontend/widgets/ui_widgets.h"
#include "lobby/equipment/UI_Inven_Equipment.h"
#include "lobby/build/build_panels.h"
#include "online/social/Game_Service_Screens.h"
#include "online/social/Login_Components.h"
#include "online/social/game_services_settings.h"
#include "platform/ui/sprite.h"
#include "battle/field/Lobby_Enemey_Manager.h"
#include "battle/field/field_assembly.h"
#include "battle/hud/Player_Infor_Top_Left.h"
#include "battle/hud/Player_UI_Hud.h"
#include "battle/hud/hud_assembly.h"
#include "battle/hero/hero_assembly.h"
#include "battle/fight_scene_kind.h"
#include "battle/monsters/monster_roster.h"
#include "battle/shots/shot_templates.h"
#include "data/game_types.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "economy/quests/TrackingManager.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/sounds/music.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Loading_to_Dungeon.h"
#include "lobby/Option_in_Game.h"
#include "lobby/Lobby_Unlock_Redon_Script.h"
#include "lobby/Unlock_Lv_Manager.h"
#include "frontend/item_feed/UI_Manager_Get_Item.h"
#include "lobby/loading_cover/Loading_Cover.h"
#include "lobby/top_bars/UI_TOPFORM.h"
#include "lobby/top_bars/UI_TOPFORM_SM.h"
#include "lobby/panels/artifact/Artifact_Panel.h"
#include "lobby/panels/panel_list.h"
#include "lobby/panels/data/Lobby_Script.h"
#include "lobby/panels/shop/Shop_Panel.h"
#include "lobby/scene_objects/Lobby_Scene_Placement.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_root.h"
#include "scenes/economy_panels.h"
#include "scenes/frontend_scenes.h"
#include "scenes/online_scenes.h"
#include "scenes/pick_screens.h"
#include "scenes/popups.h"
#include "scenes/ui_build.h"

namespace emberhunt {

namespace {
// Above the joystick's root (sort order 10).
constexpr int kLobbyInterfaceOrder = 20;
constexpr ScreenDeclaration kScreens[] = {
    {"GAME_Lobby", "GAME_Lobby"},
    {"10_Loading_toDungeon", "10_Loading_toDungeon"},
    {"UI_Inven_Equipment", "GAME_Lobby"},  // once per worn kind, on its page of the equipment panel
    // The artifact panel's pages of the kinds that level in their own way (Eq_Kind_Pages).
    {"UI_Inven_Equipment_11_Artipact", "GAME_Lobby"},
    {"UI_Inven_Equipment_12_Tb", "GAME_Lobby"},
    {"UI_Inven_Equipment_13_Soul", "GAME_Lobby"},
    {"UI_Inven_Equipment_15_Wing", "GAME_Lobby"},
    {"UI_Inven_Equipment_17_Egosword", "GAME_Lobby"},
    {"UI_Inven_Equipment_18_Rune", "GAME_Lobby"},
    // The select-and-equip pages of the hero and artifact panels.
    {"UI_Inven_Equipment_Advanturer", "GAME_Lobby"},
    {"UI_Inven_Equipment_Charm", "GAME_Lobby"},
    {"UI_Inven_Equipment_Pet", "GAME_Lobby"},
    {"UI_Inven_Equipment_Skin", "GAME_Lobby"},
    {"Lobby_Abilities", "GAME_Lobby"},
    {"Lobby_Skills", "GAME_Lobby"},
    {"Lobby_Potions", "GAME_Lobby"},
    {"Lobby_Collection", "GAME_Lobby"},
    {"GAME_M_1", "GAME_M_1"},
    {"Loading_Cover", "GAME_Lobby"},
    {"Player_UI_Hud", "GAME_M_1"},
    {"UI_Manager_Get_Item_Battle", "GAME_M_1"},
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
    {"Shop_Draw", "GAME_Lobby"},
    {"FastQuest", "GAME_Lobby"},
    {"UI_Manager_Get_Item", "GAME_Lobby"},
    {"UI_TOPFORM_SM", "GAME_Lobby"},
    {"UI_TOPFORM", "GAME_Lobby"},
    {"Popup_Draw_1", "GAME_Lobby"},
    {"Popup_Skin_Craft", "GAME_Lobby"},
    {"Popup_Draw_11", "GAME_Lobby"},
    {"Popup_Draw_66", "GAME_Lobby"},
    {"Popup_Draw_Odds", "GAME_Lobby"},
    {"Popup_Skill_Info", "GAME_Lobby"},
    {"Popup_Video", "GAME_Lobby"},
    {"Lobby_Shell_Options", "GAME_Lobby"},
    {"Lobby_Shell_Developer", "GAME_Lobby"},
    {"Lobby_Hero_Preview", "GAME_Lobby"},
    {"Tuto_Lobby", "GAME_Lobby"},
    {"Scene_In_Making", "12_SelectMode"},
    {"Popup_Tutorial", "GAME_Lobby"},
    {"Popup_Tutorial_Pages", "GAME_Lobby"},
    {"Popup_Tutorial_Battle", "GAME_Lobby"},
    // The online screens: the way in's start and notice scenes, the lobby's banner and coupons.
    {"2_Start", "2_Start"},
    {"3_Notice", "3_Notice"},
    {"Lobby_Event", "GAME_Lobby"},
    {"Coupon", "GAME_Lobby"},
    {"Service_Leaderboards", "GAME_Lobby"},
    {"Service_Achievements", "GAME_Lobby"},
    {"10_Mine", "10_Mine"},
    {"Mine_Lobby", "GAME_Lobby"},
    {"Lobby_Craft_Equipment", "GAME_Lobby"},
    {"Lobby_Craft_Material", "GAME_Lobby"},
    {"Lobby_Craft_Skin", "GAME_Lobby"},
    {"Lobby_Craft_Sword_Soul", "GAME_Lobby"},
};
}  // namespace

// The fixed screens, then every mounted panel's (from the panel list).
std::span<const ScreenDeclaration> screen_declarations() {
    static const std::vector<ScreenDeclaration> all = [] {
        std::vector<ScreenDeclaration> v(std::begin(kScreens), std::end(kScreens));
        for (const char* panel : Lobby_Panel_Screens()) v.push_back({panel, "GAME_Lobby"});
        return v;
    }();
    return all;
}

namespace {

// The effect the equipment screens spawn on the item after an upgrade, merge or re-roll: a
// burst that fades by itself.
constexpr const char* kEquipmentUpEffect = "UIEF_Equipment_Up";

void Register_Lobby_Effects(eh::Engine& engine) {
    engine.register_template(kEquipmentUpEffect, [](eh::GameObject& o) {
        auto* s = o.add_component<eh::Sprite>("fx_level_up");
        s->set_size({150, 150});
        auto* life = o.add_component<Popup_Life>();
        life->seconds = 0.7f;
        life->fade = 0.4f;
    });
}

// The screen of every kind with an equipment screen, on its page of the equipment panel: one
// class, driven by the kind's entry.
void Assemble_Equipment_Screens(eh::Engine& engine, Screen& lobby_screen, UIEF_W_Script& effects) {
    for (const Eq_Screen_Kind& kind : Eq_Screen_Kinds()) {
        eh::GameObject* page = lobby_screen.object("UI_INVEN_2_Equipment_" + std::to_string(kind.kind), "the equipment panel");
        if (!page) continue;
        eh::GameObject& holder = engine.create("Equipment_Screen_" + std::to_string(kind.kind), page);
        auto* view = holder.add_component<UI_Inven_Equipment>();
        Screen screen = Screen::Build(engine, *page, "UI_Inven_Equipment", &holder);
        view->Bind(screen, kind);
        screen.finish();
        effects.UI_MOVE_Equipment_Up[static_cast<size_t>(kind.kind)] = view->Pulse;
    }
}

// The kinds that level in their own way, each on its page of the mounted artifact panel with
// its own screen file; the same class, driven by the kind's page entry.
void Assemble_Kind_Pages(eh::Engine& engine, UIEF_W_Script& effects) {
    Artifact_Panel* panel = nullptr;
    for (Lobby_Panel* p : Lobby_Panel::Mounted())
        if (auto* a = dynamic_cast<Artifact_Panel*>(p)) panel = a;
    if (!panel) return;
    for (const Eq_Kind_Page& kind : Eq_Kind_Pages()) {
        if (kind.tab < 0 || kind.tab >= Artifact_Panel::kTabs) continue;
        eh::GameObject* page = panel->Pages[static_cast<size_t>(kind.tab)].get();
        if (!page) continue;
        eh::GameObject& holder = engine.create("Equipment_Screen_" + std::to_string(kind.kind), page);
        auto* view = holder.add_component<UI_Inven_Equipment>();
        Screen screen = Screen::Build(engine, *page, kind.screen, &holder);
        view->Bind(screen, kind);
        screen.finish();
        effects.UI_MOVE_Equipment_Up[static_cast<size_t>(kind.kind)] = view->Pulse;
    }
}

// A screen built under the field view (a full canvas about the canvas's centre) lays out from
// the canvas's corner: its holder stands there.
void Place_On_Canvas(eh::GameObject& holder) {
    holder.transform().set_local_position({-eh::kCanvasWidth * 0.5f, -eh::kCanvasHeight * 0.5f, 0});
}

// The item-acquired feed over the field view, so an open panel covers it.
void Assemble_Item_Feed(eh::Engine& engine, Screen& lobby_screen) {
    eh::GameObject* field_view = lobby_screen.object("Inven_0", UI_Manager_Get_Item::kName);
    if (!field_view) return;
    eh::GameObject& holder = engine.create(UI_Manager_Get_Item::kName, field_view);
    Place_On_Canvas(holder);
    UI_Manager_Get_Item::Assemble(engine, holder, "UI_Manager_Get_Item");
}

// The compact top bar over the field view, under the header, and the full one under the open
// panels.
void Assemble_Top_Bar(eh::Engine& engine, Screen& lobby_screen) {
    eh::GameObject* field_view = lobby_screen.object("Inven_0", UI_TOPFORM_SM::kName);
    if (!field_view) return;
    eh::GameObject& holder = engine.create(UI_TOPFORM_SM::kName, field_view);
    Place_On_Canvas(holder);
    auto* bar = holder.add_component<UI_TOPFORM_SM>();
    Screen screen = Screen::Build(engine, holder, "UI_TOPFORM_SM", &holder);
    bar->Bind(screen);
    screen.finish();
    // The full bar on the backdrop of the open panels, so it shows exactly while one is open.
    eh::GameObject* opened = lobby_screen.object("UI_OPENED", UI_TOPFORM::kName);
    if (!opened) return;
    eh::GameObject& full_holder = engine.create(UI_TOPFORM::kName, opened);
    Place_On_Canvas(full_holder);
    auto* full = full_holder.add_component<UI_TOPFORM>();
    Screen full_screen = Screen::Build(engine, full_holder, "UI_TOPFORM", &full_holder);
    full->Bind(full_screen);
    full_screen.finish();
}

}  // namespace

void assemble_lobby(eh::Engine& engine) {
    const eh::Settings settings = eh::Settings::of_scene(engine);
    engine.create("Fight_Scene_Kind").add_component<Fight_Scene_Kind>(State_Main::State_GameScene::Lobby);
    Assemble_Monsters(engine, Assemble_Fight_Effects(engine));
    shot_templates::Register_Shipped(engine);  // the hero's hit objects (their looks are effects)
    // The hunting ground's hero with its joystick and camera, as in the battle scene.
    Assemble_Hero(engine, settings);
    eh::GameObject& canvas = ui::root(engine);
    assemble_popups(engine);
    Assemble_Lobby_Music(engine);
    // The lobby's interface lies over the joystick: an open panel covers it.
    if (eh::GameObject* root = canvas.transform().parent())
        if (auto* ui_root = root->get_component<eh::UiRoot>()) ui_root->set_sort_order(kLobbyInterfaceOrder);
    eh::GameObject& services = engine.create("Lobby Services");
    services.add_component<Scene_Manager>();
    services.add_component<SleepMode_Manager>();
    services.add_component<FrameManager>();
    services.add_component<TrackingManager>();
    // The game services: the sign-in at start and their own screens.
    services.add_component<Google_Login_Auto>()->Bool_Auto_Login_Go = Game_Services_Settings::Shipped().Bool_Auto_Login_Go;
    Game_Service_Screens::Assemble(engine);

    services.add_component<Unlock_Lv_Manager>();
    // The selection of every equipment kind, before any screen or cell draws.
    services.add_component<Eq_Selection>();
    Register_Lobby_Effects(engine);
    auto* effects = services.add_component<UIEF_W_Script>();
    effects->FX_WIDGET_2D_UPGRADE = {kEquipmentUpEffect};

    // The hub carries the controller and the field, so the screen's buttons reach both.
    eh::GameObject& hub = engine.create("GameScript_UI_Lobby");
    auto* lobby = hub.add_component<GameScript_UI_Lobby>();
    Lobby_Enemey_Manager& field = Assemble_Hunting_Field(engine, settings, hub);
    // The battle HUD of the field (the hero's bars, skills, potions and auto switch), as the
    // battle scene assembles it: after the hero and the field, its root under the lobby's
    // interface (kLobbyInterfaceOrder) so an open panel covers it.
    static_assert(kHud_Root_Sort_Order < kLobbyInterfaceOrder);
    Player_UI_Hud& hud = Assemble_Player_UI_Hud(engine, "GAME_Lobby");
    // The loader's look over the first frame, drawn before any part has started.
    Assemble_Loading_Cover(engine);
    // Every save redraws the HUD's combat power and level, and opens the skills and potions
    // of a new level at once.
    lobby->Register_Refresh(GameScript_UI_Lobby::Refresh::Rank_Label,
                            [top_left = eh::Ref<Player_Infor_Top_Left>(hud.game_object().get_component<Player_Infor_Top_Left>())] {
                                if (Player_Infor_Top_Left* t = top_left.get()) t->SetUI_ID_Rank();
                            });
    lobby->Register_Refresh(GameScript_UI_Lobby::Refresh::Skill_Buttons, [] {
        if (Player_UI_Hud* h = Player_UI_Hud::instance.get()) h->SetUI_Unlock_Skill_Potion();
    });
    Screen screen = Screen::Build(engine, canvas, "GAME_Lobby", &hub);
    lobby->Bind(screen);
    hub.add_component<Option_in_Game>()->Bind(screen);
    hub.add_component<Lobby_Unlock_Redon_Script>()->Bind(screen);
    Assemble_Equipment_Screens(engine, screen, *effects);
    Mount_Lobby_Panels(engine, screen);
    Assemble_Kind_Pages(engine, *effects);
    Assemble_Pick_Screens(engine, screen, *effects);
    Mount_Lobby_Shell(engine, screen);
    Place_Lobby_Scene_Objects(engine, screen);
    Assemble_Build_Panels(engine, screen, *effects);
    field.Bind(screen);
    screen.finish();

    // The shop's draw tab, a screen of its own on the shop panel's draw page.
    eh::GameObject& draw = engine.create("Shop_Draw_Manager");
    auto* shop = draw.add_component<Shop_Draw_Manager>();
    Screen tab = Screen::Build(engine, canvas, "Shop_Draw", &draw);
    shop->Bind(tab);
    if (auto* locks = engine.find_object_of_type<Lobby_Unlock_Redon_Script>()) locks->Bind_Shop_Tb(tab);
    if (eh::GameObject* top = tab.object("Shop_Draw", Shop_Draw_Manager::kName))
        if (Shop_Panel* panel = Shop_Panel::instance.get(); panel && panel->Draw_Page.get()) top->transform().set_parent(panel->Draw_Page.get());
    tab.finish();

    Assemble_Economy_Panels(engine, screen, *lobby);
    Assemble_Lobby_Online(engine, canvas, *lobby);
    Assemble_Item_Feed(engine, screen);
    Assemble_Top_Bar(engine, screen);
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
