/*
 * Reads and changes the player's currencies, counted goods and draw-machine progress directly in
 * the live save record. Each operation asks a slot function for a pointer to the stored value,
 * checks the request, then writes through that pointer; without a record owner the pointer is null
 * and balances read 0. Gold is a double with its own path, while the other values are 32-bit ints.
 * Paying and granting change memory only, so Save has to be called for a change to be stored.
 */
#include "data/services/purse.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "data/data_manager.h"
#include "data/game_types.h"
#include "platform/core/log.h"

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// The constant false lets a caller log and reject in a single return statement.
bool Refused(const char* what, double amount) {
    eh::log::warn(std::string("purse: refused ") + what + " of " + std::to_string(amount));
    return false;
}

// The pointer leads into the vector itself, so use it at once; resizing the vector would
// invalidate it.
int32_t* At(std::vector<int32_t>& a, int i) {
    return i >= 0 && static_cast<size_t>(i) < a.size() ? &a[static_cast<size_t>(i)] : nullptr;
}

GameData* Record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}

// Lists the types Slot can resolve, and the two must stay in step. Gold is left out because it
// isn't an int.
bool Is_Counted(int buy_type) {
    switch (buy_type) {
        case BuyType::Gem: case BuyType::Ruby: case BuyType::BCoin: case BuyType::Black_Gem:
        case BuyType::Material: case BuyType::Soul: case BuyType::Skin_Material: case BuyType::Stat_Point: return true;
        default: return false;
    }
}

}  // namespace

int32_t Purse::Gold_Balance(double gold) {
    if (!(gold > 0)) return 0;  // never negative; NaN reads 0
    // The limit is tested before the cast, since converting a double beyond the int range is
    // undefined. A balance of 12.9 counts as 12.
    if (gold >= static_cast<double>(kMax)) return kMax;
    return static_cast<int32_t>(gold);  // the whole part
}

double Purse::Gold() const {
    const double* g = Gold_Slot_Const();
    return g ? *g : 0;
}

int32_t Purse::Balance(int buy_type, int index) const {
    if (buy_type == BuyType::Gold) return Gold_Balance(Gold());
    if (!Is_Counted(buy_type)) return 0;
    const int32_t* v = Slot_Const(buy_type, index);
    return v ? *v : 0;
}

bool Purse::Pay(int buy_type, int32_t price, int index) {
    if (price < 0) return Refused("a negative price", price);
    if (buy_type == BuyType::Gold) {
        // Paid only when the price is met as Can_Pay counts it.
        if (Gold_Balance(Gold()) < price) return Refused("a gold payment", price);
        return Pay_Gold(price);
    }
    // Types the purse doesn't count can only be "paid" when the price is 0.
    if (!Is_Counted(buy_type)) return price == 0;
    int32_t* v = Slot(buy_type, index);
    if (!v) return Refused("a payment at an index outside the purse", index);
    // Checking before subtracting means a payment can't push the balance below zero.
    if (price > *v) return Refused("a payment", price);
    *v -= price;
    return true;
}

bool Purse::Grant(int buy_type, int32_t amount, int index) {
    if (amount < 0) return Refused("a gain", amount);
    if (buy_type == BuyType::Gold) return Grant_Gold(amount);
    // An uncounted type and a bad index both end as null, so one check refuses both. The sum below
    // is made in 64 bits and stops at the int maximum; the excess is lost, yet the gain still
    // succeeds.
    int32_t* v = Is_Counted(buy_type) ? Slot(buy_type, index) : nullptr;
    if (!v) return Refused("a gain outside the purse", index);
    *v = static_cast<int32_t>(std::min<int64_t>(kMax, static_cast<int64_t>(*v) + amount));
    return true;
}

bool Purse::Grant_Gold(double amount) {
    double* g = Gold_Slot();
    // Written as !(amount >= 0) so that NaN is refused along with negatives; infinity needs the
    // separate test.
    if (!g || !(amount >= 0) || !std::isfinite(amount)) return Refused("a gold gain", amount);
    *g += amount;
    return true;
}

bool Purse::Pay_Gold(double amount) {
    double* g = Gold_Slot();
    // Compares with the exact balance, fractions included, unlike Pay, which first checks the
    // whole part.
    if (!g || !(amount >= 0) || !std::isfinite(amount) || amount > *g) return Refused("a gold payment", amount);
    *g -= amount;
    return true;
}

int32_t Purse::Draw_Level(int machine) const {
    // Draw_Slot is non-const because it hands out a writable pointer; here it is only read.
    const int32_t* v = const_cast<Purse*>(this)->Draw_Slot(true, machine);
    return v ? *v : 0;
}

int32_t Purse::Draw_Exp(int machine) const {
    const int32_t* v = const_cast<Purse*>(this)->Draw_Slot(false, machine);
    return v ? *v : 0;
}

// Raises at most one level per call and keeps the remainder: 250 experience with a need of 100
// leaves 150 and one more level. At the top level experience still accumulates.
bool Purse::Add_Draw_Exp(int machine, int32_t n, int32_t need, int32_t max_level) {
    int32_t* level = Draw_Slot(true, machine);
    int32_t* exp = Draw_Slot(false, machine);
    if (!level || !exp) return Refused("draw experience of a machine outside the purse", machine);
    if (n < 0) return Refused("draw experience", n);
    *exp = static_cast<int32_t>(std::min<int64_t>(kMax, static_cast<int64_t>(*exp) + n));
    if (*level >= max_level || *exp < need) return true;
    *exp -= need;
    *level += 1;
    return true;
}

// ---------------------------------------------------------------- the empty slot: the record

void Purse::Save() {
    if (DataManager* owner = DataManager::Instance()) owner->SaveData();
    else Skipped("Save");
}

double* Purse::Gold_Slot() {
    GameData* r = Record();
    return r ? &r->gold : nullptr;
}

// The index is used only by the three array types; the others ignore it.
int32_t* Purse::Slot(int buy_type, int index) {
    GameData* r = Record();
    if (!r) return nullptr;
    switch (buy_type) {
        case BuyType::Gem: return &r->gem;
        case BuyType::Ruby: return &r->ruby;
        case BuyType::BCoin: return &r->bcoin;
        case BuyType::Black_Gem: return &r->black_gem;
        case BuyType::Material: return At(r->Material_Have, index);
        case BuyType::Soul: return At(r->KILL_MON, index);
        case BuyType::Skin_Material: return At(r->Materials_Skin, index);
        case BuyType::Stat_Point: return &r->SP;
        default: return nullptr;
    }
}

int32_t* Purse::Draw_Slot(bool level, int machine) {
    GameData* r = Record();
    if (!r) return nullptr;
    return At(level ? r->Draw_Eq_Lv : r->Draw_Eq_Exp, machine);
}
