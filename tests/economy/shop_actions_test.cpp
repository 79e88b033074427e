// The lobby shop's trades and grants on the record and the purse: the free-shop slots and
// their countdowns, the daily item, the gold packs, the two resets, the level goals, the
// coupons, potions and tickets, the magic shop, the token exchanges and the video tiers.
// Every figure is worked by hand from the shop's price lists.
#include <gtest/gtest.h>

#include <array>

#include "data/game_types.h"
#include "data/services/purse.h"
#include "economy/shop/shop_actions.h"
#include "economy/shop/shop_rules.h"
#include "support/rules_world.h"

namespace {

using namespace shop_actions;
using shop_rules::Token;
using ShopActions = test_support::RulesOnTablesInCode;

struct Clock {
    std::array<float, 20> left{};
    std::array<bool, 20> running{};
    Countdowns view() { return {left, running}; }
};

// Level 30: the gold step is 4000; each slot pays inside its range (the scripted draws are
// checked against the range asked for) and then waits its time.
TEST_F(ShopActions, FreeShopSlotsPayTheirRangeAndWait) {
    struct Case {
        int slot;
        int gold_draw, ruby_draw;  // the scripted draws, at the ends of the ranges
        int32_t label, wait;
        int32_t material, count;
    } cases[] = {
        {15, 3900, 0, 4000, 600, 0, 0},
        {16, 7999, 5, 8000, 1800, 0, 0},
        {17, 11700, 0, 12000, 3600, 91, 1},
        {18, 19999, 0, 20000, 7200, 92, 1},
    };
    Purse purse;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Clock clock;
        Countdowns cd = clock.view();
        random.ints = {c.gold_draw};
        if (c.ruby_draw) random.ints.push_back(c.ruby_draw);
        rec() = GameData{};
        EXPECT_EQ(shop_rules::Free_Shop_Slot(c.slot, 30).label_gold, c.label);
        const auto pay = Claim_Free_Slot(c.slot, 30, cd, purse);
        ASSERT_TRUE(pay.has_value());
        EXPECT_EQ(rec().gold, c.gold_draw);
        EXPECT_EQ(rec().ruby, c.ruby_draw);
        EXPECT_EQ(c.count ? rec().Material_Have[static_cast<size_t>(c.material)] : 0, c.count);
        EXPECT_TRUE(clock.running[static_cast<size_t>(c.slot)]);
        EXPECT_EQ(clock.left[static_cast<size_t>(c.slot)], c.wait);
        // While it waits the slot pays nothing more.
        EXPECT_FALSE(Claim_Free_Slot(c.slot, 30, cd, purse).has_value());
        EXPECT_EQ(rec().gold, c.gold_draw);
    }
    Clock clock;
    Countdowns cd = clock.view();
    EXPECT_FALSE(Claim_Free_Slot(14, 30, cd, purse).has_value());
    EXPECT_FALSE(Claim_Free_Slot(19, 30, cd, purse).has_value());
    EXPECT_EQ(random.draws(), 5);
}

TEST_F(ShopActions, TheDailyItemIsTakenFreeThenOnceThroughItsButton) {
    Purse purse;
    EXPECT_EQ(Daily_Item_State(rec()), 0);
    EXPECT_FALSE(Claim_Daily_Item(Daily_Way::Video, rec(), purse)) << "the button comes after the free claim";
    EXPECT_TRUE(Claim_Daily_Item(Daily_Way::Free, rec(), purse));
    EXPECT_FALSE(Claim_Daily_Item(Daily_Way::Free, rec(), purse));
    EXPECT_EQ(Daily_Item_State(rec()), 1);
    EXPECT_TRUE(Claim_Daily_Item(Daily_Way::Video, rec(), purse));
    EXPECT_EQ(Daily_Item_State(rec()), 2);
    EXPECT_FALSE(Claim_Daily_Item(Daily_Way::Video, rec(), purse));
    EXPECT_EQ(rec().gem, 100);
    EXPECT_EQ(rec().gold, 10000);
    EXPECT_EQ(rec().Material_Have[91], 2);
}

TEST_F(ShopActions, GoldPacksAndTokenTradesTakeTheExactPrice) {
    Purse purse;
    // An exact price succeeds and leaves 0; one short does nothing.
    struct Pack {
        int numb;
        int32_t gems, gold;
    } packs[] = {{0, 100, 20000}, {1, 1000, 220000}, {2, 5000, 1200000}, {3, 10000, 2600000}};
    for (const Pack& p : packs) {
        rec() = GameData{};
        rec().gem = p.gems - 1;
        EXPECT_FALSE(Purchase_Gold(p.numb, purse));
        rec().gem = p.gems;
        EXPECT_TRUE(Purchase_Gold(p.numb, purse)) << p.numb;
        EXPECT_EQ(rec().gem, 0);
        EXPECT_EQ(rec().gold, p.gold);
    }
    rec().gem = 100000;
    EXPECT_FALSE(Purchase_Gold(4, purse)) << "no such pack on the screen";

    struct Trade_Case {
        Token token;
        bool box;
        int index;
        int32_t cost, count;
    } trades[] = {
        {Token::Stone, false, 3, 100, 10},  {Token::Stone, false, 14, 5000, 1}, {Token::Stone, true, 1, 50, 1},
        {Token::P_Coin, true, 1, 10, 11},   {Token::P_Coin, true, 2, 1000, 1},  {Token::P_Coin, false, 21, 2500, 1},
        {Token::S_Coin, false, 12, 1, 1},   {Token::S_Coin, false, 15, 1000, 1}, {Token::S_Coin, true, 3, 25, 11},
        {Token::Lens, true, 4, 10, 11},     {Token::Lens, false, 13, 500, 1},
    };
    for (const Trade_Case& c : trades) {
        SCOPED_TRACE(c.index);
        rec() = GameData{};
        const size_t token = static_cast<size_t>(shop_rules::Token_Material(c.token));
        rec().Material_Have[token] = c.cost - 1;
        EXPECT_FALSE(Trade(c.token, c.box, c.index, purse));
        EXPECT_EQ(rec().Material_Have[static_cast<size_t>(c.index)], 0);
        rec().Material_Have[token] = c.cost;
        EXPECT_TRUE(Trade(c.token, c.box, c.index, purse));
        EXPECT_EQ(rec().Material_Have[token], 0);
        EXPECT_EQ(rec().Material_Have[static_cast<size_t>(c.index)], c.count);
    }
    rec().Material_Have[20] = 10000;
    EXPECT_FALSE(Trade(Token::Stone, false, 500, purse));
    EXPECT_FALSE(Trade(Token::Stone, false, 0, purse));
    EXPECT_EQ(rec().Material_Have[20], 10000);
}

// The stat reset gives back the hero level and the stat-point rows' levels, whatever was
// spent; the passive reset gives back the unspent points and the rows' levels.
TEST_F(ShopActions, ResetsGiveBackEveryPointAndCostTenGems) {
    Purse purse;
    GameData& d = rec();
    d.gem = 10;
    d.SP = 2;
    d.LV_Ability[1] = 9, d.LV_Ability[3] = 4;
    d.LV_Ability[15] = 1, d.LV_Ability[17] = 2;  // three levels on the stat-point rows
    EXPECT_EQ(Total_Sp(d, 20), 23);
    EXPECT_TRUE(Reset_Stat(d, 20, purse));
    EXPECT_EQ(d.SP, 23);
    EXPECT_EQ(d.gem, 0);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(d.LV_Ability[static_cast<size_t>(row)], 0);
    d.LV_Ability[5] = 1;  // only the fifth stat raised: still offered, but 10 gems are needed
    EXPECT_TRUE(Has_Stat_Levels(d));
    EXPECT_FALSE(Reset_Stat(d, 20, purse));
    EXPECT_EQ(d.LV_Ability[5], 1);
    d.gem = 10;
    EXPECT_TRUE(Reset_Stat(d, 20, purse));
    EXPECT_FALSE(Has_Stat_Levels(d));
    d.gem = 10;
    EXPECT_FALSE(Reset_Stat(d, 20, purse)) << "nothing to reset";
    EXPECT_EQ(d.gem, 10);

    d.Material_Have[63] = 4;
    d.LV_Ability[26] = 2, d.LV_Ability[27] = 0, d.LV_Ability[28] = 1, d.LV_Ability[29] = 3;
    EXPECT_TRUE(Reset_Pskill(d, purse));
    EXPECT_EQ(d.Material_Have[63], 10);
    for (int row = 26; row <= 29; ++row) EXPECT_EQ(d.LV_Ability[static_cast<size_t>(row)], 0);
    EXPECT_EQ(d.gem, 0);
}

TEST_F(ShopActions, LevelGoalsPayOnceFromTheirLevel) {
    Purse purse;
    const Goal_Levels goals = {5, 10, 20, 30, 50};
    GameData& d = rec();
    EXPECT_FALSE(Goal_Pending(d, 4, goals));
    EXPECT_FALSE(Claim_Goal(0, d, 4, goals, purse));
    EXPECT_TRUE(Goal_Pending(d, 20, goals));
    EXPECT_EQ(Goal(3, d, 20, goals), Goal_State::Locked);
    EXPECT_TRUE(Claim_Goal(2, d, 20, goals, purse));
    EXPECT_EQ(Goal(2, d, 20, goals), Goal_State::Claimed);
    EXPECT_FALSE(Claim_Goal(2, d, 20, goals, purse));
    EXPECT_EQ(d.gem, 700);
    EXPECT_EQ(d.Material_Have[91], 3);
    EXPECT_EQ(d.Material_Have[65], 1);
    EXPECT_TRUE(Claim_Goal(4, d, 60, goals, purse));
    EXPECT_EQ(d.gem, 1700);
    EXPECT_EQ(d.Material_Have[91], 13);
    EXPECT_FALSE(Claim_Goal(5, d, 60, goals, purse));

    rec() = GameData{};
    Grant_Coupon(2, purse);
    EXPECT_EQ(rec().gem, 400);
    EXPECT_EQ(rec().gold, 20000);
    EXPECT_EQ(rec().Material_Have[91], 4);
    Grant_Coupon(7, purse);
    EXPECT_EQ(rec().gem, 410);
    EXPECT_EQ(rec().gold, 30000);
    EXPECT_EQ(rec().Material_Have[91], 9);
    EXPECT_FALSE(Grant_Gems(-5, purse));
}

// Carry weight 74 (twelve levels on the weight row): 24 red, 2 immune, 14 green, 14 purple.
TEST_F(ShopActions, PotionsSellUpToTheCarryLimitAndTheRefillNeverLowers) {
    rec().LV_Ability[26] = 12;
    ASSERT_EQ(db.Get_Total_Weight(), 74);
    Purse purse;
    std::array<int32_t, 4> held = {23, 2, 0, 0};
    rec().gold = 550;
    EXPECT_FALSE(Buy_Potion(1, held, db, purse)) << "immune at its limit of 2";
    EXPECT_TRUE(Buy_Potion(0, held, db, purse));
    EXPECT_EQ(held[0], 24);
    EXPECT_EQ(rec().gold, 500);
    EXPECT_FALSE(Buy_Potion(0, held, db, purse)) << "red at its limit of 24";
    EXPECT_TRUE(Buy_Potion(2, held, db, purse));
    EXPECT_EQ(rec().gold, 0);
    EXPECT_FALSE(Buy_Potion(3, held, db, purse)) << "100 gold short";
    EXPECT_FALSE(Buy_Potion(4, held, db, purse));

    Clock clock;
    Countdowns cd = clock.view();
    held = {30, 0, 3, 20};
    EXPECT_TRUE(Refill_Potions(held, db, cd));
    EXPECT_EQ(held, (std::array<int32_t, 4>{30, 2, 14, 20}));
    EXPECT_EQ(clock.left[6], 600);
    held = {0, 0, 0, 0};
    EXPECT_FALSE(Refill_Potions(held, db, cd)) << "the refill waits its 600 s";
    EXPECT_EQ(held[0], 0);
}

// Mode 3 (two extra tickets a day, four free): 50 gems, then 100, then the day's lock;
// mode 5 allows one. A mode whose tickets are full sells none.
TEST_F(ShopActions, TicketsRiseInPriceAndLockForTheDay) {
    Purse purse;
    GameData& d = rec();
    d.gem = 149;
    d.Now_Use_Ticket_Daily[3] = 4;
    EXPECT_EQ(Ticket_Price(3, d, db), 50);
    EXPECT_TRUE(Buy_Ticket(3, d, db, purse));
    EXPECT_EQ(d.gem, 99);
    EXPECT_EQ(Ticket_Price(3, d, db), 100);
    EXPECT_FALSE(Buy_Ticket(3, d, db, purse)) << "one gem short";
    d.gem = 100;
    EXPECT_TRUE(Buy_Ticket(3, d, db, purse));
    EXPECT_EQ(d.gem, 0);
    EXPECT_EQ(d.Now_Buyed_Ticket_Daily[3], 2);
    EXPECT_EQ(Ticket(3, d, db), Ticket_State::Day_Limit);
    d.gem = 1000;
    EXPECT_FALSE(Buy_Ticket(3, d, db, purse));

    d.Now_Use_Ticket_Daily[5] = 3;
    EXPECT_TRUE(Buy_Ticket(5, d, db, purse));
    EXPECT_EQ(Ticket(5, d, db), Ticket_State::Day_Limit);
    EXPECT_EQ(Ticket(4, d, db), Ticket_State::Full) << "no ticket of mode 4 used today";
    EXPECT_FALSE(Buy_Ticket(4, d, db, purse));
    EXPECT_FALSE(Buy_Ticket(6, d, db, purse));
    EXPECT_EQ(d.gem, 950);
}

TEST_F(ShopActions, AMagicOfferSellsOnceADayFromItsLevel) {
    t.refMagicshop.add(1, {.ITEM_BUY_TYPE = 2, .ITEM_PRICE = 500, .ITEM_TYPE = 9, .ITEM_INDEX = 71, .ITEM_GET_NUMB = 3, .ITEM_LOCK_LV = 1});
    t.refMagicshop.add(2, {.ITEM_BUY_TYPE = 81, .ITEM_PRICE = 10, .ITEM_TYPE = 9, .ITEM_INDEX = 91, .ITEM_GET_NUMB = 1, .ITEM_LOCK_LV = 30});
    t.refMagicshop.add(3, {.ITEM_BUY_TYPE = 7, .ITEM_PRICE = 10, .ITEM_TYPE = 9, .ITEM_INDEX = 91, .ITEM_GET_NUMB = 1});
    t.refMagicshop.add(4, {.ITEM_BUY_TYPE = 1, .ITEM_PRICE = 10, .ITEM_TYPE = 3, .ITEM_INDEX = 1, .ITEM_GET_NUMB = 1});
    Purse purse;
    GameData& d = rec();
    d.gem = 500;
    EXPECT_TRUE(Buy_Offer(1, d, 29, t, purse));
    EXPECT_EQ(d.gem, 0);
    EXPECT_EQ(d.Material_Have[71], 3);
    EXPECT_EQ(Offer(1, d, 29, t), Offer_State::Sold);
    d.gem = 500;
    EXPECT_FALSE(Buy_Offer(1, d, 29, t, purse)) << "sold until the new day";

    d.Material_Have[81] = 10;
    EXPECT_EQ(Offer(2, d, 29, t), Offer_State::Locked);
    EXPECT_FALSE(Buy_Offer(2, d, 29, t, purse));
    EXPECT_EQ(d.Material_Have[81], 10);
    EXPECT_TRUE(Buy_Offer(2, d, 30, t, purse));
    EXPECT_EQ(d.Material_Have[81], 0);
    EXPECT_EQ(d.Material_Have[91], 1);

    // A price in a currency the shop does not take, and a reward it cannot give, are not for
    // sale: nothing is paid and nothing marked.
    EXPECT_EQ(Offer(3, d, 99, t), Offer_State::Not_Sold_Here);
    EXPECT_EQ(Offer(4, d, 99, t), Offer_State::Not_Sold_Here);
    d.gold = 100;
    EXPECT_FALSE(Buy_Offer(4, d, 99, t, purse));
    EXPECT_EQ(d.gold, 100);
    EXPECT_FALSE(d.Magic_Shop_Bool[4]);
    EXPECT_EQ(Offer(9, d, 99, t), Offer_State::Not_Sold_Here);
}

// Tiers at 5, 10, 15 and 30 views; claiming the last takes 30 off and opens a new cycle.
TEST_F(ShopActions, VideoTiersOpenByTheCountAndTheLastStartsANewCycle) {
    Purse purse;
    GameData& d = rec();
    for (int v = 0; v < 12; ++v) Count_View(d, purse);
    EXPECT_EQ(d.gem, 120);
    const Tier_State at12[] = {Tier_State::Claimable, Tier_State::Claimable, Tier_State::Locked, Tier_State::Locked};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Video_Tier(k, d), at12[k]) << k;
    EXPECT_FALSE(Claim_Video_Tier(2, d, purse));
    EXPECT_TRUE(Claim_Video_Tier(0, d, purse));
    EXPECT_FALSE(Claim_Video_Tier(0, d, purse)) << "claimed once a cycle";
    EXPECT_EQ(d.Material_Have[91], 2);

    d.Daily_Video_View = 33;
    EXPECT_TRUE(Claim_Video_Tier(3, d, purse));
    EXPECT_EQ(d.Daily_Video_View, 3);
    EXPECT_EQ(d.Material_Have[91], 3);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Video_Tier(k, d), Tier_State::Locked) << k;
}

}  // namespace
