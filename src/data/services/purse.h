// The player's purse: every balance a price or a reward names (a `BuyType` and, for
// materials, souls and skin materials, an index), the draw machines' working levels, and the
// save that keeps them. Every shop, screen and reward pays and grants through this one slot:
//
//     Purse& p = Purse::Get();
//     if (p.Pay(BuyType::Gem, price)) { ...give...; p.Save(); }
//
// While the lobby runs its wallet is installed here (`Lobby_Wallet`, saved by the lobby's
// save with its refresh chain); anywhere else the empty slot is the record itself: it pays
// from and grants into the live record and saves it, so a shop that also runs outside the
// lobby needs no second path.
//
// The rules are the same for every holder: a payment larger than the balance, of a negative
// amount, or at an index outside its array is refused and changes nothing; a gain of a
// negative amount is refused; counts stop at the largest 32-bit value. Gold is kept as a
// double and a price in gold is met by its whole part.
#pragma once
#include <cstdint>

#include "data/services/service.h"

class Purse : public Service<Purse> {
public:
    static constexpr const char* kServiceName = "purse";

    // The balance of a price's currency: gold (its whole part, at most the largest int),
    // gems, rubies, B-coins, black gems, material `index`, souls of monster `index`, skin
    // material `index`, stat points; 0 for any other type and any index outside its array.
    int32_t Balance(int buy_type, int index = 0) const;
    double Gold() const;
    // Whether the balance reaches the price (any other type: only a price of 0 or less).
    bool Can_Pay(int buy_type, int32_t price, int index = 0) const { return Balance(buy_type, index) >= price; }
    // Pays the price; false, and nothing paid, when it is not met or negative. Any other
    // type pays nothing (true at a price of 0).
    bool Pay(int buy_type, int32_t price, int index = 0);
    // Adds to a balance; false for a negative amount, another type or an index outside.
    bool Grant(int buy_type, int32_t amount, int index = 0);
    // Gold as the field pays it (fractions kept); false for a negative or broken amount.
    bool Grant_Gold(double amount);
    bool Pay_Gold(double amount);

    // The draw machines' working level and experience. `n` items drawn on `machine` add n
    // experience and, below the top level `max_level`, one level when it reaches `need` (the
    // need of the current level), which it loses (at most one level a call). False for a
    // negative n or a machine outside.
    int32_t Draw_Level(int machine) const;
    int32_t Draw_Exp(int machine) const;
    bool Add_Draw_Exp(int machine, int32_t n, int32_t need, int32_t max_level);

    // Keeps what changed: the record holder saves the record; the lobby's wallet runs the
    // lobby's save.
    virtual void Save();

    // The whole part of gold as a price compares it.
    static int32_t Gold_Balance(double gold);

protected:
    // Where the holder keeps each balance: its gold, the counter of a type at an index, the
    // draw machine's level or experience; null where it keeps none. The empty slot's are the
    // live record's.
    virtual double* Gold_Slot();
    virtual int32_t* Slot(int buy_type, int index);
    virtual int32_t* Draw_Slot(bool level, int machine);

private:
    double* Gold_Slot_Const() const { return const_cast<Purse*>(this)->Gold_Slot(); }
    int32_t* Slot_Const(int t, int i) const { return const_cast<Purse*>(this)->Slot(t, i); }
};
