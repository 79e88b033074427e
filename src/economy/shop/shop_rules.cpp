/*
 * Answers each question about the shop's figures from a switch or a small formula and keeps no
 * state, so calls may come in any order. Unknown numbers get an answer too, but of different
 * kinds: goals pay nothing, a free slot comes back not valid, and gold packs, coupons and
 * exchanges return a fallback price or gift. Callers that must refuse such numbers therefore test
 * the range themselves. Exchange is the entry to the price lists and picks one by kind of goods
 * and by token.
 */
#include "economy/shop/shop_rules.h"

#include "data/game_types.h"

namespace shop_rules {

// Level 20 gives 3000, and a level below -10 gives a negative step.
int32_t Get_Reward_Gold_by_Level(int level) { return 100 * level + 1000; }

Free_Slot Free_Shop_Slot(int slot, int level) {
    const int32_t g = Get_Reward_Gold_by_Level(level);
    Free_Slot s;
    // Set ahead of the switch for the known slots; the default case returns a fresh Free_Slot,
    // whose valid is false.
    s.valid = true;
    switch (slot) {
        case buff_slot::Free_Shop_1:
            s.wait_seconds = 600;
            s.gold_lo = g - 100, s.gold_hi = g, s.label_gold = g;
            break;
        case buff_slot::Free_Shop_2:
            s.wait_seconds = 1800;
            // At level 20 the step is 3000, so this slot pays 5800 to 5999 gold while its label
            // shows 6000.
            s.gold_lo = 2 * g - 200, s.gold_hi = 2 * g, s.label_gold = 2 * g;
            s.ruby_lo = 1, s.ruby_hi = 6;
            break;
        case buff_slot::Free_Shop_3:
            s.wait_seconds = 3600;
            s.gold_lo = 3 * g - 300, s.gold_hi = 3 * g, s.label_gold = 3 * g;
            s.material = material::Draw_Box_Weapon, s.material_count = 1;
            break;
        case buff_slot::Free_Shop_4:
            s.wait_seconds = 7200;
            s.gold_lo = 5 * g - 500, s.gold_hi = 5 * g, s.label_gold = 5 * g;
            s.material = material::Draw_Box_Armour, s.material_count = 1;
            break;
        default: return Free_Slot{};
    }
    return s;
}

Gold_Pack GET_BUY_GOLD_DATA(int numb) {
    switch (numb) {
        case 0: return {100, 20000};
        case 1: return {1000, 220000};
        case 2: return {5000, 1200000};
        case 3: return {10000, 2600000};
        default: return {100, 10000};
    }
}

int32_t Get_Price_Reset_Stat() { return 10; }
int32_t Get_Price_Reset_Pskill() { return 10; }

Goal_Reward Goal_Pack(int numb) {
    switch (numb) {
        case 0: return {500, 1};
        case 1: return {600, 2};
        case 2: return {700, 3};
        case 3: return {800, 5};
        case 4: return {1000, 10};
        default: return {};
    }
}

Coupon_Gift Coupon(int index) {
    switch (index) {
        case 1: return {200, 10000, 2};
        case 2: return {400, 20000, 4};
        case 3: return {500, 30000, 5};
        default: return {10, 10000, 5};
    }
}

int32_t Need_Video_Reward_Numb(int step) {
    // The needs are totals, not steps from one tier to the next: tier 1 opens at 10 views in all.
    // Tier 0 is served by the default.
    switch (step) {
        case 1: return 10;
        case 2: return 15;
        case 3: return 30;
        default: return 5;
    }
}

int32_t Video_Reward_Boxes(int step) {
    switch (step) {
        case 0: return 2;
        case 1: return 3;
        case 2:
        case 3: return 1;
        default: return 0;
    }
}

int32_t Token_Material(Token t) {
    switch (t) {
        case Token::Stone: return material::Stone;
        case Token::P_Coin: return material::P_Coin;
        case Token::S_Coin: return material::S_Coin;
        case Token::Lens: return material::Lens;
    }
    return 0;
}

namespace {

// The material lists of the P-coin and lens are one list; the S-coin's differs at 12..15.
Exchange_Price Coin_List(int i, bool s_coin) {
    // These first three prices hold for the S-coin as well, so they come before the split.
    if (i >= 1 && i <= 5) return {100, 10};
    if (i == 26 || i == 31) return {200, 10};
    if (i == 21) return {2500, 1};
    if (s_coin) {
        switch (i) {
            case 12: return {1, 1};
            case 13: return {10, 1};
            case 14: return {100, 1};
            case 15: return {1000, 1};
            // Empty braces do not mean free: the default members of Exchange_Price make it a cost
            // of 1000 for 1.
            default: return {};
        }
    }
    if (i == 12 || i == 14) return {50, 1};
    if (i == 13 || i == 15) return {500, 1};
    return {};
}

Exchange_Price Stone_List(int i) {
    if (i >= 1 && i <= 5) return {100, 10};
    switch (i) {
        // Unlike the coin lists, this one names 6, and it sells 21 at ten for 200 where coins pay
        // 2500 for one.
        case 6: case 21: case 26: case 31: return {200, 10};
        case 12: return {50, 1};
        case 13: return {500, 1};
        case 14: return {5000, 1};
        default: return {};
    }
}

Exchange_Price Box_List(Token t, int i) {
    switch (t) {
        case Token::Stone: return i == 1 || i == 3 ? Exchange_Price{50, 1} : Exchange_Price{};
        case Token::P_Coin: return i == 1 || i == 3 ? Exchange_Price{10, 11} : Exchange_Price{};
        case Token::S_Coin: return i == 1 || i == 3 ? Exchange_Price{25, 11} : Exchange_Price{};
        case Token::Lens: return i >= 1 && i <= 4 ? Exchange_Price{10, 11} : Exchange_Price{};
    }
    return {};
}

}  // namespace

Exchange_Price Exchange(Token t, bool box_list, int index) {
    // The kind is settled first because an index can stand in both lists: with P-coins, index 1 is
    // 11 for 10 as a box but 10 for 100 as a material.
    if (box_list) return Box_List(t, index);
    switch (t) {
        case Token::Stone: return Stone_List(index);
        case Token::P_Coin:
        case Token::Lens: return Coin_List(index, false);
        case Token::S_Coin: return Coin_List(index, true);
    }
    return {};
}

// A currency the shop takes is answered with its own number, which Price_Of can use as the purse's
// type, and 0 makes Sellable reject the row.
int32_t Magic_Shop_Currency(int buy_type) {
    switch (buy_type) {
        case BuyType::Gold:
        case BuyType::Gem:
        case BuyType::Ruby:
        case BuyType::BCoin:
        case BuyType::Magic_Coin: return buy_type;
        default: return 0;
    }
}

}  // namespace shop_rules
