/*
 * Turns finished quests into rewards and keeps the panel's rows and badges in step with the save
 * record. Bind fills the row list, and a claim message then passes the input gate and its own
 * test, pays, marks the record and saves before the redraw. Daily quests, level rewards and gifts
 * are marked with a flag, while normal and summon quests move up one level and can be claimed
 * again at the next. No progress is kept here: the rules work it out from the record, so a claim
 * has to change the record before rows and badges are refreshed.
 */
#include "economy/quests/Quest_Script.h"

#include <string>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/globals/global_gamedata.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/services/unlock_levels.h"
#include "data/state_main.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "economy/quests/quest_rows.h"
#include "economy/quests/quest_rules.h"
#include "data/services/purse.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/screens/Screen.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "platform/device/device.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"

namespace {

// A scene without State_Main counts as open, so only an existing one can hold claims back.
bool Gate_Open() {
    State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}
const DataBaseScript* Rules() { return DataBaseScript::instance.get(); }
EffectManager* Popups() { return EffectManager::instance.get(); }
void Success() {
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Success(0);
}
std::string N(int v) { return std::to_string(v); }

// Puts a row component of kind R on the row object and binds it.
template <class R, class... Args>
void Place_Row(Screen& screen, const std::string& row_name, std::vector<eh::Ref<eh::GameObject>>& rows, Args... args) {
    // A row absent from the screen is skipped and never enters the redraw list, so the list can be
    // shorter than the quest counts.
    eh::GameObject* row = screen.object(row_name, Quest_Script::kName);
    if (!row) return;
    row->add_component<R>()->Bind(screen, args...);
    rows.emplace_back(row);
}

}  // namespace

// ---------------------------------------------------------------- binding and life

void Quest_Script::Bind(Screen& screen) {
    // Emptied first, so that binding again does not leave old rows in the list to be redrawn
    // twice.
    QUEST_ONOFF.clear();
    for (int q = 1; q <= quest_rules::kDaily; ++q) Place_Row<Btn_Quest_Daily>(screen, "Daily_" + N(q), QUEST_ONOFF, q);
    for (int q = 1; q <= quest_rules::kNormal; ++q) Place_Row<Btn_Quest_Normal>(screen, "Normal_" + N(q), QUEST_ONOFF, q);
    for (int q = 1; q <= quest_rules::kSummon; ++q) Place_Row<Btn_Quest_Summon>(screen, "Summon_" + N(q), QUEST_ONOFF, q);
    for (int q = 1; q <= quest_rules::kGifts; ++q) Place_Row<Btn_Quest_Gift>(screen, "Gift_" + N(q), QUEST_ONOFF, q);
    // One cell for each step of levels. A level row gets two numbers: its position, which names
    // its objects, and the level it rewards, which is the position times the step.
    const int cells = quest_rules::kLastRewardLevel / quest_rules::kLevelStep;
    for (int c = 1; c <= cells; ++c)
        Place_Row<Btn_Quest_Level>(screen, "Level_" + N(c), QUEST_ONOFF, c, c * quest_rules::kLevelStep);
    // The badge check walks exactly the rows the panel shows.
    Max_Daily_Inven = quest_rules::kDaily;
    Max_Quest_Inven_Normal = quest_rules::kNormal;
    Max_Summon_Inven = quest_rules::kSummon;
    MAX_GIFT = quest_rules::kGifts;
    MAX_LEVEL = quest_rules::kLastRewardLevel;
}

void Quest_Script::start() { Check_Red_Icon(); }

const eh::MessageTable* Quest_Script::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Quest_Script>()
                                              .on("QuestEnd_Daily", &Quest_Script::QuestEnd_Daily)
                                              .on("QuestEnd_Normal", &Quest_Script::QuestEnd_Normal)
                                              .on("QuestEnd_sumon", &Quest_Script::QuestEnd_sumon)
                                              .on("QuestEnd_Level", &Quest_Script::QuestEnd_Level)
                                              .on("QuestEnd_Gift", &Quest_Script::QuestEnd_Gift);
    return &table;
}

// ---------------------------------------------------------------- redraws

void Quest_Script::Check_Red_Icon() {
    // All flags come from one pass over the record, so the main badge and the tab badges agree
    // with each other. The quest button's unlock level goes in as well, since the badges depend on
    // it.
    const quest_rules::Badges b =
        quest_rules::Compute_Badges(rules::Record(), Unlock_Levels::Get().Levels().BTN_4_QUEST);
    Check_Bool_Quest = b.main;
    Check_Bool_Quest_0_Daily = b.daily_tab;
    Check_Bool_Quest_1_Quest = b.quest_tab;
    Check_Bool_Quest_1_0_Gift = b.gifts;
    Check_Bool_Quest_1_1_Level = b.levels;
    Check_Bool_Quest_1_2_Quest = b.normal;
    Check_Bool_Quest_1_3_Summon = b.summon;
}

// Rows are of five component types, so they are reached by the message "SetUI" rather than by a
// direct call. A row object that no longer exists is passed over.
void Quest_Script::SetUI_ONOFF() {
    for (const eh::Ref<eh::GameObject>& row : QUEST_ONOFF)
        if (eh::GameObject* o = row.get()) o->send("SetUI");
}

// ---------------------------------------------------------------- claims

void Quest_Script::After_Claim() {
    SetUI_ONOFF();
    Check_Red_Icon();
}

// The reward depends on the number: 1 to 7 give one armour draw, 8 and 9 gems, and 10 one piece of
// a fixed material.
void Quest_Script::QuestEnd_Daily(int q) {
    if (!Gate_Open()) return;
    const DataBaseScript* db = Rules();
    // The rule decides whether the quest can be claimed, so a repeated or early press ends here
    // before anything is changed.
    if (!db || !db->Quest_Bool_Daily(q)) return;
    const int amount = db->Quest_Get_Gem_Daily(q);
    // Marked before paying, so a save made while the reward is being given would already contain
    // the claim.
    rules::Set_Entry(rules::Record().Quest_Daily_End, q, true);
    Purse& purse = Purse::Get();
    if (q == 8 || q == 9) {
        purse.Grant(BuyType::Gem, amount);
        if (EffectManager* fx = Popups()) fx->SystemMessage_GET_ITEM(buy_type::Gem, amount);
    } else if (q == 10) {
        purse.Grant(BuyType::Material, 1, quest_rules::kDailyTenMaterial);
        if (EffectManager* fx = Popups()) fx->SystemMessage_Get_Material(quest_rules::kDailyTenMaterial, 1);
    } else if (q >= 1 && q <= 7) {
        if (Shop_Draw_Manager* draw = Shop_Draw_Manager::instance.get())
            draw->GET_EQ_11X(DrawType::Armour, 1, 99, false, false);
    }
    purse.Save();
    After_Claim();
    Success();
}

// A repeating quest: each claim raises its level by one instead of closing it, and the rule is
// asked again for the new level.
void Quest_Script::QuestEnd_Normal(int q) {
    if (!Gate_Open()) return;
    const DataBaseScript* db = Rules();
    if (!db || !db->Quest_Bool_Normal(q)) return;
    // Read before the level goes up, so that the payment and the message both show the amount of
    // the level just finished.
    const int gems = db->Quest_Get_Gem_Normal(q);
    Purse& purse = Purse::Get();
    purse.Grant(BuyType::Gem, gems);
    GameData& r = rules::Record();
    rules::Set_Entry(r.QuestLv_Normal, q, quest_rules::Normal_Level(r, q) + 1);
    purse.Save();
    SetUI_ONOFF();
    if (EffectManager* fx = Popups()) fx->SystemMessage_GET_ITEM(buy_type::Gem, gems);
    Success();
    Check_Red_Icon();
}

void Quest_Script::QuestEnd_sumon(int q) {
    if (!Gate_Open()) return;
    const DataBaseScript* db = Rules();
    if (!db || !db->Quest_Bool_Summon(q)) return;
    GameData& r = rules::Record();
    // The level is taken once and used for both the reward data and the step up. From level 3, the
    // reward of level 3 is paid and 4 is stored.
    const int L = quest_rules::Summon_Level(r, q);
    const std::array<int32_t, 4> d = db->Quest_Data_Summon(q, L);
    // Elements 2 and 3 identify the granted equipment; the same pair goes to the popup at the end,
    // so it shows what was given.
    Shop_Draw_Manager::GET_EQ_GET(d[2], d[3]);
    rules::Set_Entry(r.QuestLv_Sumon, q, L + 1);
    Purse::Get().Save();
    SetUI_ONOFF();
    Success();
    Check_Red_Icon();
    if (EffectManager* fx = Popups()) fx->SystemMessage_Get_Equipment_1x(d[2], d[3], 0);
}

// The argument is the level itself, not the row's position. The rules turn it into a record slot,
// and a negative slot means there is nothing to pay.
void Quest_Script::QuestEnd_Level(int lv) {
    if (!Gate_Open()) return;
    const DataBaseScript* db = Rules();
    if (!db) return;
    // A level whose reward has no entry in the record pays nothing.
    const int slot = db->Get_Inven_Level_Quest_Number(lv);
    if (slot < 0) return;
    const std::array<int32_t, 3> item = db->Get_Quest_Level_Item(lv);
    Purse& purse = Purse::Get();
    // The item holds the material in element 1 and its count in element 2; the purse takes the
    // count first, the popup the material first.
    purse.Grant(BuyType::Material, item[2], item[1]);
    rules::Set_Entry(rules::Record().Quest_LV_Quest_End_Level, slot, true);
    purse.Save();
    After_Claim();
    if (EffectManager* fx = Popups()) fx->SystemMessage_Get_Material(item[1], item[2]);
    Success();
}

void Quest_Script::QuestEnd_Gift(int q) {
    if (!Gate_Open()) return;
    const DataBaseScript* db = Rules();
    GameData& r = rules::Record();
    // The flag in the record is the only test, as a gift has no progress to reach; once set, later
    // presses end here.
    if (!db || rules::Entry(r.Quest_Gift, q)) return;
    const int gems = db->Quest_Gift_Get_Gem(q);
    if (gems <= 0) return;  // no such gift
    Purse& purse = Purse::Get();
    purse.Grant(BuyType::Gem, gems);
    rules::Set_Entry(r.Quest_Gift, q, true);
    purse.Save();
    After_Claim();
    if (EffectManager* fx = Popups()) fx->SystemMessage_GET_ITEM(buy_type::Gem, gems);
    Success();
    // The page opens last, when the claim is already saved and shown, so leaving the game for it
    // cannot cost the player the reward.
    if (q == 2) togo_youtube();
}

// The address comes from the global game data; without that object nothing is opened.
void Quest_Script::togo_youtube() {
    if (const Global_GameData* g = Global_GameData::instance.get()) eh::Device::get().open_url(g->URL_YOUTUBE);
}
