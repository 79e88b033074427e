/*
 * Runs the lobby screen: it binds named objects, keeps the open panel, overlay and tabs in integer
 * fields, and redraws from them. A handler typically changes a field and calls SetUI, which shows
 * the matching entry of each list, then applies the tab groups and redraws the mounted panels.
 * Awake installs the hook objects through which other code reaches the lobby and then loads the
 * data; start draws and begins two delayed checks; destroy withdraws the hooks. The back key and
 * the header are looked after every frame. Until Bind has filled the references, redraws have no
 * bound objects to change.
 */
#include "lobby/GameScript_UI_Lobby.h"

#include "battle/hud/Player_UI_Hud.h"
#include <algorithm>

#include "battle/hero/Player_Control.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "frontend/links/open_link.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/information/UI_Lobby_Information.h"
#include "lobby/panels/Lobby_Panel.h"
#include "data/globals/global_gamedata.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr const char* kWelcomeSeenKey = "TUTO_SEEN_WELCOME";

// Gives null for an index outside the list as well as for an empty reference. Show accepts null,
// so callers may name fixed entries of a list that is shorter or empty.
template <class T>
T* At(const std::vector<eh::Ref<T>>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? a[static_cast<size_t>(i)].get() : nullptr;
}

// Comparing with active_self first means a full redraw calls set_active only on objects whose
// state really changes.
void Show(eh::GameObject* o, bool on) {
    if (o && o->active_self() != on) o->set_active(on);
}

// Keeps order and length, since the redraw matches a list index against a state number.
template <class T>
std::vector<eh::Ref<T>> Refs(const std::vector<T*>& raw) {
    return {raw.begin(), raw.end()};
}

}  // namespace

// ---------------------------------------------------------------- binding

void GameScript_UI_Lobby::Bind(Screen& screen) {
    auto object = [&](const char* name) { return eh::Ref<eh::GameObject>(screen.object(name, kName)); };
    auto label = [&](const char* name) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(name, kName)); };
    auto sprite = [&](const char* name) { return eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>(name, kName)); };

    UI_NORMAL_MODE = object("UI_NORMAL_MODE");
    UI_SLEEP_MODE = object("UI_SLEEP_MODE");
    UI_OPENED = object("UI_OPENED");
    // The order of these lists carries meaning: with State_UI at 3, SetUI shows UI_INVENS[3] and
    // hides the other panels.
    UI_INVENS = Refs(screen.list("UI_INVENS", kName, kPanels));
    UI_LOBBY = Refs(screen.list("UI_LOBBY", kName, kOverlays));
    UI_TOP_RIGHT_BTNS = Refs(screen.list("UI_TOP_RIGHT_BTNS", kName, 2));
    TAP_HUNTING_GROUND_TOP = Refs(screen.list("TAP_HUNTING_GROUND_TOP", kName, 2));
    UI_Label_Player_Exp = label("UI_Label_Player_Exp");
    UI_Label_Player_Lv = label("UI_Label_Player_Lv");
    UI_Sprite_Bar_Player_Exp = sprite("UI_Sprite_Bar_Player_Exp");
    UI_Label_Player_Exp_Sleepmode = label("UI_Label_Player_Exp_Sleepmode");
    UI_Label_Player_Lv_Sleepmode = label("UI_Label_Player_Lv_Sleepmode");
    UI_Sprite_Bar_Player_Exp_Sleepmode = sprite("UI_Sprite_Bar_Player_Exp_Sleepmode");
    UI_Label_Time_Sleepmode = label("UI_Label_Time_Sleepmode");
    BTN_BOSSBATTLE = object("BTN_BOSSBATTLE");
    BTN_NOT_BOSSBATTLE = object("BTN_NOT_BOSSBATTLE");
    BTN_NOT_BOSSBATTLE_TOINVEN = object("BTN_NOT_BOSSBATTLE_TOINVEN");
    OB_HEAL_GROUND = object("OB_HEAL_GROUND");

    // Cleared first, so binding again does not leave every group in the list twice.
    Tab_Groups.clear();
// Expands once for each line of LOBBY_TAB_GROUPS. The group is given the address of the state
// field, which SetUI later uses to recognise a group, so the groups must not outlive this object.
// The start value is not needed here because the field's declaration has applied it.
#define LOBBY_TAB_BIND(name, start, keep) Tab_Groups.push_back(Lobby_Tab_Group::Bind(screen, #name, &name, keep, kName));
    LOBBY_TAB_GROUPS(LOBBY_TAB_BIND)
#undef LOBBY_TAB_BIND
}

// ---------------------------------------------------------------- life

void GameScript_UI_Lobby::on_awake() {
    // Replaces the start value 0 from the tab table before the first redraw in start.
    State_Inven_7_Collection = 4;
    // The back pointers are set before their hooks are installed, because the hook methods use
    // lobby without testing it.
    hooks_.lobby = this;
    sleep_.lobby = this;
    fight_.lobby = this;
    Wallet.On_Save = [this] { SaveData_Lobby(); };
    popup_hooks_.lobby = this;
    Popup_Hooks::Install(&popup_hooks_);
    LobbyHooks::Install(&hooks_);
    Purse::Install(&Wallet);
    SleepModeHooks::Install(&sleep_);
    LobbyServices::Install(&fight_);
    // A hero already set is kept; the search only fills an empty reference.
    if (!Player_Script) Player_Script = engine().find_object_of_type<Player_Control>();
    // The shop is looked up at each run of the step, not at registration, so it may appear later
    // or be gone by then.
    Register_Refresh(Refresh::Draw_Tab, [] {
        if (Shop_Draw_Manager* shop = Shop_Draw_Manager::instance.get()) shop->SetUI();
    });
    // Loading comes last, when the hooks, the purse and the hero reference are in place for
    // whatever it calls.
    LoadData_Lobby();
}

void GameScript_UI_Lobby::start() {
    SetUI_Material();
    SetUI();
    // SetUI itself runs no refresh step, so the potion shop's step is run separately for the first
    // drawing.
    Run_Refresh(Refresh::Potion_Shop);
    Bool_Possible_Save = true;
    Start_Tutorial_LV0();
    start_routine(Wait_Start());
    start_routine(Wait_Ads_Request());
}

void GameScript_UI_Lobby::update() {
    Update_Phone_State();
    // The header is read from the hero every frame, so a change of level or experience needs no
    // redraw call of its own.
    SetUI_Player_Infor();
}

void GameScript_UI_Lobby::on_destroy() {
    // Each service is withdrawn only if it is still this object's. If another lobby has installed
    // its own hooks before this one is destroyed, clearing without the test would cut the new one
    // off. Installed is asked first because Get is only meaningful with something installed.
    if (LobbyHooks::Installed() && &LobbyHooks::Get() == &hooks_) LobbyHooks::Install(nullptr);
    if (SleepModeHooks::Installed() && &SleepModeHooks::Get() == &sleep_) SleepModeHooks::Install(nullptr);
    if (Purse::Installed() && &Purse::Get() == &Wallet) Purse::Install(nullptr);
    if (LobbyServices::Installed() && &LobbyServices::Get() == &fight_) LobbyServices::Install(nullptr);
    if (Popup_Hooks::Installed() && &Popup_Hooks::Get() == &popup_hooks_) Popup_Hooks::Install(nullptr);
}

// Every road out of the lobby saves first: the game put away or quit, and any scene change
// (the roads that save already save again here, which writes the same record).
void GameScript_UI_Lobby::on_application_pause(bool paused) {
    if (paused) SaveData_Lobby();
}
void GameScript_UI_Lobby::on_application_quit() { SaveData_Lobby(); }
void GameScript_UI_Lobby::on_scene_unload() { SaveData_Lobby(); }

eh::Routine GameScript_UI_Lobby::Wait_Start() {
    co_await eh::WaitSeconds{1.0f};
    Check_LVUP(true);
}

eh::Routine GameScript_UI_Lobby::Wait_Ads_Request() {
    co_await eh::WaitSeconds{3.0f};
    Start_Ads();
}

const eh::MessageTable* GameScript_UI_Lobby::messages() const {
    // The strings are the names that messages arrive under, so a method can be renamed freely
    // while a changed string must also change in whatever sends it. The table is built at the
    // first call and then shared.
    static const eh::MessageTable table = eh::MessageTable::of<GameScript_UI_Lobby>()
                                              .include(Tab_Messages())
                                              .on("SelectBot_btn", &GameScript_UI_Lobby::SelectBot_btn)
                                              .on("SelectBot", &GameScript_UI_Lobby::SelectBot)
                                              .on("tox", &GameScript_UI_Lobby::tox)
                                              .on("toboss", &GameScript_UI_Lobby::toboss)
                                              .on("toclse_lobby", &GameScript_UI_Lobby::toclse_lobby)
                                              .on("toclose_exit", &GameScript_UI_Lobby::toclose_exit)
                                              .on("toexit", &GameScript_UI_Lobby::toexit)
                                              .on("tomoregames", &GameScript_UI_Lobby::tomoregames)
                                              .on("toreview", &GameScript_UI_Lobby::toreview)
                                              .on("tosleep_mode", &GameScript_UI_Lobby::tosleep_mode)
                                              .on("toend_sleed_mode", &GameScript_UI_Lobby::toend_sleed_mode)
                                              .on("togo_dungeon_1", &GameScript_UI_Lobby::togo_dungeon_1)
                                              .on("togo_dungeon_2", &GameScript_UI_Lobby::togo_dungeon_2)
                                              .on("togo_dungeon_3", &GameScript_UI_Lobby::togo_dungeon_3)
                                              .on("togo_dungeon_4", &GameScript_UI_Lobby::togo_dungeon_4)
                                              .on("togo_dungeon_5", &GameScript_UI_Lobby::togo_dungeon_5)
                                              .on("togo_dungeon_6", &GameScript_UI_Lobby::togo_dungeon_6)
                                              .on("togo_dungeon_7", &GameScript_UI_Lobby::togo_dungeon_7)
                                              .on("togo_dungeon_8", &GameScript_UI_Lobby::togo_dungeon_8);
    return &table;
}

// ---------------------------------------------------------------- redraws

void GameScript_UI_Lobby::SetUI() {
    // In sleep mode the redraw stops here and leaves panels, tabs and overlays as they were. SetUI
    // therefore has to run again once sleep ends, to show what changed meanwhile.
    if (SleepMode_Manager::ON_SleepMode) {
        Show(UI_NORMAL_MODE.get(), false);
        Show(UI_SLEEP_MODE.get(), true);
        return;
    }
    Show(UI_NORMAL_MODE.get(), true);
    Show(UI_SLEEP_MODE.get(), false);

    // An overlay number outside 0 to 5 leaves the overlays untouched instead of hiding them all.
    if (State_UI_LOBBY >= 0 && State_UI_LOBBY < kOverlays)
        for (int k = 0; k < static_cast<int>(UI_LOBBY.size()); ++k) Show(At(UI_LOBBY, k), k == State_UI_LOBBY);

    for (int i = 0; i < static_cast<int>(UI_INVENS.size()); ++i) Show(At(UI_INVENS, i), i == State_UI);
    // The frame around the panels is on for any panel but 0: State_UI 3 shows entry 3 and the
    // frame, State_UI 0 takes the frame away.
    Show(UI_OPENED.get(), State_UI != 0);

    if (State_UI_Top_Right_Btns == 0 || State_UI_Top_Right_Btns == 1)
        for (int k = 0; k < static_cast<int>(UI_TOP_RIGHT_BTNS.size()); ++k)
            Show(At(UI_TOP_RIGHT_BTNS, k), k == State_UI_Top_Right_Btns);

    SetUI_BossBattle();

    for (const Lobby_Tab_Group& g : Tab_Groups) {
        g.Apply();
        // The group is recognised by the address of its state field. Its pages share two headers:
        // page 9 still shows the first, page 10 the second.
        if (g.state == &State_Inven_8_HG) {
            Show(At(TAP_HUNTING_GROUND_TOP, 0), State_Inven_8_HG < 10);
            Show(At(TAP_HUNTING_GROUND_TOP, 1), State_Inven_8_HG >= 10);
        }
    }

    // Mounted panels redraw after the tab groups have been applied, so the selected pages are
    // already in place.
    for (const Lobby_Panel* p : Lobby_Panel::Mounted()) p->SetUI();

    // Only the first set of stat rows is redrawn here; the other sets need their own call with
    // their number.
    SetUI_Inven_Stat(0);
    SetUI_Inven_Stat_Infor();
}

void GameScript_UI_Lobby::SetUI_BossBattle() {
    // The call button, the way into the panels and the healing ground go away together during a
    // boss fight. SelectBot refuses by the same flag, so the hidden way in cannot be taken by a
    // message either.
    Show(BTN_BOSSBATTLE.get(), !IsBossBattle);
    Show(BTN_NOT_BOSSBATTLE_TOINVEN.get(), !IsBossBattle);
    Show(OB_HEAL_GROUND.get(), !IsBossBattle);
    Show(BTN_NOT_BOSSBATTLE.get(), IsBossBattle);
}

void GameScript_UI_Lobby::SetUI_Inven_Stat(int tap_numb) {
    if (tap_numb < 0 || tap_numb >= static_cast<int>(Inven_Stat_Rows.size())) return;
    const auto& rows = Inven_Stat_Rows[static_cast<size_t>(tap_numb)];
    // Rows are redrawn by message name, so this code need not know their component types.
    for (const auto& row : rows)
        if (eh::GameObject* o = row.get()) o->send("SetUI");
    if (tap_numb != 0) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!rules || !owner) return;
    const auto& levels = owner->gameData.LV_Ability;
    // A list too short to hold entry 1 counts as level 0. Rows 0 and 4 take turns: with a cap of
    // 100, level 99 shows row 0 and level 100 shows row 4.
    const bool strength_open = (levels.size() > 1 ? levels[1] : 0) < rules->MAXLV_ABILITY(1);
    Show(At(rows, 0), strength_open);
    Show(At(rows, 4), !strength_open);
}

void GameScript_UI_Lobby::SetUI_Inven_Stat_Infor() { UI_Lobby_Information::Redraw_Stats(); }
void GameScript_UI_Lobby::SetUI_Material() { UI_Lobby_Information::Redraw_Currencies(); }

// The header follows the lobby hero. Its bar is the part of the level's experience gained so
// far, written into the hero as the battle view does (full while a level-up waits).
void GameScript_UI_Lobby::SetUI_Player_Infor() {
    Player_Control* hero = Loaded_Hero();
    // Until the hero has loaded its numbers, the header keeps what it last showed.
    if (!hero) return;
    // 150 of 200 gives 0.75, and 250 of 200 is held at 1. A need of 0 gives 0 and avoids the
    // division.
    hero->Float_Exp = hero->Need_Exp > 0 ? std::clamp(static_cast<float>(hero->P_Exp) / hero->Need_Exp, 0.0f, 1.0f) : 0;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    const bool asleep = SleepMode_Manager::ON_SleepMode;
    // Only the widgets of the current mode are written; the other set keeps its old values until
    // the mode changes and the next frame fills it.
    eh::Label* exp = (asleep ? UI_Label_Player_Exp_Sleepmode : UI_Label_Player_Exp).get();
    eh::Label* level = (asleep ? UI_Label_Player_Lv_Sleepmode : UI_Label_Player_Lv).get();
    eh::Sprite* bar = (asleep ? UI_Sprite_Bar_Player_Exp_Sleepmode : UI_Sprite_Bar_Player_Exp).get();
    if (exp && rules) exp->set_text(rules->View_Persent_Exp_String(hero->Float_Exp) + "%");
    if (level) level->set_text(std::to_string(hero->P_Level));
    if (bar) bar->set_fill_amount(hero->Float_Exp);
    if (asleep && rules)
        if (eh::Label* time = UI_Label_Time_Sleepmode.get())
            time->set_text(rules->SecondToTime_3(static_cast<int>(SleepMode_Manager::Sleep_Time_Stream)));
}

// ---------------------------------------------------------------- back key, overlays, exit, links

void GameScript_UI_Lobby::Update_Phone_State() {
    // A press while the input gate is closed is dropped, not kept for later.
    if (!eh::Input::get().back_pressed() || !State_Main::Gate_Open()) return;
    switch (State_UI_LOBBY) {
        case state_ui_lobby::None:
            // tox takes over the whole press, so neither the exit overlay nor the SetUI below
            // follows. With no panel open, one press brings up the exit overlay and the next
            // closes it.
            if (State_UI != state_ui::None) return tox();  // an open panel closes first
            State_UI_LOBBY = state_ui_lobby::Exit;
            break;
        case state_ui_lobby::Exit:
        case state_ui_lobby::Review: State_UI_LOBBY = state_ui_lobby::None; break;
        default: return;  // the restart notice, the cloud work and the stage banner keep the key
    }
    SetUI();
}

void GameScript_UI_Lobby::toclse_lobby() {
    State_UI_LOBBY = state_ui_lobby::None;
    SetUI();
}

void GameScript_UI_Lobby::toloading_lobby() {
    // The back key does not close this overlay; it stays until other code sets State_UI_LOBBY, as
    // toclse_lobby does.
    State_UI_LOBBY = state_ui_lobby::Cloud;
    SetUI();
}

void GameScript_UI_Lobby::toclose_exit() {
    State_UI_LOBBY = state_ui_lobby::None;
    SetUI();
}

void GameScript_UI_Lobby::toexit() {
    SaveData_Lobby();
    eh::Device::get().quit();
}

// Unlike toexit, this makes no save of its own before quitting.
void GameScript_UI_Lobby::toexit_end() { eh::Device::get().quit(); }

void GameScript_UI_Lobby::tomoregames() {
    if (Global_GameData* g = Global_GameData::instance.get()) Open_Link(g->URL_MOREGAMES);
}

void GameScript_UI_Lobby::toreview() {
    EffectManager_Click::Click();
    if (Global_GameData* g = Global_GameData::instance.get()) Open_Link(g->URL_REVIEW);
}

void GameScript_UI_Lobby::tosleep_mode() {
    // No redraw is asked for here. The installed sleep_ hook offers Redraw_Lobby, which runs
    // SetUI, to the sleep mode's side.
    if (SleepMode_Manager* m = SleepMode_Manager::instance.get()) m->Sleep_Start();
    EffectManager_Click::Click();
}

void GameScript_UI_Lobby::toend_sleed_mode() {
    if (SleepMode_Manager* m = SleepMode_Manager::instance.get()) m->Sleep_End();
    EffectManager_Click::Click();
}

// The welcome shows once on this device, not at every reload of a hero still at level 0.
void GameScript_UI_Lobby::Start_Tutorial_LV0() {
    if (DataManager* owner = DataManager::Instance())
        if (owner->gameData.playerLevel == 0 && eh::Prefs::GetInt(kWelcomeSeenKey) == 0)
            if (EffectManager* fx = EffectManager::instance.get()) {
                // The mark is written only after the message was asked for. Without an
                // EffectManager nothing is marked, and the next start tries again.
                fx->SystemMessage_Tuto_View(0);
                eh::Prefs::SetInt(kWelcomeSeenKey, 1);
            }
}

// The advert requests come with the reward dispatch.
void GameScript_UI_Lobby::Start_Ads() {}

// ---------------------------------------------------------------- the bottom bar and the panel frame

// A bottom button clears the new-item mark of the kind its panel shows, only when the panel
// opened (during a boss fight it stays closed and the mark stays).
void GameScript_UI_Lobby::SelectBot_btn(int numb_) {
    // The gate is tested for the button only; code that calls SelectBot directly passes it by.
    if (!State_Main::Gate_Open()) return;
    SelectBot(numb_);
    EffectManager_Click::Click();
    if (!IsBossBattle) Check_Btn_Redon_Equipments(numb_);
}

void GameScript_UI_Lobby::SelectBot(int numb_) {
    if (IsBossBattle) return;
    State_UI = numb_;
    // The state is set before the route is followed, so the route already finds the new panel
    // selected. Number 3 looks for "open_panel_3"; when there is no such route or it refuses, the
    // plain redraw still shows the panel.
    if (!Go("open_panel_" + std::to_string(numb_))) SetUI();
}

void GameScript_UI_Lobby::tox() { Go("tox"); }

void GameScript_UI_Lobby::Load_Scene(const char* name) {
    // Without a Scene_Manager the engine loads the scene directly, so leaving the lobby does not
    // depend on one being there.
    if (Scene_Manager* m = Scene_Manager::instance.get())
        m->LoadScene_Btn_String(name);
    else
        engine().load_scene(name);
}

void GameScript_UI_Lobby::Sleep::AUTOBATTLE_SLEEPMODE() {
    // With a HUD present the switch is left wholly to it, and the preference is not touched here.
    if (Player_UI_Hud* hud = Player_UI_Hud::instance.get()) {
        hud->AUTOBATTLE_SLEEPMODE();
        return;
    }
    // Only 0 is changed, to 2; a stored 1 stays 1. The setting is then applied from the value read
    // back, even when nothing was changed.
    if (eh::Prefs::GetInt("AUTO_MODE") == 0) eh::Prefs::SetInt("AUTO_MODE", 2);
    if (const DataBaseScript* db = DataBaseScript::instance.get()) db->Set_AutoMode_Setting(eh::Prefs::GetInt("AUTO_MODE"));
}
