/*
 * Turns an operation and a row number into a purchase. Buy runs Open, Price_Of and Affordable,
 * then takes the payment and raises the level last, so a refusal at any step leaves the level as
 * it was. The rows of the panel draw themselves with the same Price_Of and Affordable, which keeps
 * the shown price and colour in step with what a tap will do. Gold is compared and paid as a
 * double; the other currencies pass through Whole.
 */
#include "character/abilities/Ability_Upgrades.h"

#include <cmath>
#include <limits>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"

namespace ability_upgrade {

namespace {

bool In(int row, int lo, int hi) { return row >= lo && row <= hi; }

// The currency of an SP row (15 gold, 16 gems, 17 rubies, 18 black gems).
int32_t Sp_Row_Currency(int row) {
    switch (row) {
        case AbilityRow::Sp_Gold: return BuyType::Gold;
        case AbilityRow::Sp_Gem: return BuyType::Gem;
        case AbilityRow::Sp_Ruby: return BuyType::Ruby;
        default: return BuyType::Black_Gem;
    }
}

int32_t Whole(double amount) {
    if (!(amount > 0)) return 0;
    if (amount >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(amount);
}

}  // namespace

bool Serves(Op op, int row) {
    switch (op) {
        case Op::Stat: return In(row, AbilityRow::Str, AbilityRow::Str_2);
        case Op::Gold: return In(row, AbilityRow::Cri_Per_Gold, AbilityRow::Def_Gold);
        case Op::Ruby: return In(row, AbilityRow::Dam_Ruby, AbilityRow::Cri_Dam_Ruby);
        case Op::BCoin: return In(row, AbilityRow::Dam_BCoin, AbilityRow::Regist_BCoin);
        case Op::M63: return In(row, AbilityRow::Weight, AbilityRow::Hp_Passive);
        case Op::Get_Sp: return In(row, AbilityRow::Sp_Gold, AbilityRow::Sp_Black_Gem);
        case Op::Blackgem: return row == 19 || row == 20 || row == 25 || row == 30 || In(row, AbilityRow::Row_35, AbilityRow::Row_38);
    }
    return false;
}

int Tab_Of(Op op) {
    switch (op) {
        case Op::Stat: return 0;
        case Op::Gold: return 1;
        case Op::Ruby: return 2;
        // Both operations share tab 3, so a purchase by either one redraws the same list.
        case Op::BCoin:
        case Op::Blackgem: return 3;
        case Op::Get_Sp: return 4;
        case Op::M63: return 5;
    }
    return 0;
}

Price Price_Of(Op op, int row, const GameData& record, const DataBaseScript& rules) {
    const auto& levels = record.LV_Ability;
    // A row outside the record counts as level 0, so a price can be asked for without calling Open
    // first.
    const int level = row >= 0 && static_cast<size_t>(row) < levels.size() ? levels[static_cast<size_t>(row)] : 0;
    const double amount = rules.Get_Price_Upgrade_Ability(row, level);
    switch (op) {
        // A stat level costs one point whatever the level; the amount from the rules is not used
        // here.
        case Op::Stat: return {BuyType::Stat_Point, 0, 1};
        case Op::Gold: return {BuyType::Gold, 0, amount};
        case Op::Ruby: return {BuyType::Ruby, 0, amount};
        case Op::BCoin: return {BuyType::BCoin, 0, amount};
        case Op::Blackgem: return {BuyType::Black_Gem, 0, amount};
        case Op::M63: return {BuyType::Material, material::Passive_Point, amount};
        case Op::Get_Sp: return {Sp_Row_Currency(row), 0, amount};
    }
    return {};
}

double Held(const Price& price, const Purse& purse) {
    return price.buy_type == BuyType::Gold ? purse.Gold() : purse.Balance(price.buy_type, price.index);
}

bool Affordable(const Price& price, const Purse& purse) {
    // Needed before Whole, which would turn NaN or a negative price into 0 and let it pass.
    if (!std::isfinite(price.amount) || price.amount < 0) return false;
    if (price.buy_type == BuyType::Gold) return price.amount <= purse.Gold();
    // Compares the same whole amount that Buy pays: a price of 7.8 needs a balance of 7.
    return Whole(price.amount) <= purse.Balance(price.buy_type, price.index);
}

bool Open(Op op, int row, const GameData& record, const DataBaseScript& rules) {
    // Serves comes first, so the cast to size_t sees only a row number that the operation owns.
    if (!Serves(op, row) || static_cast<size_t>(row) >= record.LV_Ability.size()) return false;
    return record.LV_Ability[static_cast<size_t>(row)] < rules.MAXLV_ABILITY(row);
}

bool Buy(Op op, int row, GameData& record, const DataBaseScript& rules, Purse& purse) {
    if (!Open(op, row, record, rules)) return false;
    const Price price = Price_Of(op, row, record, rules);
    if (!Affordable(price, purse)) return false;
    // The payment itself can still be refused, so the level rises only after it reports success.
    const bool paid = price.buy_type == BuyType::Gold ? purse.Pay_Gold(price.amount)
                                                      : purse.Pay(price.buy_type, Whole(price.amount), price.index);
    if (!paid) return false;
    record.LV_Ability[static_cast<size_t>(row)] += 1;
    if (op == Op::Get_Sp) purse.Grant(BuyType::Stat_Point, 1);
    return true;
}

}  // namespace ability_upgrade
