// The lobby shop's fixed figures: what the free-shop slots, the daily item, the gold packs,
// the level goals, the coupons and the video tiers pay, the resets' price, the token
// exchanges' price lists, and which balance pays a magic-shop offer. Pure functions of their
// arguments; the operations that pay them are in shop_actions.h.
#pragma once
#include <cstdint>

namespace shop_rules {

// ---- free rewards

// The gold step every free-shop slot pays a multiple of: 100 x hero level + 1000.
int32_t Get_Reward_Gold_by_Level(int level);

// What a free-shop slot (countdown slots 15..18) pays and how long it then waits. Gold is a
// uniform whole number in [gold_lo, gold_hi), rubies likewise (none when both are 0).
struct Free_Slot {
    bool valid = false;
    int32_t wait_seconds = 0;
    int32_t gold_lo = 0, gold_hi = 0;
    int32_t ruby_lo = 0, ruby_hi = 0;
    int32_t material = 0, material_count = 0;
    int32_t label_gold = 0;  // the top of the gold range its label shows
};
Free_Slot Free_Shop_Slot(int slot, int level);
inline constexpr int kFirstFreeSlot = 15, kLastFreeSlot = 18;

// The daily item: 50 gems, 5000 gold and one weapon box, taken free and once more through
// its reward button each day.
inline constexpr int32_t kDailyGems = 50, kDailyGold = 5000, kDailyBoxes = 1;

// ---- trades

// A gem-to-gold pack 0..3 ({100, 20000}, {1000, 220000}, {5000, 1200000}, {10000, 2600000});
// any other number {100, 10000}.
struct Gold_Pack {
    int32_t gems = 0;
    int32_t gold = 0;
};
Gold_Pack GET_BUY_GOLD_DATA(int numb);
inline constexpr int kGoldPacks = 4;

// The stat and passive resets cost 10 gems each.
int32_t Get_Price_Reset_Stat();
int32_t Get_Price_Reset_Pskill();

// ---- level goals and coupons

// Level goal 0..4: gems and weapon boxes (and one of material 65 with each); any other
// number pays nothing.
struct Goal_Reward {
    int32_t gems = 0;
    int32_t boxes = 0;
};
Goal_Reward Goal_Pack(int numb);
inline constexpr int kGoals = 5;
inline constexpr int32_t kGoalMaterial = 65;

// Gift coupons 1..3 and the rest.
struct Coupon_Gift {
    int32_t gems = 0;
    int32_t gold = 0;
    int32_t boxes = 0;
};
Coupon_Gift Coupon(int index);

// ---- videos watched today

// The views each of the four tiers needs (5, 10, 15, 30) and the weapon boxes it pays.
int32_t Need_Video_Reward_Numb(int step);
int32_t Video_Reward_Boxes(int step);
inline constexpr int kVideoTiers = 4;
inline constexpr int32_t kVideoGems = 10;  // a view of the panel's own button

// ---- token exchanges

// The four tokens and their two lists (materials, boxes), keyed by the material bought.
enum class Token { Stone, P_Coin, S_Coin, Lens };
inline constexpr Token kTokens[] = {Token::Stone, Token::P_Coin, Token::S_Coin, Token::Lens};
int32_t Token_Material(Token t);
struct Exchange_Price {
    int32_t cost = 1000;
    int32_t count = 1;
};
// An index no list names costs {1000, 1}.
Exchange_Price Exchange(Token t, bool box_list, int index);

// ---- magic shop

// The balance a price of that `BuyType` is paid from: gold, gems, rubies, B-coins or
// material 81; anything else is no currency of the shop (0).
int32_t Magic_Shop_Currency(int buy_type);

}  // namespace shop_rules
