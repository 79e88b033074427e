// The hero's level-up in the lobby: experience from the hunting ground, one level a check
// with its stat point and gifts, the save and the full heal, the effect with the level-up
// popup, the achievements and the "LvUp" event; after the popup the tutorial of what the
// level unlocks, whose button opens the panel it explains; the review prompt once.
#include <algorithm>
#include <utility>

#include "battle/effects/ItemManager.h"
#include "battle/hero/Player_Control.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/services/unlock_levels.h"
#include "data/state_main.h"
#include "economy/draw/Shop_Draw_Manager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "lobby/Option_in_Game.h"
#include "online/social/Analy_Events.h"
#include "online/social/SocialManager.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"

namespace {

constexpr int kOptionsTutorialPage = 4;

bool Gate_Open() {
    State_Main* s = State_Main::instance.get();
    return !s || s->UI_ACTIVE;
}

const Unlock_Level_Table& Unlocks() { return Unlock_Levels::Get().Levels(); }

// Materials of the level gifts.
constexpr int kUpgradeStone = 1, kUpgradeScroll = 51, kUpgradeCore = 56;

}  // namespace

int GameScript_UI_Lobby::Tutorial_Page_For_Level(int level, const Unlock_Level_Table& t) {
    using T = Unlock_Level_Table;
    // Table order: the first unlock level that matches gives its page; 19 is never chosen.
    const std::pair<int32_t, int> pages[] = {
        {T::At(t.BTN_Skill_Use, 1), 1},        {T::At(t.BTN_1_0_UPGRADE_TAP, 0), 2},
        {T::At(t.BTN_1_0_UPGRADE_TAP, 1), 3},  {t.BTN_14_POTION, 4},
        {T::At(t.BTN_Skill_Use, 2), 5},        {t.BTN_2_EQUIPMENT, 6},
        {t.BTN_3_DUNGEON, 7},                  {t.BTN_5_SHOP, 8},
        {t.BTN_15_CRAFT, 9},                   {T::At(t.BTN_3_DUNGEON_TAP, 2), 10},
        {t.BTN_4_QUEST, 11},                   {t.BTN_7_COLLECTION, 12},
        {T::At(t.BTN_3_DUNGEON_TAP, 3), 13},   {T::At(t.BTN_9_ARTIFACT_TAP, 3), 14},
        {T::At(t.BTN_9_ARTIFACT_TAP, 2), 15},  {T::At(t.BTN_3_DUNGEON_TAP, 4), 16},
        {T::At(t.BTN_3_DUNGEON_TAP, 5), 17},   {T::At(t.BTN_3_DUNGEON_TAP, 6), 18},
        {T::At(t.BTN_Skill_Use, 3), 20},       {T::At(t.BTN_1_UPGRADE_TAP, 1), 21},
        {T::At(t.BTN_1_UPGRADE_TAP, 2), 22},   {T::At(t.BTN_5_SHOP_TAP, 2), 23},
        {T::At(t.BTN_9_ARTIFACT_TAP, 4), 24},  {T::At(t.BTN_3_DUNGEON_TAP, 7), 25},
    };
    for (auto [unlock, page] : pages)
        if (level == unlock) return page;
    return -1;
}

void GameScript_UI_Lobby::Get_Exp(int GET_EXP_) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    Player_Control* hero = Loaded_Hero();
    if (!rules || !hero) return;
    hero->P_Exp = rules::Add_Sat(hero->P_Exp, rules->Get_Exp_by_PlayerLv(GET_EXP_));
    hero->Float_Exp = hero->Need_Exp > 0 ? std::clamp(static_cast<float>(hero->P_Exp) / hero->Need_Exp, 0.0f, 1.0f) : 0;
    Check_LVUP(false);
    // The gain that completes a level has closed the gate already (the effect holds it).
    if (State_UI == 0 && Gate_Open())
        if (EffectManager* fx = EffectManager::instance.get()) fx->Smg_Battle_Popup_Get_Exp(GET_EXP_);
}

void GameScript_UI_Lobby::Check_LVUP(bool Bool_Start) {
    // A level that is due waits for the next check while a panel is open, the gate is
    // closed or a boss fight runs: the experience stays at or above the need.
    if (State_UI != 0 || !Gate_Open() || IsBossBattle) return;
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    Player_Control* hero = Loaded_Hero();
    if (!rules || !owner || !hero) return;
    if (hero->P_Level >= rules->MAX_HERO_LV) return;
    if (hero->P_Exp < hero->Need_Exp) {
        if (Bool_Start) Check_Review();
        return;
    }
    // One level; what lies above the need is not carried over.
    hero->P_Exp = 0;
    hero->Float_Exp = 0;
    hero->P_Level += 1;
    const int L = hero->P_Level;
    rules::Set_Entry(owner->gameData.Bool_Level, L, true);
    Wallet.Plus_Sp(1);
    hero->Need_Exp = rules->Need_Exp(L);
    Level_Gifts(L);
    SaveData_Lobby();
    Change_Player_Ability();  // the new level's health and damage, then the full heal
    hero->Heal_All_Charge();
    if (!SleepMode_Manager::ON_SleepMode) start_routine(Start_Wait_LVUP_UI(L));
    Send_Acheive_lv(L);
}

void GameScript_UI_Lobby::Level_Gifts(int L) {
    const Unlock_Level_Table& t = Unlocks();
    const DataBaseScript* rules = DataBaseScript::instance.get();
    DataManager* owner = DataManager::Instance();
    Player_Control* hero = Loaded_Hero();
    if (!rules || !owner || !hero) return;
    using T = Unlock_Level_Table;
    if (L >= t.BTN_14_POTION) {
        // Every potion is raised to what the hero may carry (never lowered).
        for (int p = 0; p < 4; ++p) {
            int32_t& have = hero->Potion_Have[static_cast<size_t>(p)];
            have = std::max(have, rules->Get_Potion_Can_Max_Numb(p));
        }
    }
    if (L == t.BTN_5_SHOP) Get_Materials(material::Draw_Box_Weapon, 1, false);
    if (L == t.BTN_15_CRAFT) {
        Get_Materials(material::Draw_Box_Weapon, 1, false);
        Get_Materials(material::Craft_Material(1), 1, false);
        Get_Gold(50000);
    }
    if (L == t.BTN_7_COLLECTION) Plus_Kill_Mon(1, 10);
    if (L == T::At(t.BTN_9_ARTIFACT_TAP, 3)) Wallet.Grant(BuyType::Ruby, 1);
    if (L == T::At(t.BTN_9_ARTIFACT_TAP, 2)) Shop_Draw_Manager::GET_EQ_GET(EqType::Tb, 1);
    if (L == T::At(t.BTN_3_DUNGEON_TAP, 1)) rules::Set_Entry(owner->gameData.Bool_RedOn_Dungeon, 1, true);
    if (L == T::At(t.BTN_3_DUNGEON_TAP, 2)) rules::Set_Entry(owner->gameData.Bool_RedOn_Dungeon, 2, true);
    if (L == T::At(t.BTN_1_UPGRADE_TAP, 1)) {
        Get_Materials(kUpgradeStone, 10, false);
        Get_Materials(kUpgradeCore, 1, false);
        Get_Materials(kUpgradeScroll, 10, false);
    }
    if (L == T::At(t.BTN_1_UPGRADE_TAP, 2)) {
        Get_Materials(kUpgradeStone, 1, false);
        Get_Materials(kUpgradeCore, 1, false);
        Get_Materials(kUpgradeScroll, 10, false);
    }
}

// The gate closes inside the call that starts this and stays closed until the popup, which
// holds it on its own from when it is made, closes: this routine's hold ends with it.
eh::Routine GameScript_UI_Lobby::Start_Wait_LVUP_UI(int level) {
    State_Main::Gate_Hold hold = State_Main::Gate_Hold::Take();
    Player_Control* hero = Player_Control::instance.get();
    if (hero)
        if (ItemManager* fx = ItemManager::instance.get())
            fx->Make_FX_LvUp(hero->transform().position(), transform().rotation(), &hero->game_object());
    co_await eh::WaitSeconds{0.2f};
    if (Player_Control* h = Player_Control::instance.get()) h->toskill_lvup();
    co_await eh::WaitSeconds{0.2f};
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_LVUP(level);
}

void GameScript_UI_Lobby::Send_Acheive_lv(int nowlv_) {
    SocialManager& social = SocialManager::Get();
    if (social.IsLogined() && nowlv_ % 10 == 0 && nowlv_ >= 10 && nowlv_ <= 50) social.AchieveEnd(nowlv_ / 10 - 1);
    Analy_Events::Get().Level_Up_Event(nowlv_);
}

void GameScript_UI_Lobby::Check_Review() {
    DataManager* owner = DataManager::Instance();
    if (!owner || owner->gameData.playerLevel < Unlocks().LV_REVIEW || eh::Prefs::GetInt("REVIEWED") != 0) return;
    State_UI_LOBBY = state_ui_lobby::Review;
    SetUI();
    eh::Prefs::SetInt("REVIEWED", 1);
}

void GameScript_UI_Lobby::Open_New_Lv(int lv_now) {
    const int page = Tutorial_Page_For_Level(lv_now, Unlocks());
    if (page < 0) return;
    if (EffectManager* fx = EffectManager::instance.get()) fx->SystemMessage_Tuto_View(page);
}

// The page's route ("tutorial_page_N"); a page without one changes nothing.
void GameScript_UI_Lobby::ViewTutorial_Set(int numb_) {
    Go("tutorial_page_" + std::to_string(numb_));
    // The options page explains the first tab of the options panel.
    if (Option_in_Game* options = Option_in_Game::instance.get(); options && numb_ == kOptionsTutorialPage) options->totap_14(0);
}
