// The lobby's working copy of the player's currencies and counters: filled from the save
// record when the lobby wakes, changed by every lobby feature through these operations and
// written back by the lobby's save. A plain class: it knows nothing of screens or saving.
//
// Balances never go below 0: a payment larger than the balance, or of a negative amount,
// is refused and changes nothing, as an unmet price is; a gain of a negative amount is
// refused too, and an index outside its array changes nothing and reads 0. Counts stop at
// the largest 32-bit value rather than wrapping.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct GameData;

class Lobby_Wallet {
public:
    static constexpr int kMaterials = 500, kMonsters = 500, kDrawKinds = 50;

    double P_Gold = 0;
    int32_t P_Gem = 0, P_Ruby = 0, P_Bcoin = 0, P_Blackgem = 0, P_Sp = 0;
    std::vector<int32_t> P_Materials = std::vector<int32_t>(kMaterials);
    std::vector<int32_t> P_KillMonster = std::vector<int32_t>(kMonsters);
    std::vector<int32_t> P_Draw_Lv = std::vector<int32_t>(kDrawKinds);
    std::vector<int32_t> P_Draw_Exp = std::vector<int32_t>(kDrawKinds);

    // From the record: gold, gems, B-coins, rubies, black gems, materials, monster souls, the
    // draw levels and experience, stat points (entries the record lacks read 0).
    void Load(const GameData& record);
    // Back into the record, every field Load read.
    void Write(GameData& record) const;

    double Now_Gold() const { return P_Gold; }
    int32_t Now_Gem() const { return P_Gem; }
    int32_t Now_Ruby() const { return P_Ruby; }
    int32_t Now_Bcoin() const { return P_Bcoin; }
    int32_t Now_Blackgem() const { return P_Blackgem; }
    int32_t Now_Sp() const { return P_Sp; }
    int32_t Now_Material(int index) const { return At(P_Materials, index); }
    int32_t Now_Kill_Mon(int index) const { return At(P_KillMonster, index); }
    int32_t Now_Eq_Draw_Lv(int draw_type) const { return At(P_Draw_Lv, draw_type); }
    int32_t Now_Eq_Draw_Exp(int draw_type) const { return At(P_Draw_Exp, draw_type); }

    // Gains; false (nothing changed) for a negative amount or an index outside its array.
    bool Get_Gold(double amount);
    bool Get_Gem(int32_t n) { return Add(P_Gem, n); }
    bool Get_Ruby(int32_t n) { return Add(P_Ruby, n); }
    bool Get_BCoin(int32_t n) { return Add(P_Bcoin, n); }
    bool Get_Blackgem(int32_t n) { return Add(P_Blackgem, n); }
    bool Plus_Sp(int32_t n) { return Add(P_Sp, n); }
    bool Get_Materials(int index, int32_t n) { return Add(P_Materials, index, n); }
    bool Plus_Kill_Mon(int index, int32_t n) { return Add(P_KillMonster, index, n); }

    // Payments; false (nothing changed) when the balance is short, the amount negative or
    // the index outside its array.
    bool Minus_Gold(double amount);
    bool Minus_Gem(int32_t n) { return Take(P_Gem, n); }
    bool Minus_Ruby(int32_t n) { return Take(P_Ruby, n); }
    bool Minus_BCoin(int32_t n) { return Take(P_Bcoin, n); }
    bool Minus_Blackgem(int32_t n) { return Take(P_Blackgem, n); }
    bool Minus_Sp(int32_t n) { return Take(P_Sp, n); }
    bool Minus_Materials(int index, int32_t n) { return Take(P_Materials, index, n); }
    bool Minus_Kill_Mon(int index, int32_t n) { return Take(P_KillMonster, index, n); }

    // `n` items drawn on machine `draw_type`: its experience grows by n and, below the top
    // level `max_level`, one level is gained when it reaches `need` (the need of the
    // current level), which it loses; at most one level a call. False for a negative n or
    // a machine outside the arrays.
    bool Plus_Eq_Draw_Exp(int draw_type, int32_t n, int32_t need, int32_t max_level);

    // Set outright (not below 0).
    bool Set_Materials(int index, int32_t n);
    bool Reset_Sp(int32_t total);

    // Whether a price of `buy_type` (`BuyType`: 1 gold, 2 gems, 3 rubies, 4 B-coins, 5 black
    // gems, 9 material `etc_index`, 10 the record's skin material `etc_index`) is met:
    // balance >= price on 32-bit values, gold counted by its whole part (2,147,483,647 above
    // that). Any other type has a balance of 0.
    bool Bool_Can_Buy(int buy_type, int32_t price, int etc_index, const GameData& record) const;
    // Pays a price in that currency (skin materials in the record itself); false and nothing
    // paid when it is not met or negative. Any other type pays nothing (true at a price of 0).
    bool Buy_Item_Type(int buy_type, int32_t price, int etc_index, GameData& record);

    // The gold balance a price is compared with.
    static int32_t Gold_Balance(double gold);

private:
    static int32_t At(const std::vector<int32_t>& a, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : 0;
    }
    static bool Add(int32_t& value, int32_t n);
    static bool Take(int32_t& value, int32_t n);
    static bool Add(std::vector<int32_t>& a, int i, int32_t n);
    static bool Take(std::vector<int32_t>& a, int i, int32_t n);
};
