/*
 * Runs the gold mine's page: starting it, collecting once or threefold, and drawing its state.
 * Starting stores the current time and a working flag in the record; a collection passes one
 * shared set of checks, pays the gold in hand and sets the start time anew. The triple goes out to
 * the reward dispatch and returns through the grant registered on awake. Each redraw caches the
 * gold in hand, and a payment needs that cached figure to be positive, so a redraw must have come
 * before it.
 */
#include "economy/mine/Mine_Script_Log.h"

#include <cmath>
#include <string>

#include "data/clock/time_manager_main.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "economy/checkin/account_gate.h"
#include "economy/mine/Miner_Ani.h"
#include "frontend/loaders/Scene_Manager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "frontend/widgets/part_setters.h"

namespace {

// "Not available yet."
constexpr int kNotYetText = 912;
// Above this much gold a collection is offered.
constexpr int kShowCollectAbove = 250;

using part::Show;
void Set_Text(const eh::Ref<eh::Label>& label, const std::string& text) {
    if (eh::Label* l = label.get()) l->set_text(text);
}
// The gold the mine holds now, cut to whole gold.
int32_t Gold_Now(const DataBaseScript& db) { return static_cast<int32_t>(std::floor(db.Now_Get_Gold_Double())); }

}  // namespace

void Mine_Script_Log::Bind(Screen& screen) {
    auto object = [&](const char* name) { return eh::Ref<eh::GameObject>(screen.object(name, kName)); };
    auto label = [&](const char* name) { return eh::Ref<eh::Label>(screen.widget<eh::Label>(name, kName)); };
    MinerAni = eh::Ref<Miner_Ani>(screen.widget<Miner_Ani>("MinerAni", kName));
    OB_START = object("OB_START");
    OB_WAIT = object("OB_WAIT");
    OB_GET = object("OB_GET");
    OB_MAX = object("OB_MAX");
    OB_AFTER_CHECK = object("OB_AFTER_CHECK");
    Label_Max_Gold = label("Label_Max_Gold");
    Label_Now_Gold = label("Label_Now_Gold");
    Label_GetGold = label("Label_GetGold");
    Label_GetGold_x3 = label("Label_GetGold_x3");
    Label_Remain_Time = label("Label_Remain_Time");
    for (size_t i = 0; i < Sprite_Alpha_Video_On.size(); ++i)
        Sprite_Alpha_Video_On[i] = eh::Ref<eh::Sprite>(screen.widget<eh::Sprite>("Sprite_Alpha_Video_On_" + std::to_string(i), kName));
    for (size_t i = 0; i < Mine_Pages.size(); ++i) {
        Mine_Pages[i] = eh::Ref<eh::GameObject>(screen.object("Mine_Page_" + std::to_string(i), kName));
        Mine_Tab_Marks[i] = eh::Ref<eh::GameObject>(screen.object("Mine_Tab_Mark_" + std::to_string(i), kName));
    }
}

void Mine_Script_Log::on_awake() {
    // The callback captures this object, so the registration must not outlive it; the handle is
    // held as a member.
    triple_grant_ = Reward_Grants::Register(RewardAdType::Mine_Triple, [this] { Get_Offline_Reward_3x_end(); });
}

void Mine_Script_Log::start() {
    // Passing the current tab through the same method as a button press leaves one page and its
    // mark showing from the start.
    totab_mine(State_Mine_Tab);
    SetUI();
    // A mine already at work gets its animation at once. An idle one gets no trigger here, unlike
    // in `Check_Ani`, which would send "End_Mine".
    if (rules::Record().Offline_Working)
        if (Miner_Ani* a = MinerAni.get()) a->SetTrigger("Start_Mine");
}

// The device's back key leads back to the lobby; the figures follow the clock once a second.
void Mine_Script_Log::update() {
    if (eh::Input::get().back_pressed()) tolobby();
    // Unscaled time keeps the redraw at its pace even when game time is slowed or stopped.
    redraw_clock_ += eh::Time::unscaled_delta();
    if (redraw_clock_ >= 1.0f) {
        redraw_clock_ = 0;
        SetUI();
    }
}

const eh::MessageTable* Mine_Script_Log::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Mine_Script_Log>()
                                              .on("Start_Mine", &Mine_Script_Log::Start_Mine)
                                              .on("Get_Offline_Reward", &Mine_Script_Log::Get_Offline_Reward)
                                              .on("Get_Offline_Reward_3x", &Mine_Script_Log::Get_Offline_Reward_3x)
                                              .on("tolobby", &Mine_Script_Log::tolobby)
                                              .on("totab_mine", &Mine_Script_Log::totab_mine);
    return &table;
}

// ---------------------------------------------------------------- the buttons

void Mine_Script_Log::Start_Mine() {
    if (!State_Main::Gate_Open()) return;
    const int64_t now = Time_Manager_Main::Check_Now_Time();
    // Zero means the clock has no time to give. Storing it would look like a mine never started,
    // which `Pay_Collection` refuses to pay.
    if (now == 0) return;
    GameData& d = rules::Record();
    d.Saved_Time_Offline = now;
    d.Offline_Working = true;
    // The start time is saved at once, so the mine's progress does not hang on a later save.
    if (DataManager* owner = DataManager::Instance()) owner->SaveData();
    SetUI();
    Check_Ani();
}

bool Mine_Script_Log::Collection_Allowed() {
    Account_Gate& account = Account_Gate::Get();
    // The account is tested first, so a player without a login is led to it before the cool-down
    // matters. Any failed test returns false, and both collect buttons then stop without paying.
    if (!account.IsLgoined_Activity()) {
        if (EffectManager* fx = EffectManager::instance.get()) fx->SYS_MSG_NEED_LOGIN();
        account.Login_Go();
        return false;
    }
    if (!State_Main::Gate_Open()) return false;
    DataManager* owner = DataManager::Instance();
    if (!owner) return false;
    if (!owner->Check_Can_Get_Mine()) {
        // The buttons give way to the waiting sign right away instead of at the next timed redraw.
        Show_Waiting();
        const DataTableManager* tables = DataTableManager::Instance.get();
        if (EffectManager* fx = EffectManager::instance.get())
            fx->SystemMessage(tables ? tables->GetLanguageData(kNotYetText) : std::string(), system_message_style::Warning);
        return false;
    }
    return true;
}

void Mine_Script_Log::Show_Waiting() {
    Show(OB_START, false);
    Show(OB_GET, false);
    Show(OB_MAX, false);
    Show(OB_WAIT, true);
}

void Mine_Script_Log::Get_Offline_Reward() {
    if (!Collection_Allowed()) return;
    Pay_Collection(1);
}

// The triple collection is a free reward: the dispatch pays it through the grant below.
void Mine_Script_Log::Get_Offline_Reward_3x() {
    // The checks run before the video is asked for, so nobody watches one for a collection still
    // cooling down. Nothing is paid here.
    if (!Collection_Allowed()) return;
    Reward_Ads::Get().Show_Video_Ads_Admob(RewardAdType::Mine_Triple, 0);
}

void Mine_Script_Log::Get_Offline_Reward_3x_end() { Pay_Collection(3); }

// What the mine holds, `times` over, into the purse; the collection's cool-down starts and
// the mine starts again from now, with one save.
void Mine_Script_Log::Pay_Collection(int times) {
    const DataBaseScript* db = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!db || !owner) return;
    GameData& d = rules::Record();
    const int64_t now = Time_Manager_Main::Check_Now_Time();
    // Three cases pay nothing: no clock, a mine with no start time, and a last redraw that found
    // no gold.
    if (now == 0 || d.Saved_Time_Offline == 0 || Now_Get_Gold <= 0) return;
    // The gold is read again because the cached figure can be a second old, and it is read before
    // the start time moves below, which begins the count anew. Fractions are dropped: 1200.9 pays
    // 1200, or 3600 at three times.
    const int32_t gold = Gold_Now(*db);
    Now_Get_Gold = gold;
    if (gold <= 0) return;
    const int32_t paid = gold * times;
    if (times > 1) {
        eh::log::info("GET GOLD : " + std::to_string(paid));
        // Only a multiplied collection counts toward the day's videos.
        d.Daily_Video_View += 1;
    }
    owner->Use_Mine_Collection();
    Purse::Get().Grant_Gold(paid);
    // The mine goes on at once from the moment of the collection.
    d.Saved_Time_Offline = now;
    d.Offline_Working = true;
    Purse::Get().Save();
    // The redraw also replaces the cached gold with what the restarted mine holds, so a repeated
    // press cannot work from the sum just paid.
    SetUI();
    Check_Ani();
    if (EffectManager* fx = EffectManager::instance.get()) fx->SMG_Full_Get_Item_Gold(paid);
}

void Mine_Script_Log::tolobby() {
    if (!State_Main::Gate_Open()) return;
    if (Scene_Manager* scenes = Scene_Manager::instance.get()) scenes->LoadScene_Btn_String("GAME_Lobby");
}

void Mine_Script_Log::totab_mine(int tab) {
    // The tab arrives with a message, so it is checked against the number of pages before it is
    // stored.
    if (tab < 0 || tab >= static_cast<int>(Mine_Pages.size())) return;
    if (!State_Main::Gate_Open()) return;
    State_Mine_Tab = tab;
    for (size_t i = 0; i < Mine_Pages.size(); ++i) {
        Show(Mine_Pages[i], static_cast<int>(i) == tab);
        Show(Mine_Tab_Marks[i], static_cast<int>(i) == tab);
    }
}

void Mine_Script_Log::All_Deactive_Video_Ads() {
    for (auto& s : Sprite_Alpha_Video_On)
        if (eh::Sprite* sp = s.get()) sp->set_alpha(0.3f);
}
void Mine_Script_Log::All_Active_Video_Ads() {
    for (auto& s : Sprite_Alpha_Video_On)
        if (eh::Sprite* sp = s.get()) sp->set_alpha(1.0f);
}

// ---------------------------------------------------------------- the redraw

void Mine_Script_Log::SetUI() {
    const DataBaseScript* db = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    if (!db || !owner) return;
    const GameData& d = rules::Record();
    // This is the figure `Pay_Collection` tests, so the redraw is more than display.
    Now_Get_Gold = Gold_Now(*db);
    Max_Get_Gold = db->Get_Mine_Max_Gold();
    Set_Text(Label_Remain_Time, db->SecondToTime_Min(static_cast<int>(db->RemainTime_Mine())));

    // All five start hidden and each branch names only what it shows. A full mine, for instance,
    // shows the collect button and the full sign when a collection is allowed, or the waiting pair
    // while it cools down.
    bool start = false, wait = false, get = false, max = false, after = false;
    if (!d.Offline_Working) {
        start = true;
    } else if (Now_Get_Gold >= Max_Get_Gold) {
        const bool can = owner->Check_Can_Get_Mine();
        get = max = can;
        wait = after = !can;
    } else if (Now_Get_Gold <= kShowCollectAbove) {
        // At exactly 250 gold the waiting pair still shows; 251 reaches the next branch. The full
        // test comes first, so a mine whose maximum is 250 or less can still offer its gold once
        // full.
        wait = after = true;
    } else {
        // A mine still filling keeps the waiting sign even beside the collect button, since
        // collecting early is a choice.
        wait = true;
        get = owner->Check_Can_Get_Mine();
        after = !get;
    }
    Show(OB_START, start);
    Show(OB_WAIT, wait);
    Show(OB_GET, get);
    Show(OB_MAX, max);
    Show(OB_AFTER_CHECK, after);

    Set_Text(Label_GetGold, db->Get_String_Number_Gold(Now_Get_Gold));
    // The factor is a double, so the tripled figure is not bound by the range of int.
    Set_Text(Label_GetGold_x3, db->Get_String_Number_Gold(3.0 * Now_Get_Gold));
    Set_Text(Label_Max_Gold, "Max : " + db->Get_String_Number_Gold(Max_Get_Gold));
    Set_Text(Label_Now_Gold, db->Get_String_Number_Gold(Now_Get_Gold));
}

void Mine_Script_Log::Check_Ani() {
    // A collection leaves the working flag set, so after one the miner is told to start, not to
    // end.
    if (Miner_Ani* a = MinerAni.get()) a->SetTrigger(rules::Record().Offline_Working ? "Start_Mine" : "End_Mine");
}
