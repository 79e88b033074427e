// The seven upgrade operations of the hero's level rows, as operations on the record and the
// purse: each raises one row of `LV_Ability` by a level for its price. Every operation checks
// at the call the row it is given (one of its own rows, within the record), the row's cap
// and the purse's balance now, and changes nothing when any check fails; none saves.
//
//   Stat       rows 1-5    1 stat point
//   Gold       rows 10-14  gold
//   Ruby       rows 21-24  rubies
//   BCoin      rows 31-34  B-coins
//   Blackgem   the rows no other operation serves (19, 20, 25, 30, 35-38): black gems
//   M63        rows 26-29  passive points (material 63)
//   Get_Sp     rows 15-18  gold, gems, rubies, black gems, by row; also gives a stat point
#pragma once
#include <cstdint>

struct GameData;
class DataBaseScript;
class Purse;

namespace ability_upgrade {

enum class Op { Stat, Gold, Ruby, BCoin, Blackgem, M63, Get_Sp };

// What the next level of a row costs and in what: a `BuyType` (stat points among them, with
// the material's index) and the amount.
struct Price {
    int32_t buy_type = 0;
    int32_t index = 0;
    double amount = 0;
};

// Whether `row` belongs to the operation.
bool Serves(Op op, int row);
// The tab of the upgrade panel that shows the operation's rows (0..5).
int Tab_Of(Op op);
// The price of the row's next level (its level now from the record).
Price Price_Of(Op op, int row, const GameData& record, const DataBaseScript& rules);
// The balance that price is paid from (gold with its fraction).
double Held(const Price& price, const Purse& purse);
// Whether the purse meets the price now.
bool Affordable(const Price& price, const Purse& purse);
// The row is one of the operation's, below its cap.
bool Open(Op op, int row, const GameData& record, const DataBaseScript& rules);

// Buys one level: the checks, the payment, the level (and, for Get_Sp, one stat point);
// true when bought.
bool Buy(Op op, int row, GameData& record, const DataBaseScript& rules, Purse& purse);

}  // namespace ability_upgrade
