/*
 * Moves balances between the save record and plain working fields, and gives the purse base class
 * pointers to those fields when it asks for a currency slot. `Load` comes first: it fills the
 * fields and keeps the record's address, and a `Write` without it would store zeros. Changes stay
 * in the working copy until `Write`, except skin materials, whose slot points straight into the
 * record.
 */
#include "lobby/Lobby_Wallet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "platform/core/log.h"

namespace {

// The target keeps its size: a record list of {5, -2} fills the table as 5, 0, 0 and so on, and
// surplus record entries are dropped.
void Copy(const std::vector<int32_t>& from, std::vector<int32_t>& to) {
    for (size_t i = 0; i < to.size(); ++i) to[i] = i < from.size() ? std::max<int32_t>(0, from[i]) : 0;
}
// Writes only the overlap, so the record's list keeps its length: with 500 entries here and 300
// there, 0 to 299 are written.
void Copy_Back(const std::vector<int32_t>& from, std::vector<int32_t>& to) {
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) to[i] = from[i];
}
// Null means no such entry. The pointer goes into the vector itself, so it holds only until that
// vector is resized.
int32_t* At(std::vector<int32_t>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? &a[static_cast<size_t>(i)] : nullptr;
}

// Logs and returns false, so a caller can refuse in one return statement before it changes
// anything.
bool Refused(const char* what, double amount) {
    eh::log::warn(std::string("wallet: refused ") + what + " of " + std::to_string(amount));
    return false;
}

}  // namespace

void Lobby_Wallet::Load(GameData& r) {
    record_ = &r;
    // The finite test is needed for infinity, which would pass the test above zero.
    P_Gold = std::isfinite(r.gold) && r.gold > 0 ? r.gold : 0;
    P_Gem = std::max<int32_t>(0, r.gem);
    P_Bcoin = std::max<int32_t>(0, r.bcoin);
    P_Ruby = std::max<int32_t>(0, r.ruby);
    P_Blackgem = std::max<int32_t>(0, r.black_gem);
    Copy(r.Material_Have, P_Materials);
    Copy(r.KILL_MON, P_KillMonster);
    Copy(r.Draw_Eq_Lv, P_Draw_Lv);
    Copy(r.Draw_Eq_Exp, P_Draw_Exp);
    P_Sp = std::max<int32_t>(0, r.SP);
}

void Lobby_Wallet::Write(GameData& r) const {
    r.gold = P_Gold;
    r.gem = P_Gem;
    r.ruby = P_Ruby;
    r.bcoin = P_Bcoin;
    r.black_gem = P_Blackgem;
    r.SP = P_Sp;
    Copy_Back(P_Materials, r.Material_Have);
    Copy_Back(P_KillMonster, r.KILL_MON);
    Copy_Back(P_Draw_Lv, r.Draw_Eq_Lv);
    Copy_Back(P_Draw_Exp, r.Draw_Eq_Exp);
}

void Lobby_Wallet::Save() {
    if (On_Save) On_Save();
}

// Gold has its own slot because it is a double. Skin materials give null until `Load` has set the
// record.
int32_t* Lobby_Wallet::Slot(int buy_type, int index) {
    switch (buy_type) {
        case BuyType::Gem: return &P_Gem;
        case BuyType::Ruby: return &P_Ruby;
        case BuyType::BCoin: return &P_Bcoin;
        case BuyType::Black_Gem: return &P_Blackgem;
        case BuyType::Material: return At(P_Materials, index);
        case BuyType::Soul: return At(P_KillMonster, index);
        case BuyType::Skin_Material: return record_ ? At(record_->Materials_Skin, index) : nullptr;
        case BuyType::Stat_Point: return &P_Sp;
        default: return nullptr;
    }
}

int32_t* Lobby_Wallet::Draw_Slot(bool level, int machine) { return At(level ? P_Draw_Lv : P_Draw_Exp, machine); }

bool Lobby_Wallet::Plus_Sp(int32_t n) {
    if (n < 0) return Refused("a stat-point gain", n);
    // Added in 64 bits and then capped: 2147483647 plus 1 stays 2147483647, and the gain still
    // counts as accepted.
    P_Sp = static_cast<int32_t>(std::min<int64_t>(std::numeric_limits<int32_t>::max(), static_cast<int64_t>(P_Sp) + n));
    return true;
}

bool Lobby_Wallet::Minus_Sp(int32_t n) {
    // A negative payment would add points, so it is refused too; with 3 points, a payment of 5
    // leaves the 3 untouched.
    if (n < 0 || n > P_Sp) return Refused("a stat-point payment", n);
    P_Sp -= n;
    return true;
}

bool Lobby_Wallet::Reset_Sp(int32_t total) {
    if (total < 0) return Refused("a stat-point total", total);
    P_Sp = total;
    return true;
}

bool Lobby_Wallet::Set_Materials(int index, int32_t n) {
    int32_t* v = At(P_Materials, index);
    if (!v || n < 0) return Refused("a material count", n);
    *v = n;
    return true;
}
