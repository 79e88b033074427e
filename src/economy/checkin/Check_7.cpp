/*
 * Carries the daily claim from the saved record to the panel and back. The methods work on a copy
 * of the record's check-in fields: LoadData fills it, a claim changes it and SaveData writes it
 * back. A press of the claim button runs toGetReward, which tests account, gate and date, advances
 * the copy, and leaves payment, saving and redrawing to Get_Day_7. Between claims, update does no
 * more than refresh the countdown label.
 */
#include "economy/checkin/Check_7.h"

#include "data/clock/time_manager_main.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/checkin/account_gate.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "frontend/widgets/part_setters.h"
#include "platform/core/log.h"
#include "platform/engine/object.h"
#include "platform/engine/engine.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

constexpr int kNotYetText = 912;

using part::Show;

// Without a State_Main the gate counts as open; a claim is held back just while one exists with
// UI_ACTIVE off.
bool Gate_Open() {
    State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}

// Null without a data manager; LoadData and SaveData then do nothing and the working copy keeps
// its values.
GameData* Record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}

}  // namespace

// Widget names count from 1 and the arrays from 0, so Day_Icon_1 lands at index 0. The rewards are
// constants, which is why icons and counts are set once here and not on each redraw.
void Check_7::Bind(Screen& screen) {
    for (int d = 0; d < check_in::kDays; ++d) {
        const std::string n = std::to_string(d + 1);
        const size_t k = static_cast<size_t>(d);
        UI_REWARD_END[k] = screen.object("Reward_End_" + n, kName);
        Sprite_Day_Reward[k] = screen.widget<eh::Sprite>("Day_Icon_" + n, kName);
        Label_Day_Reward[k] = screen.widget<eh::Label>("Day_Count_" + n, kName);
        // What each day pays comes from the reward table itself.
        const check_in::Day_Reward r = check_in::Reward(d);
        // Day 1 pays {91, 2}, so its icon becomes "m91" and its label "x2".
        if (eh::Sprite* s = Sprite_Day_Reward[k].get()) s->set_sprite_name("m" + std::to_string(r.material));
        if (eh::Label* l = Label_Day_Reward[k].get()) l->set_text("x" + std::to_string(r.count));
    }
    BTN_GET = screen.object("BTN_GET", kName);
    BTN_LOCK = screen.object("BTN_LOCK", kName);
    BTN_NOTCONNECT = screen.object("BTN_NOTCONNECT", kName);
    Label_LastTime = screen.widget<eh::Label>("Label_LastTime", kName);
}

// The order matters: FirstConnect tests the time that LoadData copied, and SetUI_CheckIn draws the
// flags that FirstConnect sets.
void Check_7::start() {
    LoadData();
    FirstConnect();
    SetUI_CheckIn();
    if (DataManager* owner = DataManager::Instance()) owner->Check_Delete_Event();
}

// The label counts down while the panel shows it, once a second.
void Check_7::update() {
    const eh::Label* label = Label_LastTime.get();
    if (!label || !label->game_object().active_in_hierarchy()) return;
    label_clock_ += eh::Time::unscaled_delta();
    if (label_clock_ < 1.0f) return;
    // The part beyond one second is dropped. No error builds up, because the text is worked out
    // from the clock on each refresh and not from this counter.
    label_clock_ = 0;
    Refresh_Time_Left();
}

void Check_7::LoadData() {
    const GameData* r = Record();
    if (!r) return;
    for (int d = 0; d < check_in::kDays; ++d)
        GetReward_7[static_cast<size_t>(d)] = rules::Entry(r->Get_Reward_7_Day, d);
    // An edited day index outside the cycle counts as day 1.
    Day_7 = r->Now_Day >= 0 && r->Now_Day < check_in::kDays ? r->Now_Day : 0;
    // Zero stands for a record without a check-in time, which FirstConnect treats as a first
    // visit.
    GetString_Time_Long = r->Saved_7_Day_Time_long;
}

// A current time of 0 means no usable clock. firstConnect then stays false, so a later call can
// try again; after one success further calls return at once.
void Check_7::FirstConnect() {
    if (firstConnect) return;
    Connected_Internet = Time_Manager_Main::Check_Now_Time() != 0;
    if (!Connected_Internet) return;
    const int64_t now = Time_Manager_Main::Check_Now_Time();
    if (GetString_Time_Long != 0) {
        // The date must be strictly later: the same day gives 0 and a clock set back gives a
        // negative number, and neither makes a claim due.
        Ready_Get_Reward = check_in::Days_Between(GetString_Time_Long, now) > 0;
    } else {
        // These values sit in the working copy and reach the record when SaveData runs.
        GetString_Time_Long = now;
        Day_7 = 0;
        Ready_Get_Reward = true;
    }
    firstConnect = true;
    Refresh_Time_Left();
}

// The text is left empty when the clock is unusable or a claim is due, which also wipes an old
// countdown from the label.
void Check_7::Refresh_Time_Left() {
    Time_Left.clear();
    if (Connected_Internet && !Ready_Get_Reward)
        Time_Left = check_in::Clock_Text(check_in::Seconds_To_Midnight(Time_Manager_Main::GetNetworkTime_Offline()));
    if (eh::Label* l = Label_LastTime.get()) l->set_text(Time_Left);
}

void Check_7::SetUI_CheckIn() {
    for (int d = 0; d < check_in::kDays; ++d) Show(UI_REWARD_END[static_cast<size_t>(d)], GetReward_7[static_cast<size_t>(d)]);
    // The three conditions exclude each other and cover every case, so exactly one of the buttons
    // is shown.
    Show(BTN_NOTCONNECT, !Connected_Internet);
    Show(BTN_GET, Connected_Internet && Ready_Get_Reward);
    Show(BTN_LOCK, Connected_Internet && !Ready_Get_Reward);
    Refresh_Time_Left();
}

// Changes the record in memory; during a claim the save itself follows through the purse in
// Get_Day_7.
void Check_7::SaveData() {
    GameData* r = Record();
    if (!r) return;
    for (int d = 0; d < check_in::kDays; ++d) rules::Set_Entry(r->Get_Reward_7_Day, d, GetReward_7[static_cast<size_t>(d)]);
    r->Now_Day = Day_7;
    r->Saved_7_Day_Time_long = GetString_Time_Long;
}

void Check_7::toGetReward() {
    Account_Gate& account = Account_Gate::Get();
    // Signing in does not resume the claim: this call ends here and the player has to press again.
    if (!account.IsLgoined_Activity()) {
        if (EffectManager* fx = EffectManager::instance.get()) fx->SYS_MSG_NEED_LOGIN();
        account.Login_Go();
        return;
    }
    if (!Gate_Open()) return;
    DataManager* owner = DataManager::Instance();
    if (!owner) return;
    // The data manager is asked again at the press, because Ready_Get_Reward was settled when the
    // panel started.
    if (!owner->Check_Can_Get_7day()) {
        Show(BTN_GET, false);
        Show(BTN_LOCK, true);
        const DataTableManager* tables = DataTableManager::Instance.get();
        if (EffectManager* fx = EffectManager::instance.get())
            fx->SystemMessage(tables ? tables->GetLanguageData(kNotYetText) : std::string(), system_message_style::Warning);
        return;
    }
    // The claimed index is kept because After_Claim moves Day_7 on before the payment. On day 7, d
    // is 6 while Day_7 returns to 0 with all marks cleared, and Get_Day_7(6) still pays one of
    // material 95.
    const int d = Day_7;
    check_in::Cycle c{GetReward_7, Day_7};
    c = check_in::After_Claim(c);
    GetReward_7 = c.claimed;
    Day_7 = c.next;
    GameData& r = owner->gameData;
    GetString_Time_Long = Time_Manager_Main::Check_Now_Time();
    r.Saved_Time_Clock_Check = GetString_Time_Long;
    // The flag has to be read before it is set below; the other way round, the very first claim
    // would run the reset as well.
    if (r.First_Get_Day7) owner->Reset_All_Daily_Quest();
    r.DAY7_GET_NUM += 1;
    r.First_Get_Day7 = true;
    r.Delay_Stream_7Day = 0;
    SaveData();
    // Cleared before Get_Day_7, whose redraw would otherwise show the claim button again.
    Ready_Get_Reward = false;
    eh::log::info("check-in: day " + std::to_string(d + 1) + " claimed");
    Get_Day_7(d);
}

// Neither tests whether a claim is due nor marks a day; that is the caller's part. A d outside
// 0..6 has count 0, so nothing is granted or announced, but the save, redraw and sound still
// happen.
void Check_7::Get_Day_7(int d) {
    const check_in::Day_Reward reward = check_in::Reward(d);
    Purse& purse = Purse::Get();
    if (reward.count > 0) {
        purse.Grant(BuyType::Material, reward.count, reward.material);
        if (EffectManager* fx = EffectManager::instance.get()) fx->SMG_Full_Get_Item_Material(reward.material, reward.count);
    }
    purse.Save();
    SetUI_CheckIn();
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
}
