/*
 * Turns the figures of shop_rules into changes of the record, the countdowns and the purse. The
 * operations that cost or pay once share a path: a check or a state function such as Goal, Ticket
 * or Offer judges the request, the purse takes any price, and then the flag or count is written
 * and the goods are granted. The state functions just read, so the same answer that draws a button
 * also decides the claim. Payment comes before the first change because Pay may refuse. Day and
 * goal flags in the record bar a second claim, while the free slots and the potion refill rely on
 * Countdowns.
 */
#include "economy/shop/shop_actions.h"

#include <algorithm>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/services/purse.h"
#include "data/tables/DataTableManager.h"
#include "platform/random/random.h"

namespace shop_actions {

namespace {

using rules::Entry;
using rules::Set_Entry;

constexpr int kMaterials = 500;  // the record's material counts

// Totals are summed in 64 bits and narrowed here once, so large levels cannot wrap halfway through
// a sum.
int32_t Sat(int64_t v) { return rules::Saturate_Int(v); }

// A uniform whole number in [lo, hi); lo when the range is empty.
int32_t Roll(int32_t lo, int32_t hi) { return hi > lo ? eh::Random::Range(lo, hi) : lo; }

}  // namespace

// ---------------------------------------------------------------- countdowns

bool Countdowns::Running(int slot) const {
    // A slot outside the span reads as not running. The sign test stands first, as a negative slot
    // cast to size_t would become a huge index.
    return slot >= 0 && static_cast<size_t>(slot) < running.size() && running[static_cast<size_t>(slot)];
}

float Countdowns::Left(int slot) const {
    return slot >= 0 && static_cast<size_t>(slot) < left.size() ? left[static_cast<size_t>(slot)] : 0.0f;
}

void Countdowns::Start(int slot, float seconds) {
    // The two spans are separate and may differ in length, so both are tested: the time and the
    // flag are written together or not at all.
    if (slot < 0 || static_cast<size_t>(slot) >= left.size() || static_cast<size_t>(slot) >= running.size()) return;
    left[static_cast<size_t>(slot)] = seconds;
    running[static_cast<size_t>(slot)] = true;
}

// ---------------------------------------------------------------- daily item

int Daily_Item_State(const GameData& d) {
    if (!Entry(d.Daily_Item_End, 0)) return 0;
    return Entry(d.Daily_Item_End, 1) ? 2 : 1;
}

bool Claim_Daily_Item(Daily_Way way, GameData& d, Purse& purse) {
    // The number serves twice, as the state that must be current and as the flag to set. A Video
    // claim needs state 1, so the free claim has been taken, and setting flag 1 then moves the
    // state to 2.
    const int open = way == Daily_Way::Free ? 0 : 1;
    if (Daily_Item_State(d) != open) return false;
    Set_Entry(d.Daily_Item_End, open, true);
    purse.Grant(BuyType::Gem, shop_rules::kDailyGems);
    purse.Grant_Gold(shop_rules::kDailyGold);
    purse.Grant(BuyType::Material, shop_rules::kDailyBoxes, material::Draw_Box_Weapon);
    return true;
}

// ---------------------------------------------------------------- free-shop slots

std::optional<Slot_Pay> Claim_Free_Slot(int slot, int level, Countdowns& clock, Purse& purse) {
    const shop_rules::Free_Slot s = shop_rules::Free_Shop_Slot(slot, level);
    if (!s.valid || clock.Running(slot)) return std::nullopt;
    clock.Start(slot, static_cast<float>(s.wait_seconds));
    Slot_Pay pay;
    // The floor of 0 matters for negative levels: at level -20 the gold step is -1000, the first
    // slot rolls in [-1100, -1000), and the pay becomes 0.
    pay.gold = std::max(Roll(s.gold_lo, s.gold_hi), 0);
    // The upper bound is exclusive, so bounds of 1 and 6 pay 1 to 5 rubies. A slot without rubies
    // skips the roll.
    if (s.ruby_hi > 0) pay.rubies = Roll(s.ruby_lo, s.ruby_hi);
    pay.material = s.material;
    pay.count = s.material_count;
    purse.Grant_Gold(pay.gold);
    if (pay.rubies > 0) purse.Grant(BuyType::Ruby, pay.rubies);
    if (pay.count > 0) purse.Grant(BuyType::Material, pay.count, pay.material);
    // The caller gets the amounts already granted, since the rolled gold and rubies are stored
    // nowhere else here.
    return pay;
}

// ---------------------------------------------------------------- gold packs

bool Purchase_Gold(int numb, Purse& purse) {
    // The range is tested here because GET_BUY_GOLD_DATA answers an unknown number with a fallback
    // pack instead of a refusal.
    if (numb < 0 || numb >= shop_rules::kGoldPacks) return false;
    const shop_rules::Gold_Pack p = shop_rules::GET_BUY_GOLD_DATA(numb);
    if (!purse.Pay(BuyType::Gem, p.gems)) return false;
    purse.Grant_Gold(p.gold);
    return true;
}

// ---------------------------------------------------------------- resets

int32_t Total_Sp(const GameData& d, int level) {
    // Negative values count as 0. Level 20 with levels 3, 0, 2 and 1 on the stat-point rows gives
    // 26.
    int64_t sum = std::max(level, 0);
    for (int row = AbilityRow::Sp_Gold; row <= AbilityRow::Sp_Black_Gem; ++row) sum += std::max(Entry(d.LV_Ability, row), 0);
    return Sat(sum);
}

int32_t Total_Pskill(const GameData& d, const Purse& purse) {
    // Unspent points come from the live balance and spent ones from the rows: 4 unspent with
    // levels 2, 0, 1 and 3 give 10.
    int64_t sum = purse.Balance(BuyType::Material, material::Passive_Point);
    for (int row = AbilityRow::Weight; row <= AbilityRow::Hp_Passive; ++row) sum += std::max(Entry(d.LV_Ability, row), 0);
    return Sat(sum);
}

bool Has_Stat_Levels(const GameData& d) {
    // A level other than 0 counts, even a negative one, whereas Has_Pskill_Levels asks for a level
    // above 0.
    for (int row = AbilityRow::Str; row <= AbilityRow::Str_2; ++row)
        if (Entry(d.LV_Ability, row) != 0) return true;
    return false;
}

bool Has_Pskill_Levels(const GameData& d) {
    for (int row = AbilityRow::Weight; row <= AbilityRow::Hp_Passive; ++row)
        if (Entry(d.LV_Ability, row) > 0) return true;
    return false;
}

namespace {

// Sets a balance outright through the purse's own payments and grants.
void Set_Balance(Purse& purse, int buy_type, int index, int32_t total) {
    // Only the difference moves: with 7 held and a total of 26 the purse grants 19, with 30 held
    // it pays 4, and an equal balance is left alone.
    const int32_t now = purse.Balance(buy_type, index);
    if (now > total) purse.Pay(buy_type, now - total, index);
    else if (now < total) purse.Grant(buy_type, total - now, index);
}

}  // namespace

bool Reset_Stat(GameData& d, int level, Purse& purse) {
    if (!Has_Stat_Levels(d)) return false;
    // The total rests on the hero level and the stat-point rows, not on the stat levels about to
    // be cleared.
    const int32_t total = Total_Sp(d, level);
    if (!purse.Pay(BuyType::Gem, shop_rules::Get_Price_Reset_Stat())) return false;
    for (int row = AbilityRow::Str; row <= AbilityRow::Str_2; ++row) Set_Entry(d.LV_Ability, row, 0);
    // The balance is set and not added to, because the total already includes points not yet
    // spent; adding would count those twice.
    Set_Balance(purse, BuyType::Stat_Point, 0, total);
    return true;
}

bool Reset_Pskill(GameData& d, Purse& purse) {
    if (!Has_Pskill_Levels(d)) return false;
    if (!purse.Pay(BuyType::Gem, shop_rules::Get_Price_Reset_Pskill())) return false;
    // This has to be read before the loop below clears the rows, or the spent points would be lost
    // and just the unspent ones returned.
    const int32_t total = Total_Pskill(d, purse);
    for (int row = AbilityRow::Weight; row <= AbilityRow::Hp_Passive; ++row) Set_Entry(d.LV_Ability, row, 0);
    Set_Balance(purse, BuyType::Material, material::Passive_Point, total);
    return true;
}

// ---------------------------------------------------------------- level goals

Goal_State Goal(int numb, const GameData& d, int level, const Goal_Levels& goals) {
    // An unknown goal reads as Locked, which keeps the index into goals in bounds and makes
    // Claim_Goal refuse it.
    if (numb < 0 || numb >= shop_rules::kGoals) return Goal_State::Locked;
    // The flag is tested before the level, so a claimed goal stays Claimed whatever level is
    // passed in.
    if (Entry(d.GOALPACK_END, numb)) return Goal_State::Claimed;
    return level >= goals[static_cast<size_t>(numb)] ? Goal_State::Claimable : Goal_State::Locked;
}

bool Goal_Pending(const GameData& d, int level, const Goal_Levels& goals) {
    for (int i = 0; i < shop_rules::kGoals; ++i)
        if (Goal(i, d, level, goals) == Goal_State::Claimable) return true;
    return false;
}

bool Claim_Goal(int numb, GameData& d, int level, const Goal_Levels& goals, Purse& purse) {
    if (Goal(numb, d, level, goals) != Goal_State::Claimable) return false;
    Set_Entry(d.GOALPACK_END, numb, true);
    // Goal 3, for example, pays 800 gems, 5 weapon boxes and one piece of kGoalMaterial.
    const shop_rules::Goal_Reward r = shop_rules::Goal_Pack(numb);
    purse.Grant(BuyType::Gem, r.gems);
    purse.Grant(BuyType::Material, r.boxes, material::Draw_Box_Weapon);
    purse.Grant(BuyType::Material, 1, shop_rules::kGoalMaterial);
    return true;
}

// ---------------------------------------------------------------- coupons

void Grant_Coupon(int index, Purse& purse) {
    // An index outside 1..3 still pays the fallback gift of 10 gems, 10000 gold and 5 boxes. No
    // use is recorded here, so whether a coupon may be redeemed is for the caller to settle before
    // the call.
    const shop_rules::Coupon_Gift g = shop_rules::Coupon(index);
    purse.Grant(BuyType::Gem, g.gems);
    purse.Grant_Gold(g.gold);
    purse.Grant(BuyType::Material, g.boxes, material::Draw_Box_Weapon);
}

bool Grant_Gems(int32_t gems, Purse& purse) { return gems > 0 && purse.Grant(BuyType::Gem, gems); }

// ---------------------------------------------------------------- potions

bool Buy_Potion(int potion, std::span<int32_t> held, const DataBaseScript& rules, Purse& purse) {
    // The index must fit both the caller's span and the known potions, as the span may be the
    // shorter or the longer of the two.
    if (potion < 0 || static_cast<size_t>(potion) >= held.size() || potion >= potion_index::kCount) return false;
    int32_t& have = held[static_cast<size_t>(potion)];
    // The carry limit is tested before Pay, so a full stock costs no gold. `have` refers into the
    // span, so the increment below changes the caller's count directly.
    if (have >= rules.Get_Potion_Can_Max_Numb(potion)) return false;
    if (!purse.Pay(BuyType::Gold, rules.Get_Potion_Price(potion))) return false;
    have += 1;
    return true;
}

void Full_Charge(std::span<int32_t> held, const DataBaseScript& rules) {
    for (int p = 0; p < potion_index::kCount && static_cast<size_t>(p) < held.size(); ++p)
        held[static_cast<size_t>(p)] = std::max(held[static_cast<size_t>(p)], rules.Get_Potion_Can_Max_Numb(p));
}

bool Refill_Potions(std::span<int32_t> held, const DataBaseScript& rules, Countdowns& clock) {
    if (clock.Running(buff_slot::Potion_Refill)) return false;
    // The counts are not looked at first: a refill with full stocks succeeds too and starts the
    // 600 seconds.
    Full_Charge(held, rules);
    clock.Start(buff_slot::Potion_Refill, 600.0f);
    return true;
}

// ---------------------------------------------------------------- tickets

Ticket_State Ticket(int mode, const GameData& d, const DataBaseScript& rules) {
    if (mode < kFirstTicketMode || mode > kLastTicketMode) return Ticket_State::Day_Limit;
    // The day's limit is tested before the stock, so a mode that has reached both reports
    // Day_Limit and not Full.
    if (Entry(d.Now_Buyed_Ticket_Daily, mode) >= rules.Get_Max_Charge_Ticket(mode)) return Ticket_State::Day_Limit;
    return rules.Now_Dungeon_Ticket(mode) < rules.Max_Dungeon_Ticekt(mode) ? Ticket_State::Buyable : Ticket_State::Full;
}

int32_t Ticket_Price(int mode, const GameData& d, const DataBaseScript& rules) {
    // The price depends on how many were bought today, so it must be asked for before Buy_Ticket
    // raises that count.
    return rules.Get_Price_Ticket(mode, Entry(d.Now_Buyed_Ticket_Daily, mode));
}

bool Buy_Ticket(int mode, GameData& d, const DataBaseScript& rules, Purse& purse) {
    if (Ticket(mode, d, rules) != Ticket_State::Buyable) return false;
    if (!purse.Pay(BuyType::Gem, Ticket_Price(mode, d, rules))) return false;
    // The raised count feeds both the next price and the day's limit. It is written after Pay, so
    // a refused payment uses up no purchase.
    Set_Entry(d.Now_Buyed_Ticket_Daily, mode, Entry(d.Now_Buyed_Ticket_Daily, mode) + 1);
    return true;
}

// ---------------------------------------------------------------- magic shop

namespace {

// The purse's type and index of an offer's price.
struct Price_Slot {
    int type = 0, index = 0;
};
Price_Slot Price_Of(const RefMagicshop& row) {
    // Magic coins are held as a material, so that currency becomes the material type with its
    // index; the others keep index 0. A currency the shop does not take leaves type 0, which
    // Offer_Held reads as a balance of 0.
    const int32_t c = shop_rules::Magic_Shop_Currency(row.ITEM_BUY_TYPE);
    if (c == BuyType::Magic_Coin) return {BuyType::Material, material::Magic_Coin};
    return {c, 0};
}

bool Sellable(const RefMagicshop& row) {
    // Buy_Offer grants its goods as a material whatever the row's type, so rows with other rewards
    // must be kept out here. A price of 0 passes, but the count and the index must be above 0.
    const bool material_reward = row.ITEM_TYPE == BuyType::Material || row.ITEM_TYPE == BuyType::Material_Icon;
    return shop_rules::Magic_Shop_Currency(row.ITEM_BUY_TYPE) != 0 && material_reward && row.ITEM_PRICE >= 0 &&
           row.ITEM_GET_NUMB > 0 && row.ITEM_INDEX > 0;
}

}  // namespace

Offer_State Offer(int n, const GameData& d, int level, const DataTableManager& tables) {
    const RefMagicshop* row = tables.refMagicshop.find(n);
    // The null test comes first because Sellable reads the row. The number must also have a place
    // in Magic_Shop_Bool, where the purchase is recorded.
    if (!row || !Sellable(*row) || n < 0 || static_cast<size_t>(n) >= d.Magic_Shop_Bool.size()) return Offer_State::Not_Sold_Here;
    if (Entry(d.Magic_Shop_Bool, n)) return Offer_State::Sold;
    return level < row->ITEM_LOCK_LV ? Offer_State::Locked : Offer_State::On_Sale;
}

int32_t Offer_Held(const RefMagicshop& row, const Purse& purse) {
    const Price_Slot p = Price_Of(row);
    return p.type ? purse.Balance(p.type, p.index) : 0;
}

bool Buy_Offer(int n, GameData& d, int level, const DataTableManager& tables, Purse& purse) {
    if (Offer(n, d, level, tables) != Offer_State::On_Sale) return false;
    // No null test is needed, as Offer returns On_Sale just for a row that was found.
    const RefMagicshop& row = *tables.refMagicshop.find(n);
    const Price_Slot p = Price_Of(row);
    if (!purse.Pay(p.type, row.ITEM_PRICE, p.index)) return false;
    Set_Entry(d.Magic_Shop_Bool, n, true);
    purse.Grant(BuyType::Material, row.ITEM_GET_NUMB, row.ITEM_INDEX);
    return true;
}

// ---------------------------------------------------------------- token exchanges

bool Trade(shop_rules::Token token, bool box_list, int index, Purse& purse) {
    // The lookup has no failure value: an index outside the lists costs 1000 for 1. Stone with the
    // material list and index 3 gives 10 pieces for 100.
    const shop_rules::Exchange_Price p = shop_rules::Exchange(token, box_list, index);
    // The material bought must be one the record keeps before anything is paid.
    if (index <= 0 || index >= kMaterials) return false;
    if (!purse.Pay(BuyType::Material, p.cost, shop_rules::Token_Material(token))) return false;
    purse.Grant(BuyType::Material, p.count, index);
    return true;
}

// ---------------------------------------------------------------- videos

void Count_View(GameData& d, Purse& purse) {
    purse.Grant(BuyType::Gem, shop_rules::kVideoGems);
    // A negative stored count is taken as 0, and the addition is done in 64 bits so that it cannot
    // overflow.
    d.Daily_Video_View = Sat(int64_t{std::max(d.Daily_Video_View, 0)} + 1);
}

Tier_State Video_Tier(int step, const GameData& d) {
    // Without this test an unknown step would get the default need of 5 views and could look
    // claimable.
    if (step < 0 || step >= shop_rules::kVideoTiers) return Tier_State::Locked;
    if (Entry(d.Daily_Video_Reward_End, step)) return Tier_State::Claimed;
    return d.Daily_Video_View >= shop_rules::Need_Video_Reward_Numb(step) ? Tier_State::Claimable : Tier_State::Locked;
}

bool Claim_Video_Tier(int step, GameData& d, Purse& purse) {
    if (Video_Tier(step, d) != Tier_State::Claimable) return false;
    Set_Entry(d.Daily_Video_Reward_End, step, true);
    purse.Grant(BuyType::Material, shop_rules::Video_Reward_Boxes(step), material::Draw_Box_Weapon);
    // Claiming the last tier begins the next cycle, and clearing the list also removes the flag
    // set just above. Views beyond 30 carry over: 36 leave 6, so the first tier, which needs 5, is
    // claimable again at once.
    if (step == shop_rules::kVideoTiers - 1) {
        for (size_t i = 0; i < d.Daily_Video_Reward_End.size(); ++i) d.Daily_Video_Reward_End[i] = false;
        d.Daily_Video_View = std::max(d.Daily_Video_View - shop_rules::Need_Video_Reward_Numb(step), 0);
    }
    return true;
}

}  // namespace shop_actions
