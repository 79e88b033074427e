// The hub of the lobby scene "GAME_Lobby": which bottom panel is open, which tab of every
// panel is selected, which full-screen overlay is up; the wallet of currencies and counters
// with its save and refresh chain; the hero-level header; the dungeon hand-off; the back key, exit, links and sleep-mode buttons.
//
// The screen is data (assets/ui/screens/GAME_Lobby.json): `Bind` takes every object the
// controller shows, hides or writes by name, and the screen's buttons send it their
// messages. The controller never builds screens: it shows and hides panels and recolours
// tab headers; screens with contents redraw themselves.
//
// The hunting ground: the lobby hero (`Player_Script`, the scene's `Player_Control`) and the
// field (`Lobby_Enemey_Manager`) live in the scene beside the controller. The controller
// owns the boss fight flag, the boss buttons, the stage and chapter advance with their
// banners and reloads, and the saving of the field's position; it serves the battle code
// through `LobbyServices` (installed while it lives), whose calls go to the operations here
// (Get_Gold, Get_Exp, Get_Materials, Plus_Kill_Mon, tokill_enemy, tokill_boss, ...).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/lobby_services.h"
#include "data/scene_singleton.h"
#include "data/services/lobby_hooks.h"
#include "data/services/unlock_levels.h"
#include "frontend/popups/popup_hooks.h"
#include "frontend/sleep/sleep_hooks.h"
#include "lobby/Lobby_Tab_Group.h"
#include "lobby/Lobby_Wallet.h"
#include "platform/engine/ref.h"

class Player_Control;
class Lobby_Enemey_Manager;
class Screen;
namespace eh {
class Label;
class Sprite;
}  // namespace eh

// Every tab group's state field in the order the redraw treats them, with its start value
// and whether entry 0 of its pages is left alone.
#define LOBBY_TAB_GROUPS(G)                          \
    G(State_Inven_0, 0, false)                       \
    G(State_Inven_0_Upgrade, 0, false)               \
    G(State_Inven_0_Upgrade_left, 0, false)          \
    G(State_Inven_0_1, 0, false)                     \
    G(State_Inven_0_1_0, 0, false)                   \
    G(State_Inven_0_1_0_SKILL_INDEX, 1, true)        \
    G(State_Inven_0_2, 0, false)                     \
    G(State_Inven_0_2_0, 0, false)                   \
    G(State_Inven_0_2_0_POTION_INDEX, 0, false)      \
    G(State_Inven_2_Equipment, 1, false)             \
    G(State_Inven_6_Option, 0, false)                \
    G(State_Inven_7_Collection, 0, false)            \
    G(State_Inven_7_0_Collection, 0, false)          \
    G(State_Inven_7_1_Collection, 0, false)          \
    G(State_Inven_7_2_Collection, 0, false)          \
    G(State_Inven_7_3_Collection, 0, false)          \
    G(State_Inven_8_HG, 0, false)                    \
    G(State_Inven_10_Event, 0, false)                \
    G(State_Inven_11_Infor, 0, false)                \
    G(State_Inven_12_Bag, 0, false)                  \
    G(State_Inven_12_0_Bag, 0, false)                \
    G(State_Inven_12_1_Bag, 0, false)

// The tab handlers that only set one state field to their argument: the handler, the field,
// and whether it returns at once while the input gate is closed.
#define LOBBY_TAB_SETTERS(H)                                   \
    H(totap_0_All, State_Inven_0, true)                        \
    H(totap_0, State_Inven_0_Upgrade, true)                    \
    H(totap_0_1, State_Inven_0_1, true)                        \
    H(totap_0_2, State_Inven_0_2, true)                        \
    H(totap_option, State_Inven_6_Option, false)               \
    H(totap_7, State_Inven_7_Collection, false)                \
    H(totap_7_0, State_Inven_7_0_Collection, false)            \
    H(totap_7_1, State_Inven_7_1_Collection, false)            \
    H(totap_7_2, State_Inven_7_2_Collection, false)            \
    H(totap_7_3, State_Inven_7_3_Collection, false)            \
    H(totap_inven_8, State_Inven_8_HG, false)                  \
    H(totap_10, State_Inven_10_Event, true)                    \
    H(totap_11, State_Inven_11_Infor, true)                    \
    H(totap_bag, State_Inven_12_Bag, true)

// The page arrows: the handler pair, the field, and whether the input gate is tested.
#define LOBBY_PAGE_ARROWS(A)                              \
    A(toright_12_0, toleft_12_0, State_Inven_12_0_Bag, true) \
    A(toright_12_1, toleft_12_1, State_Inven_12_1_Bag, true)

// The shortcuts that only follow their route (assets/settings/lobby_routes.json), without and
// with a number.
#define LOBBY_ROUTE_SHORTCUTS(R)                                                                       \
    R(toshop_gemshop) R(toshop_gemshop_event) R(toshop_potion) R(toshop_ticket) R(toshop_sb_popup)   \
    R(toinfor_weaponsp) R(tocollection_monster) R(todungeon_popup) R(todungeon_popup_sp) R(toinven_tb)
#define LOBBY_ROUTE_SHORTCUTS_INT(R) R(tocraft_hero) R(tocraft_egosword)

class GameScript_UI_Lobby : public SceneSingleton<GameScript_UI_Lobby> {
public:
    static constexpr const char* kName = "GameScript_UI_Lobby";
    static constexpr int kPanels = 16;  // State_UI 0 (none) .. 15
    static constexpr int kOverlays = 6;

    // ---- flags
    bool Bool_Possible_Save = true;
    bool IsBossBattle = false;

    // ---- screen state
    int32_t State_UI = 0;
    int32_t State_UI_LOBBY = 0;
    int32_t State_UI_Top_Right_Btns = 0;
#define LOBBY_TAB_STATE(name, start, keep_first) int32_t name = start;
    LOBBY_TAB_GROUPS(LOBBY_TAB_STATE)
#undef LOBBY_TAB_STATE

    // ---- screen objects (bound from the screen's data)
    eh::Ref<eh::GameObject> UI_NORMAL_MODE, UI_SLEEP_MODE, UI_OPENED;
    std::vector<eh::Ref<eh::GameObject>> UI_INVENS, UI_LOBBY, UI_TOP_RIGHT_BTNS, TAP_HUNTING_GROUND_TOP;
    eh::Ref<eh::Label> UI_Label_Player_Exp, UI_Label_Player_Lv, UI_Label_Player_Exp_Sleepmode,
        UI_Label_Player_Lv_Sleepmode, UI_Label_Time_Sleepmode;
    eh::Ref<eh::Sprite> UI_Sprite_Bar_Player_Exp, UI_Sprite_Bar_Player_Exp_Sleepmode;
    std::vector<Lobby_Tab_Group> Tab_Groups;  // in the redraw's order
    // The stat rows of the upgrade panel's ability tabs (0 stats, 1-3 upgrades, 4 stat
    // points, 5 passive skills); they come with the ability screens.
    std::array<std::vector<eh::Ref<eh::GameObject>>, 6> Inven_Stat_Rows;

    // ---- the wallet (the purse while the lobby lives), and the lobby hero whose level,
    // experience and potions are written back beside it
    Lobby_Wallet Wallet;
    eh::Ref<Player_Control> Player_Script;

    // ---- the boss buttons: the call, the fighting state, the way into the panels (the
    // bottom bar) and the healing ground
    eh::Ref<eh::GameObject> BTN_BOSSBATTLE, BTN_NOT_BOSSBATTLE, BTN_NOT_BOSSBATTLE_TOINVEN, OB_HEAL_GROUND;

    // ---- the refresh chain that ends every save, in this order; each step is registered by
    // the screen that owns it.
    enum class Refresh : int {
        Unlocks_And_Red_Dots,  // Lobby_Unlock_Redon_Script::Check_ALL_Unlock
        Potion_Shop,           // Potion_Shop::SetUI_Potion
        Draw_Tab,              // Shop_Draw_Manager::SetUI
        Daily_Shop,            // Shop_Script::SetUI_Daily
        Reset_Panel,           // Shop_Script::Setui_Reset_Stat
        Rank_Label,            // Lobby_Script::SetUI_ID_Rank
        Skill_Buttons,         // Player_UI_Hud::SetUI_Unlock_Skill_Potion
        Quick_Quest,           // FastQuest::Check_Fast_Quest_Clear
        Tickets,               // Dungeon_Panel::SetUI_Dungeon (tickets, cards, mode panels)
        Count
    };
    // Sets the call of a step (a second registration replaces the first).
    void Register_Refresh(Refresh step, std::function<void()> call);

    // Takes every object the controller needs from the built screen (errors for missing names).
    void Bind(Screen& screen);

    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    void on_application_pause(bool paused) override;
    void on_application_quit() override;
    void on_scene_unload() override;
    const eh::MessageTable* messages() const override;

    // ---- redraws
    void SetUI();
    void SetUI_BossBattle();
    void SetUI_Inven_Stat(int tap_numb);
    void SetUI_Inven_Stat_Infor();
    void SetUI_Material();
    void SetUI_Player_Infor();
    void SetUI_Stream() { SetUI_Player_Infor(); }

    // ---- back key, overlays, exit, links, sleep mode
    void Update_Phone_State();
    void toclse_lobby();
    void toloading_lobby();
    void toclose_exit();
    void toexit();
    void toexit_end();
    void tomoregames();
    void toreview();
    void tosleep_mode();
    void toend_sleed_mode();
    void Start_Tutorial_LV0();
    void Start_Ads();

    // ---- the bottom bar and the panel frame
    void SelectBot_btn(int numb_);
    void SelectBot(int numb_);
    void SelectTop_Right(int numb_);
    void tox();

    // ---- tab, arrow and shortcut handlers (each redraws and clicks unless it refuses)
#define LOBBY_TAB_SETTER_DECL(handler, field, gated) void handler(int numb_);
    LOBBY_TAB_SETTERS(LOBBY_TAB_SETTER_DECL)
#undef LOBBY_TAB_SETTER_DECL
#define LOBBY_PAGE_ARROW_DECL(right, left, field, gated) \
    void right();                                       \
    void left();
    LOBBY_PAGE_ARROWS(LOBBY_PAGE_ARROW_DECL)
#undef LOBBY_PAGE_ARROW_DECL
    void toinfor_detail();
    void tox_infor_detail();
    void totap_0_1_0_skill(int numb_);
    void totap_0_2_0_potion(int numb_);
    void totap_0_2_0_close();
    void totap_inven_2_go(int numb_);
    void totap_inven_2_close();
    void totap_inven_2(int numb_);
    void totap_inven_eq_Open(int eq_type_);
#define LOBBY_ROUTE_DECL(handler) void handler();
    LOBBY_ROUTE_SHORTCUTS(LOBBY_ROUTE_DECL)
#undef LOBBY_ROUTE_DECL
#define LOBBY_ROUTE_DECL(handler) void handler(int numb_);
    LOBBY_ROUTE_SHORTCUTS_INT(LOBBY_ROUTE_DECL)
#undef LOBBY_ROUTE_DECL
    // Follows the shipped route of that name (see routes/Lobby_Routes.h) with the handler's
    // number; false when there is no such route or it refused.
    bool Go(std::string_view route, int value = 0);
    // The tab state of that name: the controller's own, a mounted panel's, or "State_UI";
    // null when none holds it.
    int32_t* Tab(std::string_view state_name);

    // ---- new-item marks of the opened tabs
    // After a bottom button: clears the mark of the kind the opened panel shows.
    void Check_Btn_Redon_Equipments(int btn_numb_);
    // The messages of these handlers (part of the controller's table).
    static const eh::MessageTable* Tab_Messages();

    // ---- what the field's pickups bring (the wallet is the purse; none saves): the gain and,
    // where it shows, its floating popup or item feed line
    void Get_Gold(int GET_GOLD_);
    void Get_Materials(int index_, int numb_, bool bool_popup_);
    void Plus_Kill_Mon(int mon_index, int plus_numb);
    void Get_Potion_Popup(int index_, int numb_);
    void Get_Eq_UI_Popup(int type_, int index_);
    void LoadData_Lobby();
    void SaveData_Lobby();
    // An equipment, ability, skill or collection change: the hero derives its numbers again.
    void Change_Player_Ability();

    // ---- the hunting ground's progression
    void toboss();
    void Check_Auto_Boss();
    void tokill_enemy(int index_);
    void tokill_boss(int index_);
    void ToNext_Stage(int stage_next_);
    void ToNext_Chapter();
    void tofail_boss();
    void Death_Player();
    // The world map's jump to a chapter and stage (the map keeps the stage within 1..10).
    void togo_stage(int chapter_, int stage_);
    void togo_loadlevel();
    // ---- experience and the level-up
    // Experience of a hunting-ground monster (scaled by the hero's level), the level check,
    // and the floating gain when no panel is open and the gate is open. No save.
    void Get_Exp(int GET_EXP_);
    // One level when the experience reaches the need (at start also the review prompt).
    void Check_LVUP(bool Bool_Start);
    void Send_Acheive_lv(int nowlv_);
    void Check_Review();
    // After the level-up popup: the tutorial of what the level unlocks.
    void Open_New_Lv(int lv_now);
    // A tutorial page's button: the panel and tab that page explains.
    void ViewTutorial_Set(int numb_);
    // ++++ the tutorial page of the first unlock in order at `level`; -1 when none.
    static int Tutorial_Page_For_Level(int level, const Unlock_Level_Table& levels);

    // ---- the dungeon hand-off (each takes the stage, floor or grade for "GAME_STAGE")
    void togo_dungeon_1(int stage_) { Go_Dungeon(1, stage_); }
    void togo_dungeon_2(int stage_) { Go_Dungeon(2, stage_); }
    void togo_dungeon_3(int stage_) { Go_Dungeon(3, stage_); }
    void togo_dungeon_4(int stage_) { Go_Dungeon(4, stage_); }
    void togo_dungeon_5(int mode_) { Go_Dungeon(5, mode_); }
    void togo_dungeon_6(int stage_) { Go_Dungeon(6, stage_); }
    void togo_dungeon_7(int stage_) { Go_Dungeon(7, stage_); }
    void togo_dungeon_8(int stage_) { Go_Dungeon(8, stage_); }

private:
    // The pages of a tab group (0 when the screen has no such group).
    int Pages_Of(const int32_t* state) const;
    // Redraw then click, the end of most handlers.
    void Redraw_Click();
    eh::Routine Wait_Start();
    eh::Routine Wait_Ads_Request();
    eh::Routine Wait_Start_Stage(int ins_stage_next_);
    eh::Routine Wait_Restart();
    // The boss fight's start once its conditions hold: the quota reached.
    void Start_Boss_Fight();
    // The hero's working copy is there once it has loaded its numbers.
    Player_Control* Loaded_Hero() const;
    eh::Routine Start_Wait_LVUP_UI(int level);
    void Level_Gifts(int level);
    void Go_Dungeon(int mode, int value);
    // No bottom panel open and the input gate open: the gain popups may show.
    bool Popups_Allowed() const;
    void Load_Scene(const char* name);

    struct Hooks final : LobbyHooks {
        GameScript_UI_Lobby* lobby = nullptr;
        void SaveData_Lobby() override { lobby->SaveData_Lobby(); }
        void SetUI_Daily() override { lobby->Run_Refresh(Refresh::Daily_Shop); }
    } hooks_;
    struct Popups final : Popup_Hooks {
        GameScript_UI_Lobby* lobby = nullptr;
        void ViewTutorial_Set(int page) override { lobby->ViewTutorial_Set(page); }
        void Open_New_Lv(int level) override { lobby->Open_New_Lv(level); }
    } popup_hooks_;
    struct Sleep final : SleepModeHooks {
        GameScript_UI_Lobby* lobby = nullptr;
        void Redraw_Lobby() override { lobby->SetUI(); }
        // The HUD's switch (the field's, when the scene has one; else the preference itself):
        // manual play becomes full auto.
        void AUTOBATTLE_SLEEPMODE() override;
    } sleep_;
    // What the fighting objects of the lobby ask of it.
    struct Fight final : LobbyServices {
        GameScript_UI_Lobby* lobby = nullptr;
        int State_UI() const override { return lobby->State_UI; }
        bool ON_SleepMode() const override;
        bool IsBossBattle() const override { return lobby->IsBossBattle; }
        void Get_Gold(int amount) override { lobby->Get_Gold(amount); }
        void Get_Exp(int base) override { lobby->Get_Exp(base); }
        void Get_Materials(int index, int count, int feed) override { lobby->Get_Materials(index, count, feed != 0); }
        void Plus_Kill_Mon(int monster, int n) override { lobby->Plus_Kill_Mon(monster, n); }
        void Get_Potion_Popup(int potion, int n) override { lobby->Get_Potion_Popup(potion, n); }
        void Get_Eq_UI_Popup(int eq_type, int key) override { lobby->Get_Eq_UI_Popup(eq_type, key); }
        void GET_EQ_DROP(int eq_type, int key) override;
        void Check_Potion_Empty_Button() override;
        void tokill_enemy(int monster) override { lobby->tokill_enemy(monster); }
        void tokill_boss(int monster) override { lobby->tokill_boss(monster); }
        void tofail_boss() override { lobby->tofail_boss(); }
        void Check_Auto_Boss() override { lobby->Check_Auto_Boss(); }
        void Death_Player() override { lobby->Death_Player(); }
        void Change_Player_Ability() override { lobby->Change_Player_Ability(); }
    } fight_;
    void Run_Refresh(Refresh step);
    std::array<std::function<void()>, static_cast<size_t>(Refresh::Count)> refresh_;
};
