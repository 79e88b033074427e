/*
 * Drives the cloud save and load of the lobby's data panel, together with its account buttons. A
 * save or load checks the gate, the sign-in and the open slot in that order, then starts a wait
 * that holds the input gate under a ticket number. The wait ends through a reply or through the
 * timer, and both paths go back to the first tab and release the gate. A load that succeeds also
 * blocks saving and reloads the lobby scene. The cool-down clock and the object pairs are redrawn
 * from the game data, independently of any wait.
 */
#include "lobby/panels/data/Lobby_Script.h"

#include <cmath>
#include <cstdio>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/scene_objects/Lobby_Scene_Objects.h"
#include "online/rewards/UI_Video_Popup.h"
#include "online/social/SocialManager.h"
#include "online/social/game_services_settings.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/render/color_tags.h"
#include "platform/store/prefs.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr float kCloudCoolDown = 120;  // DataBaseScript::Get_Delay_Time_Cloud

// Runs the panel's reply wait: a component of its own on an object that stays active while
// the panel's frame is hidden, so the wait runs out whatever is shown.
class Cloud_Reply_Timer : public eh::Component {};

GPC_SaveLoad* Gpc() { return GPC_SaveLoad::instance; }
GameScript_UI_Lobby* Lobby() { return GameScript_UI_Lobby::instance.get(); }
void Click() {
    if (EffectManager_Click* c = EffectManager_Click::instance.get()) c->AudioPlay_Click(0);
}
void Toast(const char* text, int style) {
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage(std::string(text), style);
}
// True also proves that Gpc() is not null, which toload relies on when it calls Load_Cloud without
// a check of its own.
bool Slot_Open() { return Gpc() && Gpc()->Check_Bool_Opend(); }
void Open_Slot() {
    if (Gpc()) Gpc()->OpenSavedGame_Auto();
}

}  // namespace

void Lobby_Script::awake() {
    instance = this;
    Cloud_Replies::Install(this);
}

void Lobby_Script::start() {
    if (GPC_SaveLoad* gpc = Gpc()) gpc->Check_Data_Opened();
    Check_Auto_Login_Lobby();
}

// Uninstalls the reply receiver only while it is still this panel. If another one has been
// installed since, clearing it here would cut that one off from its replies.
void Lobby_Script::on_destroy() {
    if (&Cloud_Replies::Get() == static_cast<Cloud_Replies*>(this)) Cloud_Replies::Install(nullptr);
}

void Lobby_Script::Bind(Screen& screen) {
    const char* who = "Lobby_Script";
    for (eh::GameObject* o : screen.list("UI_IN_DATA", who, 3)) UI_IN_DATA.emplace_back(o);
    for (eh::GameObject* o : screen.list("UI_CLOUD_ONEDAY", who, 2)) UI_CLOUD_ONEDAY.emplace_back(o);
    for (eh::GameObject* o : screen.list("UI_CLOUD_ONOFF", who, 2)) UI_CLOUD_ONOFF.emplace_back(o);
    BTN_LOGIN = screen.object("BTN_LOGIN", who);
    Label_GPC_Name = screen.widget<eh::Label>("Label_GPC_Name", who);
    Label_CLOUD_Delay_Time = screen.widget<eh::Label>("Label_CLOUD_Delay_Time", who);
    // The account's buttons that wait for the input gate look it.
    for (const char* gated : {"BTN_LOGIN", "Btn_Achieve", "Btn_Free_Rewards"})
        if (eh::GameObject* b = screen.object(gated, who)) b->add_component<Btns_Alpha>()->Sprite_Btn = b->get_component<eh::Sprite>();
    eh::GameObject& timer = engine().create("Lobby_Script_Reply_Wait");
    timer_ = timer.add_component<Cloud_Reply_Timer>();
    // The callback captures this panel and repeats the two redraws that Bind does below, so
    // sign-in, restore mark and cool-down are read afresh each time it runs.
    On_Opened = [this] {
        SetUI_Data_UI();
        SetUI_Cloud_ONOFF();
    };
    SetUI_Data_UI();
    SetUI_Cloud_ONOFF();
}

// Shows the object whose index equals STATE_DATA and hides the others: with 2, the third is on and
// the first two are off. A null entry is skipped but still keeps its index.
void Lobby_Script::SetUI_Data_UI() {
    for (size_t i = 0; i < UI_IN_DATA.size(); ++i)
        if (UI_IN_DATA[i]) UI_IN_DATA[i]->set_active(static_cast<int32_t>(i) == STATE_DATA);
}

// Without game data the panel counts as not restored today and as cooled down, so both pairs show
// their first object.
void Lobby_Script::SetUI_Cloud_ONOFF() {
    const DataManager* owner = DataManager::Instance();
    const bool restored_today = owner && owner->gameData.Cloud_Load_Today > 0;
    const bool cooled = !owner || owner->gameData.Delay_Stream_Cloud >= kCloudCoolDown;
    // Exactly one of the two objects is active afterwards. A list with fewer than two entries is
    // left untouched, since the second could not be reached.
    auto pair = [](std::vector<eh::Ref<eh::GameObject>>& objects, bool first) {
        if (objects.size() < 2) return;
        if (objects[0]) objects[0]->set_active(first);
        if (objects[1]) objects[1]->set_active(!first);
    };
    pair(UI_CLOUD_ONEDAY, !restored_today);
    pair(UI_CLOUD_ONOFF, cooled);
    SocialManager& social = SocialManager::Get();
    const bool signed_in = social.IsLogined();
    if (BTN_LOGIN) BTN_LOGIN->set_active(!signed_in);
    // A player's name may contain text that reads as a colour tag; escaping makes the label show
    // it literally.
    if (Label_GPC_Name) Label_GPC_Name->set_text(signed_in ? eh::escape_color_tags(social.CheckGPC_Name()) : std::string());
}

void Lobby_Script::update() {
    const DataManager* owner = DataManager::Instance();
    if (!owner) return;
    Time_Cloud_Last = kCloudCoolDown - owner->gameData.Delay_Stream_Cloud;
    // Past the cool-down the remainder is held at zero, so the clock never shows a negative time,
    // and the pairs are redrawn to switch over without a press.
    if (Time_Cloud_Last < 0) {
        Time_Cloud_Last = 0;
        SetUI_Cloud_ONOFF();
    }
    if (Label_CLOUD_Delay_Time) {
        // Rounding up keeps the clock above 00:00 until the time has really run out. With 30.4
        // seconds elapsed, 89.6 remain, which becomes 90 and reads 01:30.
        const int s = static_cast<int>(std::ceil(Time_Cloud_Last));
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", s / 60, s % 60);
        Label_CLOUD_Delay_Time->set_text(text);
    }
}

// Writes the preference only when it is still 0 and a sign-in is seen, so repeated calls from
// start, tologin and torank cost no further writes.
void Lobby_Script::Check_Auto_Login_Lobby() {
    if (eh::Prefs::GetInt("Auto_Login") == 0 && SocialManager::Get().IsLogined()) eh::Prefs::SetInt("Auto_Login", 1);
}

// ---------------------------------------------------------------- the buttons

void Lobby_Script::to_s_save() {
    if (!Gate_Open()) return;
    STATE_DATA = 1;
    SetUI_Data_UI();
    Click();
    // Asks for the slot as soon as the tab opens, because tosave goes no further than another open
    // request while the slot is closed.
    if (Gpc()) Gpc()->Check_Opened_And_OpenSave();
}

void Lobby_Script::to_s_load() {
    if (!Gate_Open()) return;
    STATE_DATA = 2;
    SetUI_Data_UI();
    Click();
    if (Gpc()) Gpc()->Check_Opened_And_OpenSave();
}

void Lobby_Script::tox_data() {
    if (!Gate_Open()) return;
    STATE_DATA = 0;
    SetUI_Data_UI();
    Click();
}

// Without a sign-in or an open slot the press only starts that step and returns; nothing is
// queued, so the player has to press again.
void Lobby_Script::tosave() {
    if (!Gate_Open()) return;
    Click();
    SocialManager& social = SocialManager::Get();
    if (!social.IsLogined()) return social.Login_Go();
    if (!Slot_Open()) return Open_Slot();
    // The wait must begin before the copy is handed over: saveend and saveend_error ignore a reply
    // unless waiting_ is Save, so one arriving during the call would be lost. The lobby's own save
    // runs before the copy is made.
    Begin_Wait(Wait::Save);
    if (GameScript_UI_Lobby* lobby = Lobby()) {
        lobby->SaveData_Lobby();
        lobby->toloading_lobby();
    }
    DataManager* owner = DataManager::Instance();
    // A copy that could not even be handed to the slot ends at once in its error.
    if (!owner || !owner->SaveData_Cloud(GPC_SaveLoad::kPanelCopy)) saveend_error();
}

void Lobby_Script::toload() {
    if (!Gate_Open()) return;
    SocialManager& social = SocialManager::Get();
    if (!social.IsLogined()) return social.Login_Go();
    if (!Slot_Open()) return Open_Slot();
    // As in tosave, the wait is set before the request so that even an immediate reply is
    // accepted.
    Begin_Wait(Wait::Load);
    if (GameScript_UI_Lobby* lobby = Lobby()) lobby->toloading_lobby();
    Gpc()->Load_Cloud();
}

void Lobby_Script::tologin() {
    SocialManager& social = SocialManager::Get();
    // The sign-in is noted even when the gate is closed; only the login request waits for the
    // gate.
    if (social.IsLogined()) Check_Auto_Login_Lobby();
    if (Gate_Open()) social.Login_Go();
}

void Lobby_Script::torank() {
    SocialManager& social = SocialManager::Get();
    if (social.IsLogined()) Check_Auto_Login_Lobby();
    social.Show_Leaderboard();
    Click();
}

void Lobby_Script::toachieve() {
    if (!Gate_Open()) return;
    SocialManager::Get().Show_Achievement();
    Click();
}

// ---------------------------------------------------------------- waiting for the reply

void Lobby_Script::Begin_Wait(Wait what) {
    waiting_ = what;
    hold_ = State_Main::Gate_Hold::Take();
    const uint64_t ticket = ++ticket_;
    if (eh::Component* timer = timer_.get())
        timer->start_routine(Wait_Reply(ticket, Game_Services_Settings::Shipped().reply_timeout_seconds));
}

eh::Routine Lobby_Script::Wait_Reply(uint64_t ticket, float seconds) {
    co_await eh::WaitRealtime{seconds};
    // A timer from an earlier wait may still be running. If wait 1 ends, ticket_ becomes 2 and the
    // next wait gets 3, so the old timer wakes with 1, sees the mismatch and leaves the new wait
    // alone.
    if (ticket != ticket_ || !Waiting()) co_return;
    eh::log::warn("cloud: no reply came; the panel stops waiting");
    // The pending request is dropped before the error ends the wait, while waiting_ still tells
    // which of the two errors applies.
    if (GPC_SaveLoad* gpc = Gpc()) gpc->Forget_Pending();
    if (waiting_ == Wait::Save) saveend_error();
    else loadend_error();
}

// Raising the ticket here disarms the running timer without having to stop its routine.
void Lobby_Script::End_Wait() {
    waiting_ = Wait::None;
    ++ticket_;
    hold_.Release();
}

// Common end of each wait. The wait is closed first, so a second reply finds waiting_ at None and
// does nothing. A null toast skips the message, which loadend uses because it has already shown
// its own.
void Lobby_Script::Back_To_First(const char* toast, int style) {
    End_Wait();
    if (toast) Toast(toast, style);
    STATE_DATA = 0;
    SetUI_Data_UI();
    if (GameScript_UI_Lobby* lobby = Lobby()) lobby->toclse_lobby();
}

void Lobby_Script::saveend() {
    if (waiting_ != Wait::Save) return;
    Back_To_First("Data Save (Complete)", SystemMessageStyle::Done);
}

void Lobby_Script::saveend_error() {
    if (waiting_ != Wait::Save) return;
    Back_To_First("Error", SystemMessageStyle::Error);
}

void Lobby_Script::loadend_error() {
    if (waiting_ != Wait::Load) return;
    Back_To_First("Data Empty", SystemMessageStyle::Error);
}

void Lobby_Script::load_fail() { Back_To_First("Fail", SystemMessageStyle::Error); }

// An empty text skips the restore and its message, yet still ends the wait and reloads the lobby.
// A text that LoadData_Cloud refuses ends in load_fail, with no reload.
void Lobby_Script::loadend(const std::string& text) {
    if (waiting_ != Wait::Load) return;
    GameScript_UI_Lobby* lobby = Lobby();
    if (!text.empty()) {
        DataManager* owner = DataManager::Instance();
        // The copy is checked before it replaces anything: one that fails keeps the record
        // and the lobby as they are.
        if (!owner || !owner->LoadData_Cloud(text)) return load_fail();
        Toast("Data Load (Complete)", SystemMessageStyle::Done);
    }
    // The wallet may not write over the restored record before the lobby is built again.
    if (lobby) lobby->Bool_Possible_Save = false;
    Back_To_First(nullptr, 0);
    Load_Now();
}

// The delay runs on the timer's component, not on the panel. Without a timer the scene is loaded
// at once.
void Lobby_Script::Load_Now() {
    if (eh::Component* timer = timer_.get()) timer->start_routine(LoadWaitScene());
    else LoadWaitScene_Now();
}

eh::Routine Lobby_Script::LoadWaitScene() {
    // Back_To_First has already released the panel's hold, so the routine takes one of its own to
    // keep input out during the 0.1 seconds before the scene changes.
    State_Main::Gate_Hold wait = State_Main::Gate_Hold::Take();
    co_await eh::WaitSeconds{0.1f};
    wait.Release();
    LoadWaitScene_Now();
}

void Lobby_Script::LoadWaitScene_Now() {
    hold_.Release();
    engine().load_scene("GAME_Lobby");
}

void Lobby_Script::tovideo_info() {
    if (!Gate_Open()) return;
    Click();
    UI_Video_Popup::Open(0);  // about every free reward, not one button's
}

// The table is built on the first call and shared afterwards. The cloud replies are absent because
// they arrive as virtual calls through Cloud_Replies, not as button messages.
const eh::MessageTable* Lobby_Script::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Lobby_Script>()
                                              .on("to_s_save", &Lobby_Script::to_s_save)
                                              .on("to_s_load", &Lobby_Script::to_s_load)
                                              .on("tox_data", &Lobby_Script::tox_data)
                                              .on("tosave", &Lobby_Script::tosave)
                                              .on("toload", &Lobby_Script::toload)
                                              .on("tologin", &Lobby_Script::tologin)
                                              .on("torank", &Lobby_Script::torank)
                                              .on("toachieve", &Lobby_Script::toachieve)
                                              .on("tovideo_info", &Lobby_Script::tovideo_info);
    return &table;
}
