// The hero's level rows: what each row costs in which currency and what it gives, the
// purchases at an exact price and one short, the stat-point rows, and the rows and caps an
// operation refuses.
#include <gtest/gtest.h>

#include "character/abilities/Ability_Upgrades.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "support/rules_world.h"

namespace {

using ability_upgrade::Op;
using AbilityRows = test_support::RulesOnTablesInCode;

// Each row of the six tabs at a level: its operation, the currency of its next level, the
// price (worked from the price rules by hand) and the row's value at that level.
TEST_F(AbilityRows, EveryRowCostsItsCurrencyAndGivesItsValue) {
    struct Case {
        Op op;
        int row, level;
        int currency;
        double price;
        float value;
    } cases[] = {
        {Op::Stat, 1, 7, BuyType::Stat_Point, 1, 0},   {Op::Stat, 4, 999, BuyType::Stat_Point, 1, 0},
        {Op::Stat, 5, 3, BuyType::Stat_Point, 1, 0},   {Op::Gold, 10, 12, BuyType::Gold, 2880, 0.12f},
        {Op::Gold, 11, 25, BuyType::Gold, 21250, 25},  {Op::Gold, 12, 3, BuyType::Gold, 100, 15},
        {Op::Gold, 13, 45, BuyType::Gold, 273375, 4.5f}, {Op::Gold, 14, 60, BuyType::Gold, 2160000, 60},
        {Op::Get_Sp, 15, 2, BuyType::Gold, 30000, 2},  {Op::Get_Sp, 16, 3, BuyType::Gem, 2750, 3},
        {Op::Get_Sp, 17, 4, BuyType::Ruby, 450, 4},    {Op::Get_Sp, 18, 1, BuyType::Black_Gem, 75, 1},
        {Op::Ruby, 21, 6, BuyType::Ruby, 73, 6},       {Op::Ruby, 22, 10, BuyType::Ruby, 201, 1},
        {Op::Ruby, 23, 0, BuyType::Ruby, 1, 0},        {Op::Ruby, 24, 5, BuyType::Ruby, 51, 1},
        {Op::M63, 26, 9, BuyType::Material, 1, 18},    {Op::M63, 27, 2, BuyType::Material, 1, 20},
        {Op::M63, 28, 3, BuyType::Material, 1, 3},     {Op::M63, 29, 10, BuyType::Material, 1, 200},
        {Op::BCoin, 31, 7, BuyType::BCoin, 99, 7},     {Op::BCoin, 32, 5, BuyType::BCoin, 51, 1},
        {Op::BCoin, 33, 2, BuyType::BCoin, 9, 0.4f},   {Op::BCoin, 34, 20, BuyType::BCoin, 801, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        rec().LV_Ability[static_cast<size_t>(c.row)] = c.level;
        const ability_upgrade::Price p = ability_upgrade::Price_Of(c.op, c.row, rec(), db);
        EXPECT_EQ(p.buy_type, c.currency);
        EXPECT_EQ(p.index, c.currency == BuyType::Material ? material::Passive_Point : 0);
        EXPECT_EQ(p.amount, c.price);
        EXPECT_FLOAT_EQ(db.Get_Data_Ability(c.row, c.level), c.value);
        EXPECT_TRUE(ability_upgrade::Serves(c.op, c.row));
    }
}

// An exact price buys one level and leaves 0; one short changes nothing.
TEST_F(AbilityRows, AnExactPriceBuysAndOneShortChangesNothing) {
    struct Case {
        Op op;
        int row, level;
        int32_t GameData::*balance;
        int32_t price;
    } cases[] = {
        {Op::Ruby, 22, 3, &GameData::ruby, 19},      {Op::BCoin, 34, 0, &GameData::bcoin, 1},
        {Op::Stat, 2, 0, &GameData::SP, 1},          {Op::Get_Sp, 16, 0, &GameData::gem, 500},
        {Op::Get_Sp, 18, 2, &GameData::black_gem, 150},
    };
    Purse purse;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        GameData& d = rec();
        d.LV_Ability[static_cast<size_t>(c.row)] = c.level;
        d.*c.balance = c.price - 1;
        EXPECT_FALSE(ability_upgrade::Buy(c.op, c.row, d, db, purse));
        EXPECT_EQ(d.*c.balance, c.price - 1);
        EXPECT_EQ(d.LV_Ability[static_cast<size_t>(c.row)], c.level);
        d.*c.balance = c.price;
        EXPECT_TRUE(ability_upgrade::Buy(c.op, c.row, d, db, purse));
        EXPECT_EQ(d.*c.balance, 0);
        EXPECT_EQ(d.LV_Ability[static_cast<size_t>(c.row)], c.level + 1);
    }
    // Gold keeps its fraction: 100 gold buys row 12 at level 3 and leaves 0.5.
    GameData& d = rec();
    d.LV_Ability[12] = 3;
    d.gold = 99.5;
    EXPECT_FALSE(ability_upgrade::Buy(Op::Gold, 12, d, db, purse));
    d.gold = 100.5;
    EXPECT_TRUE(ability_upgrade::Buy(Op::Gold, 12, d, db, purse));
    EXPECT_EQ(d.gold, 0.5);
    // Passive points are material 63.
    d.Material_Have[material::Passive_Point] = 1;
    EXPECT_TRUE(ability_upgrade::Buy(Op::M63, 27, d, db, purse));
    EXPECT_EQ(d.Material_Have[material::Passive_Point], 0);
    EXPECT_FALSE(ability_upgrade::Buy(Op::M63, 27, d, db, purse));
}

// A stat-point row adds a level and a stat point, and its price rises with the level
// (row 15: 5000 x level^2 + 10000 gold).
TEST_F(AbilityRows, AStatPointRowAddsALevelAndAStatPoint) {
    GameData& d = rec();
    Purse purse;
    d.gold = 10000 + 15000;
    d.SP = 0;
    ASSERT_TRUE(ability_upgrade::Buy(Op::Get_Sp, 15, d, db, purse));
    EXPECT_EQ(d.LV_Ability[15], 1);
    EXPECT_EQ(d.SP, 1);
    EXPECT_EQ(ability_upgrade::Price_Of(Op::Get_Sp, 15, d, db).amount, 15000);
    ASSERT_TRUE(ability_upgrade::Buy(Op::Get_Sp, 15, d, db, purse));
    EXPECT_EQ(d.SP, 2);
    EXPECT_EQ(d.gold, 0);
    // The stat point buys a stat.
    ASSERT_TRUE(ability_upgrade::Buy(Op::Stat, 1, d, db, purse));
    EXPECT_EQ(d.LV_Ability[1], 1);
    EXPECT_EQ(d.SP, 1);
}

// An operation serves its own rows only, below their caps, and never a row outside the
// record: nothing is paid for any of these.
TEST_F(AbilityRows, RowsOfOtherOperationsAndRowsAtTheirCapChangeNothing) {
    GameData& d = rec();
    Purse purse;
    d.gold = 1e9;
    d.gem = d.ruby = d.bcoin = d.black_gem = d.SP = 1000000;
    d.LV_Ability[4] = 1000;  // VIT at its cap
    d.LV_Ability[1] = 50;    // STR at its cap; DEX and INT stop at 30
    d.LV_Ability[2] = 30;
    struct Case {
        Op op;
        int row;
    } refused[] = {
        {Op::Stat, 4}, {Op::Stat, 1}, {Op::Stat, 2},   {Op::Get_Sp, 11}, {Op::Get_Sp, 14}, {Op::Get_Sp, 19},
        {Op::Gold, 21}, {Op::Ruby, 11}, {Op::M63, 30}, {Op::BCoin, 35}, {Op::Blackgem, 11}, {Op::Gold, -1},
        {Op::Blackgem, 99}, {Op::Blackgem, 100}, {Op::Stat, 0},
    };
    const GameData before = d;
    for (const Case& c : refused) {
        SCOPED_TRACE(c.row);
        EXPECT_FALSE(ability_upgrade::Buy(c.op, c.row, d, db, purse));
    }
    EXPECT_EQ(d.gold, before.gold);
    EXPECT_EQ(d.SP, before.SP);
    EXPECT_EQ(d.LV_Ability, before.LV_Ability);
    EXPECT_EQ(d.gem, before.gem);
    // The black-gem operation serves the rows nothing else does.
    d.LV_Ability[36] = 2;
    EXPECT_TRUE(ability_upgrade::Buy(Op::Blackgem, 36, d, db, purse));
    EXPECT_EQ(d.black_gem, 1000000 - 9);
    EXPECT_EQ(d.LV_Ability[36], 3);
}

}  // namespace
