// The lobby shop's trades and grants as operations on the record and the purse. Each checks
// at the call everything its button's redraw decided (the day's flags, the countdown, the
// level, the limits, the live balance) and changes nothing when a check fails; none saves:
// the screen that calls it saves through the purse and redraws.
//
//   daily item        free once a day, once more through its reward button
//   free-shop slots   15..18: gold (and rubies or a box), then a countdown of 600..7200 s
//   gold packs        gems for gold, packs 0..3
//   resets            the five stats (their stat points back) and the passive rows (their
//                     points back), 10 gems each
//   level goals       five rewards, each once for ever, from its hero level on
//   coupons           the coupon box's gift coupons and gem coupons
//   potions           gold, up to the carry limit; a free refill every 600 s
//   tickets           gems, dungeon modes 3..5, a rising price up to the day's limit
//   magic shop        one purchase of each offer a day, from its hero level on
//   token exchanges   materials and boxes for stones, P-coins, S-coins and lenses
//   videos            a view of the panel's button pays 10 gems and counts; four tiers
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "economy/shop/shop_rules.h"

struct GameData;
class DataBaseScript;
class DataTableManager;
class Purse;
struct RefMagicshop;

namespace shop_actions {

// The countdown slots (seconds left and running flags by `BuffSlot`).
struct Countdowns {
    std::span<float> left;
    std::span<bool> running;
    bool Running(int slot) const;
    float Left(int slot) const;
    void Start(int slot, float seconds);
};

// ---- daily item
// The free claim (the day's flag 0 unset) or the reward button's (flag 0 set, flag 1 unset).
enum class Daily_Way { Free, Video };
bool Claim_Daily_Item(Daily_Way way, GameData& record, Purse& purse);
// 0 free claim open, 1 reward button open, 2 both taken.
int Daily_Item_State(const GameData& record);

// ---- free-shop slots
struct Slot_Pay {
    int32_t gold = 0, rubies = 0, material = 0, count = 0;
};
// Refused for a slot outside 15..18 or one whose countdown runs.
std::optional<Slot_Pay> Claim_Free_Slot(int slot, int level, Countdowns& clock, Purse& purse);

// ---- gold packs 0..3
bool Purchase_Gold(int numb, Purse& purse);

// ---- resets
// The stat points a stat reset gives: the hero level and the levels of the stat-point rows.
int32_t Total_Sp(const GameData& record, int level);
// The passive points a passive reset gives: the unspent ones and those on rows 26..29.
int32_t Total_Pskill(const GameData& record, const Purse& purse);
bool Has_Stat_Levels(const GameData& record);
bool Has_Pskill_Levels(const GameData& record);
bool Reset_Stat(GameData& record, int level, Purse& purse);
bool Reset_Pskill(GameData& record, Purse& purse);

// ---- level goals
using Goal_Levels = std::array<int32_t, shop_rules::kGoals>;
enum class Goal_State { Locked, Claimable, Claimed };
Goal_State Goal(int numb, const GameData& record, int level, const Goal_Levels& goals);
// Some goal is reached and unclaimed (the shop's badge).
bool Goal_Pending(const GameData& record, int level, const Goal_Levels& goals);
bool Claim_Goal(int numb, GameData& record, int level, const Goal_Levels& goals, Purse& purse);

// ---- coupons
void Grant_Coupon(int index, Purse& purse);
bool Grant_Gems(int32_t gems, Purse& purse);

// ---- potions (the hero's counts in hand by `PotionIndex`)
bool Buy_Potion(int potion, std::span<int32_t> held, const DataBaseScript& rules, Purse& purse);
// Raises every count below its carry limit to it; a count above stays.
void Full_Charge(std::span<int32_t> held, const DataBaseScript& rules);
// The free refill: refused while its countdown (slot 6) runs; else fills and starts it.
bool Refill_Potions(std::span<int32_t> held, const DataBaseScript& rules, Countdowns& clock);

// ---- tickets of modes 3..5
inline constexpr int kFirstTicketMode = 3, kLastTicketMode = 5;
enum class Ticket_State { Buyable, Full, Day_Limit };
Ticket_State Ticket(int mode, const GameData& record, const DataBaseScript& rules);
int32_t Ticket_Price(int mode, const GameData& record, const DataBaseScript& rules);
bool Buy_Ticket(int mode, GameData& record, const DataBaseScript& rules, Purse& purse);

// ---- magic shop
enum class Offer_State { On_Sale, Locked, Sold, Not_Sold_Here };
Offer_State Offer(int n, const GameData& record, int level, const DataTableManager& tables);
// The balance an offer's price is paid from.
int32_t Offer_Held(const RefMagicshop& row, const Purse& purse);
bool Buy_Offer(int n, GameData& record, int level, const DataTableManager& tables, Purse& purse);

// ---- token exchanges
bool Trade(shop_rules::Token token, bool box_list, int index, Purse& purse);

// ---- videos watched today
void Count_View(GameData& record, Purse& purse);
enum class Tier_State { Locked, Claimable, Claimed };
Tier_State Video_Tier(int step, const GameData& record);
// Tier 3 starts a new cycle: every tier's flag cleared, 30 views taken off the count.
bool Claim_Video_Tier(int step, GameData& record, Purse& purse);

}  // namespace shop_actions
