// The monster's rules without a scene: the hit rule, the floor of condition damage, the drop
// rolls with chosen numbers and the boss bar's condition row. Every expected value is worked
// by hand from the rules.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <vector>

#include "battle/monsters/monster_rules.h"
#include "data/rules/DataBaseScript.h"

namespace {

using monster_rules::Defence;
using monster_rules::Drop;
using monster_rules::HitOutcome;

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(MonsterHitRule, BlockIsRolledBeforeMissAndTheBlowLandsForDamageLessDefenceAtLeastOne) {
    struct Case {
        const char* what;
        DamagePacket packet;
        Defence monster;
        float miss_roll, block_roll;
        HitOutcome outcome;
        int damage;
    } cases[] = {
        // Both would succeed: the block wins.
        {"block before miss", {100, 0, 0}, {0, 20, 30, 1, 0}, 10, 15, HitOutcome::Blocked, 0},
        {"not blocked, missed", {100, 0, 0}, {0, 20, 30, 1, 0}, 10, 25, HitOutcome::Missed, 0},
        {"neither", {100, 0, 0}, {0, 20, 30, 1, 0}, 35, 25, HitOutcome::Landed, 100},
        // b <= block - h and m <= miss + offset - h succeed on the boundary itself.
        {"block on its boundary", {100, 0, 5}, {0, 20, 0, 1, 0}, 100, 15, HitOutcome::Blocked, 0},
        {"just past the block", {100, 0, 5}, {0, 20, 0, 1, 0}, 100, 15.01f, HitOutcome::Landed, 100},
        {"miss on its boundary", {100, 0, 5}, {0, 0, 30, 1, 0}, 25, 100, HitOutcome::Missed, 0},
        // 100 - trunc(0.5 x 30) = 85; 100 - 40 = 60; 10 - 50 is below 1, so 1.
        {"defence down", {100, 0, 0}, {30, 0, 0, 0.5f, 0}, 100, 100, HitOutcome::Landed, 85},
        {"plain defence", {100, 0, 0}, {40, 0, 0, 1, 0}, 100, 100, HitOutcome::Landed, 60},
        {"at least one", {10, 1, 0}, {50, 0, 0, 1, 0}, 100, 100, HitOutcome::Landed, 1},
        // trunc(0.5 x 25) = 12.
        {"defence down truncates", {100, 0, 0}, {25, 0, 0, 0.5f, 0}, 100, 100, HitOutcome::Landed, 88},
        // Block 20 against hit 25: the chance is -5, below any roll.
        {"hit value above block", {100, 0, 25}, {0, 20, 0, 1, 0}, 100, 0, HitOutcome::Landed, 100},
        // Evasion 10 with miss down (-20): -10, below any roll.
        {"miss down", {100, 0, 0}, {0, 0, 10, 1, -20}, 0, 100, HitOutcome::Landed, 100},
        // The roster keeps chances within 0..100: a hit value of 1000 lands on the lowest rolls.
        {"hit value 1000", {100, 0, 1000}, {0, 100, 100, 1, 0}, 0, 0, HitOutcome::Landed, 100},
        {"hit value 0 keeps the chances", {100, 0, 0}, {0, 100, 0, 1, 0}, 100, 100, HitOutcome::Blocked, 0},
        // Far ends of the int range: no overflow, the floor of 1 still holds.
        {"lowest damage", {kMin, 0, 0}, {1, 0, 0, 1, 0}, 100, 100, HitOutcome::Landed, 1},
        {"highest defence", {100, 0, 0}, {kMax, 0, 0, 0.5f, 0}, 100, 100, HitOutcome::Landed, 1},
        {"highest damage", {kMax, 0, 0}, {0, 0, 0, 1, 0}, 100, 100, HitOutcome::Landed, kMax},
        {"lowest hit value", {5, 0, kMin}, {0, 0, kMax, 1, 0}, 100, 100, HitOutcome::Blocked, 0},
    };
    for (const Case& c : cases) {
        const auto r = monster_rules::Judge_Hit(c.packet, c.monster, {c.miss_roll, c.block_roll});
        EXPECT_EQ(r.outcome, c.outcome) << c.what;
        EXPECT_EQ(r.damage, c.damage) << c.what;
    }
}

TEST(MonsterHitRule, ConditionDamageIsAtLeastOneAndExactlyOneAgainstDefenceAbove10000) {
    struct Case {
        int rule, defence;
        bool one_at_high_defence;
        int expected;
    } cases[] = {
        {0, 0, false, 1},   {-7, 0, true, 1},        {12, 0, true, 12},
        {12, 10000, true, 12}, {12, 10001, true, 1}, {12, 10001, false, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monster_rules::Condition_Damage(c.rule, c.defence, c.one_at_high_defence), c.expected)
            << c.rule << " at defence " << c.defence;
}

// Draws handed out in order; the test fails on a draw too many and checks none are left.
struct Script {
    std::deque<float> rolls;
    std::deque<int> picks;
    std::vector<std::string> asked;
    monster_rules::DropDraws draws(float bonus_factor) {
        const DataBaseScript* rules = &rules_;
        monster_rules::DropDraws d;
        d.roll = [this] {
            EXPECT_FALSE(rolls.empty()) << "a roll too many";
            if (rolls.empty()) return 100.0f;
            const float r = rolls.front();
            rolls.pop_front();
            return r;
        };
        auto pick = [this](const char* what) {
            return [this, what] {
                asked.push_back(what);
                EXPECT_FALSE(picks.empty()) << "a pick too many";
                if (picks.empty()) return 0;
                const int p = picks.front();
                picks.pop_front();
                return p;
            };
        };
        d.normal_material = pick("material");
        d.normal_potion = pick("potion");
        d.rare_material = pick("rare");
        d.bonus = [bonus_factor](float p) { return p * bonus_factor; };
        d.base = [rules](int kind, int etc) { return rules->Get_Normal_Drop_Persent_Item(kind, etc); };
        return d;
    }
    DataBaseScript rules_;
};

TEST(MonsterDrops, EachRollSucceedsAtOrBelowItsChanceInTheirOrder) {
    struct Case {
        const char* what;
        monster_rules::DropNumbers monster;
        float bonus;
        std::deque<float> rolls;
        std::deque<int> picks;
        std::vector<Drop> expected;
    };
    monster_rules::DropNumbers normal;
    normal.monster_index = 0;
    monster_rules::DropNumbers souled = normal;
    souled.monster_index = 7;
    monster_rules::DropNumbers boss;
    boss.boss = true;
    boss.monster_index = 12;
    boss.soul_percent = 5;
    monster_rules::DropNumbers copy = boss;
    copy.copy = true;
    monster_rules::DropNumbers own_and_event = normal;
    own_and_event.static_drop = true;
    own_and_event.static_material = 9;
    own_and_event.static_percent = 2;
    own_and_event.event_on = true;
    own_and_event.event_material = 77;
    const std::vector<Case> cases = {
        // Material at 10 (10 <= 10), potion at 5 missed by 5.01; index 0 rolls no soul.
        {"a material", normal, 1, {10, 5.01f}, {26}, {{Drop::Material, 26}}},
        {"a potion and the soul", souled, 1, {10.01f, 5, 1}, {3}, {{Drop::Potion, 3}, {Drop::Soul, 7}}},
        // A boss: material at 20, potion at 5, materials 1..5 at 20 each, five of 51 at 7,
        // one of 56..60 at 0.01, its soul at 5.
        {"a boss",
         boss,
         1,
         {20, 100, 20, 20.5f, 0, 19.99f, 100, 7, 7.01f, 0, 50, 6.9f, 0.01f, 5},
         {5, 58},
         {{Drop::Material, 5},
          {Drop::Material, 1},
          {Drop::Material, 3},
          {Drop::Material, 4},
          {Drop::Material, 51},
          {Drop::Material, 51},
          {Drop::Material, 51},
          {Drop::Material, 58},
          {Drop::Soul, 12}}},
        {"a copy pays nothing and draws nothing", copy, 1, {}, {}, {}},
        // With every bonus doubling: the material needs 20 (50 fails), the potion stays at 5
        // (6 fails), the own material is B(2) = 4 (4 drops), the event stays at 1 (1.5 fails).
        {"bonus on some rolls only", own_and_event, 2, {50, 6, 4, 1.5f}, {}, {{Drop::Material, 9}}},
    };
    for (const Case& c : cases) {
        Script s;
        s.rolls = c.rolls;
        s.picks = c.picks;
        const std::vector<Drop> drops = monster_rules::Roll_Drops(c.monster, s.draws(c.bonus));
        EXPECT_EQ(drops, c.expected) << c.what;
        EXPECT_TRUE(s.rolls.empty()) << c.what << ": rolls left";
        EXPECT_TRUE(s.picks.empty()) << c.what << ": picks left";
    }
}

TEST(MonsterBossBar, RunningConditionsArePackedLeftToRightWithThePartAlreadyRun) {
    bool running[10] = {};
    float left[10] = {};
    float full[10] = {2, 5, 5, 5, 5, 6, 5, 8, 8, 8};
    running[1] = true;
    left[1] = 2.5f;  // half of 5 s run
    running[8] = true;
    left[8] = 8;  // just begun
    running[9] = true;
    left[9] = 2;
    full[9] = 0;  // no duration known: shown full
    const auto icons = monster_rules::Boss_Condition_Icons({running, left, full});
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_EQ(icons[0].condition, 1);
    EXPECT_FLOAT_EQ(icons[0].x, 0);
    EXPECT_FLOAT_EQ(icons[0].fill, 0.5f);
    EXPECT_EQ(icons[1].condition, 8);
    EXPECT_FLOAT_EQ(icons[1].x, 45);
    EXPECT_FLOAT_EQ(icons[1].fill, 0);
    EXPECT_FLOAT_EQ(icons[2].x, 90);
    EXPECT_FLOAT_EQ(icons[2].fill, 1);
}

}  // namespace
