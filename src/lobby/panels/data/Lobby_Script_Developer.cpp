// The developer panel of a debug build: test grants into the record (saved at once) or into
// the lobby's wallet (saved through it), and the wipe. Other builds compile none of it, so a
// release has neither the buttons nor anything they could call.
#include "lobby/panels/data/Lobby_Script.h"

#if EH_DEV_TOOLS
#include <cstddef>
#include <vector>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/GameScript_UI_Lobby.h"

namespace {

// Hands out a pointer into the live record the DataManager holds, not a copy, so an edit through
// it counts at once and still needs Save_Record. It is null while there is no DataManager, which
// each caller checks before writing.
GameData* Record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}
void Save_Record() {
    if (DataManager* owner = DataManager::Instance()) owner->SaveData();
}
// Adds n to the entries from..to, both ends included, and stops early at the end of a shorter
// vector: 0..19 on 12 entries touches 0..11. The start is cast to size_t unchecked, so it must not
// be negative.
template <class T, class V>
void Add_Range(std::vector<T>& a, int from, int to, V n) {
    for (int i = from; i <= to && i < static_cast<int>(a.size()); ++i) a[static_cast<size_t>(i)] += n;
}
void Save_Wallet() {
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->SaveData_Lobby();
}

}  // namespace

void Lobby_Script::BTN_TEST_GOLD_GEM_SCROLL_HAVE() {
    GameData* d = Record();
    if (!d) return;
    d->gold += 100000;
    d->gem += 100000;
    // These counts are set, not added: a second press leaves materials 11 to 15 at 1000, while
    // gold, gems and the shoes grow again.
    for (int m = 11; m <= 15 && m < static_cast<int>(d->Material_Have.size()); ++m) d->Material_Have[static_cast<size_t>(m)] = 1000;
    Add_Range(d->Have_Shoes, 0, 19, 10);
    Save_Record();
}

void Lobby_Script::BTN_TEST_GOLD() {
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->Get_Gold(10000000);
    Save_Wallet();
}

void Lobby_Script::BTN_TEST_HONOR() {
    if (GameData* d = Record()) d->black_gem += 100;
    Save_Record();
}

void Lobby_Script::BTN_TEST_RUBY() {
    Purse& w = Purse::Get();
    w.Grant(BuyType::BCoin, 1000);
    w.Grant(BuyType::Black_Gem, 1000);
    w.Grant(BuyType::Ruby, 1000);
    Save_Wallet();
}

void Lobby_Script::BTN_TEST_GEM() { Purse::Get().Grant(BuyType::Gem, 10000); }

void Lobby_Script::BTN_TEST_LVUP() {
    if (GameScript_UI_Lobby* lobby = GameScript_UI_Lobby::instance.get()) lobby->Get_Exp(99999);
}

void Lobby_Script::BTN_TEST_MATERIAL() {
    Purse& w = Purse::Get();
    // Grants 1000 of each material id from 1 to 199 and saves once after the loop, not once per
    // grant.
    for (int m = 1; m <= 199; ++m) w.Grant(BuyType::Material, 1000, m);
    Save_Wallet();
}

void Lobby_Script::BTN_TEST_EQUIP_HAVE_1000() {
    GameData* d = Record();
    if (!d) return;
    Add_Range(d->Have_Sd, 0, 60, 1000);
    Add_Range(d->Have_Helmet, 0, 60, 1000);
    Add_Range(d->Have_Sword, 0, 60, 1000);
    Save_Record();
}

void Lobby_Script::BTN_TEST_UNLOCK_ITEM() {
    GameData* d = Record();
    if (!d) return;
    // Starts at 1, so entry 0 keeps its flag, and a list shorter than 22 entries is unlocked only
    // as far as it goes.
    for (int i = 1; i <= 21 && i < static_cast<int>(d->Bool_Sd.size()); ++i) d->Bool_Sd[static_cast<size_t>(i)] = true;
    if (d->Eq_12_Tb_Bool.size() > 1) d->Eq_12_Tb_Bool[1] = true;
    if (d->Eq_12_Tb_Have.size() > 1) d->Eq_12_Tb_Have[1] += 1000;
    Save_Record();
}

void Lobby_Script::BTN_TEST_SKIN_HAVE_1000() {
    GameData* d = Record();
    if (!d) return;
    Add_Range(d->Have_Necklace, 0, 99, 1000);
    Save_Record();
}

void Lobby_Script::BTN_TEST_DELETE() {
    if (DataManager* owner = DataManager::Instance()) owner->DeleteAllData_Debug();
}
#endif
