#include "lobby/Lobby_Wallet.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "platform/core/log.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

void Copy(const std::vector<int32_t>& from, std::vector<int32_t>& to) {
    for (size_t i = 0; i < to.size(); ++i) to[i] = i < from.size() ? std::max<int32_t>(0, from[i]) : 0;
}
void Copy_Back(const std::vector<int32_t>& from, std::vector<int32_t>& to) {
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) to[i] = from[i];
}

bool Refused(const char* what, double amount) {
    eh::log::warn(std::string("wallet: refused ") + what + " of " + std::to_string(amount));
    return false;
}

}  // namespace

void Lobby_Wallet::Load(const GameData& r) {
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

int32_t Lobby_Wallet::Gold_Balance(double gold) {
    if (!(gold > 0)) return 0;  // never negative; NaN reads 0
    if (gold >= static_cast<double>(kMax)) return kMax;
    return static_cast<int32_t>(gold);  // the whole part
}

bool Lobby_Wallet::Get_Gold(double amount) {
    if (!(amount >= 0) || !std::isfinite(amount)) return Refused("a gold gain", amount);
    P_Gold += amount;
    return true;
}

bool Lobby_Wallet::Minus_Gold(double amount) {
    if (!(amount >= 0) || !std::isfinite(amount) || amount > P_Gold) return Refused("a gold payment", amount);
    P_Gold -= amount;
    return true;
}

bool Lobby_Wallet::Add(int32_t& value, int32_t n) {
    if (n < 0) return Refused("a gain", n);
    value = static_cast<int32_t>(std::min<int64_t>(kMax, static_cast<int64_t>(value) + n));
    return true;
}

bool Lobby_Wallet::Take(int32_t& value, int32_t n) {
    if (n < 0 || n > value) return Refused("a payment", n);
    value -= n;
    return true;
}

bool Lobby_Wallet::Add(std::vector<int32_t>& a, int i, int32_t n) {
    if (i < 0 || static_cast<size_t>(i) >= a.size()) return Refused("a gain at an index outside the wallet", i);
    return Add(a[static_cast<size_t>(i)], n);
}

bool Lobby_Wallet::Take(std::vector<int32_t>& a, int i, int32_t n) {
    if (i < 0 || static_cast<size_t>(i) >= a.size()) return Refused("a payment at an index outside the wallet", i);
    return Take(a[static_cast<size_t>(i)], n);
}

bool Lobby_Wallet::Set_Materials(int index, int32_t n) {
    if (index < 0 || static_cast<size_t>(index) >= P_Materials.size() || n < 0) return Refused("a material count", n);
    P_Materials[static_cast<size_t>(index)] = n;
    return true;
}

bool Lobby_Wallet::Reset_Sp(int32_t total) {
    if (total < 0) return Refused("a stat-point total", total);
    P_Sp = total;
    return true;
}

bool Lobby_Wallet::Bool_Can_Buy(int buy_type, int32_t price, int etc_index, const GameData& record) const {
    int32_t balance = 0;
    switch (buy_type) {
        case BuyType::Gold: balance = Gold_Balance(P_Gold); break;
        case BuyType::Gem: balance = P_Gem; break;
        case BuyType::Ruby: balance = P_Ruby; break;
        case BuyType::BCoin: balance = P_Bcoin; break;
        case BuyType::Black_Gem: balance = P_Blackgem; break;
        case BuyType::Material: balance = Now_Material(etc_index); break;
        case BuyType::Skin_Material: balance = At(record.Materials_Skin, etc_index); break;
        default: break;
    }
    return balance >= price;
}

bool Lobby_Wallet::Buy_Item_Type(int buy_type, int32_t price, int etc_index, GameData& record) {
    if (price < 0) return Refused("a negative price", price);
    switch (buy_type) {
        case BuyType::Gold:
            // Paid only when the price is met as Bool_Can_Buy counts it.
            if (Gold_Balance(P_Gold) < price) return Refused("a gold payment", price);
            return Minus_Gold(price);
        case BuyType::Gem: return Minus_Gem(price);
        case BuyType::Ruby: return Minus_Ruby(price);
        case BuyType::BCoin: return Minus_BCoin(price);
        case BuyType::Black_Gem: return Minus_Blackgem(price);
        case BuyType::Material: return Minus_Materials(etc_index, price);
        case BuyType::Skin_Material:
            if (etc_index < 0 || static_cast<size_t>(etc_index) >= record.Materials_Skin.size())
                return Refused("a skin-material payment outside the record", etc_index);
            return Take(record.Materials_Skin[static_cast<size_t>(etc_index)], price);
        default: return price == 0;
    }
}

bool Lobby_Wallet::Plus_Eq_Draw_Exp(int draw_type, int32_t n, int32_t need, int32_t max_level) {
    if (!Add(P_Draw_Exp, draw_type, n)) return false;
    int32_t& level = P_Draw_Lv[static_cast<size_t>(draw_type)];
    int32_t& exp = P_Draw_Exp[static_cast<size_t>(draw_type)];
    if (level >= max_level || exp < need) return true;
    exp -= need;
    level += 1;
    return true;
}
