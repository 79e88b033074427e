// What the field's pickups bring into the wallet, the wallet's load, and the lobby's save with
// its refresh chain (the wallet's `Save` as the purse).
#include <algorithm>

#include "battle/field/Lobby_Enemey_Manager.h"
#include "battle/hero/Player_Control.h"
#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/state_main.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/sleep/SleepMode_Manager.h"
#include "lobby/GameScript_UI_Lobby.h"
#include "data/services/item_feed.h"

namespace {

// Gives null while there is no DataManager, so callers test the pointer before they touch the
// record.
GameData* Record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}

// Moves an entry up and never down: with a[2] at 7, a value of 5 changes nothing and 9 replaces
// it. An index outside the vector is ignored, and the vector is not grown.
void Raise(std::vector<int32_t>& a, int i, int32_t to) {
    if (i >= 0 && static_cast<size_t>(i) < a.size() && a[static_cast<size_t>(i)] < to) a[static_cast<size_t>(i)] = to;
}

}  // namespace

// A missing State_Main counts as an active UI, so its absence alone does not silence the popups.
bool GameScript_UI_Lobby::Popups_Allowed() const {
    State_Main* s = State_Main::instance.get();
    return State_UI == 0 && (!s || s->UI_ACTIVE) && !SleepMode_Manager::ON_SleepMode;
}

void GameScript_UI_Lobby::Get_Gold(int GET_GOLD_) {
    // A refused grant stops here, so neither the material display nor the popup reports gold that
    // was not added.
    if (!Wallet.Grant_Gold(GET_GOLD_)) return;
    SetUI_Material();
    if (Popups_Allowed())
        if (EffectManager* fx = EffectManager::instance.get()) fx->Smg_Battle_Popup_Get_Gold(GET_GOLD_);
}

void GameScript_UI_Lobby::Get_Materials(int index_, int numb_, bool bool_popup_) {
    // The grant stands first in the condition so that it still happens when bool_popup_ is false;
    // swapping the two would lose the materials.
    if (Wallet.Grant(BuyType::Material, numb_, index_) && bool_popup_)
        Item_Feed::Get().Get_Item(index_, numb_, buy_type::Material);
}

void GameScript_UI_Lobby::Plus_Kill_Mon(int mon_index, int plus_numb) {
    if (Wallet.Grant(BuyType::Soul, plus_numb, mon_index)) Item_Feed::Get().Get_Item(mon_index, plus_numb, buy_type::Soul);
}

void GameScript_UI_Lobby::Get_Potion_Popup(int index_, int numb_) {
    Item_Feed::Get().Get_Item(index_, numb_, buy_type::Potion);
}

void GameScript_UI_Lobby::Get_Eq_UI_Popup(int type_, int index_) {
    if (Popups_Allowed())
        if (EffectManager* fx = EffectManager::instance.get()) fx->SYSMSG_INGAME_GET_EQ(type_, index_);
}

void GameScript_UI_Lobby::LoadData_Lobby() {
    if (GameData* r = Record()) Wallet.Load(*r);
}

// A hero that exists but has not started counts as absent, which keeps its unloaded numbers out of
// the record.
Player_Control* GameScript_UI_Lobby::Loaded_Hero() const {
    Player_Control* hero = Player_Script.get();
    return hero && hero->started() ? hero : nullptr;
}

void GameScript_UI_Lobby::SaveData_Lobby() {
    if (!Bool_Possible_Save) return;  // a cloud load has replaced the record: nothing overwrites it
    GameData* r = Record();
    if (!r) return;
    // The hero's working copy and the field's position, once they are there (a save before
    // the hero has loaded its numbers keeps the record's).
    if (const Player_Control* hero = Loaded_Hero()) {
        r->playerLevel = hero->P_Level;
        r->playerExp = static_cast<float>(hero->P_Exp);
        for (size_t p = 0; p < hero->Potion_Have.size() && p < r->Potion_Have.size(); ++p)
            r->Potion_Have[p] = hero->Potion_Have[p];
    }
    // The wallet has to reach the record before SaveData below stores it.
    Wallet.Write(*r);
    if (const Lobby_Enemey_Manager* field = Lobby_Enemey_Manager::instance.get()) {
        r->Now_Lobby_Stage = field->Now_Stage;
        // With a best of 40 in this chapter, a save at stage 12 sets Now_Lobby_Stage to 12 but
        // leaves the 40.
        Raise(r->Max_Stage_in_Chapter_Clear_New, field->Now_Chapter, field->Now_Stage);
        r->Now_Lobby_Chapter = field->Now_Chapter;
        Raise(r->Max_Dungeon_Clear, game_mode::Hunting_Ground, field->Now_Chapter);
    }
    SetUI_Material();
    if (DataManager* owner = DataManager::Instance()) owner->SaveData();
    // Steps run in the order of the Refresh enum, after the record is up to date, so a refresh may
    // read the new values from it.
    for (int step = 0; step < static_cast<int>(Refresh::Count); ++step) Run_Refresh(static_cast<Refresh>(step));
}

void GameScript_UI_Lobby::Register_Refresh(Refresh step, std::function<void()> call) {
    // Count is the array's size and not a step. Registering a step again replaces its earlier
    // call.
    if (step >= Refresh::Count) return;
    refresh_[static_cast<size_t>(step)] = std::move(call);
}

void GameScript_UI_Lobby::Run_Refresh(Refresh step) {
    if (step >= Refresh::Count) return;
    // A step nobody registered holds an empty std::function, and calling that would throw.
    if (const auto& call = refresh_[static_cast<size_t>(step)]) call();
}

