// The shipped monster roster against the shipped tables and pictures, every template built,
// and the roster files that do not read or fall short of the tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/monsters/Enemy_Control.h"
#include "battle/monsters/monster_roster.h"
#include "data/services/startup_failure.h"
#include "monster_world.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/nav_agent.h"
#include "platform/settings/settings.h"
#include "support/fake_services.h"

namespace {

using battle_test::MonsterWorld;

// The picture may ship as .svg or as .png, and either one is enough. Only the file's existence is
// checked, so a picture that cannot be decoded still passes here.
bool Picture_Ships(const std::string& name) {
    const std::string base = std::string(EH_SOURCE_ASSET_DIR) + "/sprites/" + name;
    return std::filesystem::exists(base + ".svg") || std::filesystem::exists(base + ".png");
}

// Read takes no error argument: what it finds wrong is kept in the Settings object, so ok() means
// something only after Read has run. The message is streamed so that a failure shows the key at
// fault.
TEST(MonsterRoster, TheShippedRosterReadsAndCoversEveryKindTheTablesName) {
    const eh::Settings file = eh::Settings::file(Monster_Roster::kFile, true);
    const Monster_Roster roster = Monster_Roster::Read(file);
    ASSERT_TRUE(file.ok()) << file.first_error()->message();
    EXPECT_TRUE(roster.Missing(test_support::shipped_tables()).empty());
    // The hunting ground's hundred kinds, the training set and a boss for each hunting kind.
    for (int kind = 1; kind <= 100; ++kind) {
        EXPECT_NE(roster.Monster(kind), nullptr) << kind;
        EXPECT_NE(roster.Boss(kind), nullptr) << kind;
    }
    // The training kinds lie outside the 1 to 100 loop, so they are listed one by one. Only 141 is
    // required to have a boss here, and that check is an ASSERT because the next line dereferences
    // the result.
    for (int kind : {141, 142, 143}) EXPECT_NE(roster.Monster(kind), nullptr) << kind;
    ASSERT_NE(roster.Boss(141), nullptr);
    EXPECT_TRUE(roster.Boss(141)->chest);
}

TEST(MonsterRoster, KindsDifferVisiblyAndEveryPictureShips) {
    const Monster_Roster roster = Monster_Roster::Read_Shipped();
    std::set<std::string> sprites;
    // The three colour channels are folded into one number weighted 1, 2 and 4, so pure red gives
    // 1, green 2 and blue 4. Mixtures can meet: (0, 1, 0) and (1, 0.5, 0) both give 2. Two such
    // kinds must then differ in shape or size to count as different looks.
    std::set<std::tuple<int, float, float, float>> looks;  // shape, colour, width
    for (const auto& [kind, m] : roster.monsters) {
        EXPECT_EQ(m.look.sprite, "z" + std::to_string(kind));
        EXPECT_TRUE(Picture_Ships(m.look.sprite)) << m.look.sprite;
        sprites.insert(m.look.sprite);
        looks.insert({static_cast<int>(m.look.shape), m.look.color.r + m.look.color.g * 2 + m.look.color.b * 4,
                      m.look.size.x, m.look.size.y});
        // A kind without a boss is passed over here, since which bosses must exist is the coverage
        // test's matter.
        const MonsterTemplate* boss = roster.Boss(kind);
        if (!boss) continue;
        // A boss is its kind drawn larger.
        EXPECT_EQ(boss->look.sprite, m.look.sprite) << kind;
        // The bound is strict and looks at the width only: a monster 2 wide needs a boss wider
        // than 3.
        EXPECT_GT(boss->look.size.x, m.look.size.x * 1.5f) << kind;
    }
    // A set drops duplicates, so equal sizes prove that no sprite was entered twice.
    EXPECT_EQ(sprites.size(), roster.monsters.size());
    EXPECT_EQ(looks.size(), roster.monsters.size());  // no two kinds alike in shape, colour and size
    for (const auto& [name, a] : roster.attacks) EXPECT_TRUE(Picture_Ships(a.look.sprite)) << name;
}

// The expected values come from the roster and the actual ones from the built object, so a
// template that lost or mixed up its entry's numbers shows up here. A failed ASSERT ends the whole
// test, leaving the later templates unbuilt.
TEST_F(MonsterWorld, EveryMonsterAndBossTemplateBuildsWithItsParts) {
    const Monster_Roster roster = Monster_Roster::Read_Shipped();
    for (const bool boss : {false, true})
        for (const auto& [kind, m] : boss ? roster.bosses : roster.monsters) {
            const std::string name = boss ? Monster_Roster::Boss_Template(kind) : Monster_Roster::Monster_Template(kind);
            eh::GameObject* o = engine().instantiate(name, {0, 0, 0});
            ASSERT_NE(o, nullptr) << name;
            EXPECT_EQ(o->tag(), "Enemy") << name;
            const Enemy_Control* c = o->get_component<Enemy_Control>();
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->INDEX_MONSTER, kind);
            EXPECT_EQ(c->BOSS, boss);
            EXPECT_EQ(c->Default_HP, m.hp);
            // The pointer is tested before is_kinematic(), so a missing body fails the check
            // instead of crashing the test.
            EXPECT_TRUE(c->ThisRigid && c->ThisRigid->is_kinematic()) << name;
            EXPECT_TRUE(c->col && c->navMeshAgent && c->OB_HPBAR && c->bim_pos) << name;
            EXPECT_FALSE(c->bim.empty()) << name;
            // Shots and summoned monsters are held as template names, so a misspelt one would
            // build unnoticed; each name is therefore looked up in the engine.
            EXPECT_TRUE(engine().has_template(c->bim)) << name;
            for (const std::string& k : c->MAKE_MONSTER) EXPECT_TRUE(engine().has_template(k)) << name;
            EXPECT_EQ(c->POS_MAKE_MONSTER.size(), m.summon_points.size()) << name;
            // No frame runs inside this loop, so the object is removed at once rather than left
            // standing at the origin where the next one is built.
            engine().destroy_immediate(o);
        }
    // The spawner's lists name each kind's template at the kind's place.
    ASSERT_GT(items_->OB_ENEMY.size(), 143u);
    EXPECT_EQ(items_->OB_ENEMY[57].name, "enemy_57");
    EXPECT_EQ(items_->OB_ENEMY[142].name, "enemy_142");
    // A number that is no kind keeps an empty place. Closing the gap would shift the later kinds,
    // and 142 would no longer be found at index 142.
    EXPECT_TRUE(items_->OB_ENEMY[120].empty());
    EXPECT_EQ(items_->OB_ENEMY_BOSS[141].name, "boss_141");
}

TEST(MonsterRoster, AnEntryThatDoesNotReadIsASettingErrorNamingItsKey) {
    const nlohmann::json look = {{"sprite", "z1"}};
    struct Case {
        const char* what;
        nlohmann::json roster;
        const char* message;
    };
    // Wraps one monster as kind 1 in an otherwise valid roster. "bite" is its only attack and 1
    // its only kind, which is why "claw" and monster 9 count as lacking.
    auto with = [&](nlohmann::json monster) {
        return nlohmann::json{{"attacks", {{"bite", nlohmann::json::object()}}},
                              {"monsters", {{"1", monster}}},
                              {"bosses", nlohmann::json::object()}};
    };
    // Each case carries a single mistake, because only the first error is compared, and word for
    // word. Limits are tried from outside: condition 10 is one past the highest allowed, 9.
    const std::vector<Case> cases = {
        {"a mistyped number", with({{"hp", "lots"}, {"look", look}}),
         "battle/monsters.json: monsters.1.hp must be a whole number from 1 to 1000000000, not \"lots\""},
        {"a chance past 100", with({{"block", 120}, {"look", look}}),
         "battle/monsters.json: monsters.1.block must be a number from 0 to 100, not 120"},
        {"an unknown key", with({{"hp", 10}, {"hpp", 10}, {"look", look}}),
         "battle/monsters.json: monsters.1.hpp is no key of a monster"},
        {"no look", with({{"hp", 10}}), "battle/monsters.json: monsters.1.look is missing"},
        {"an attack the roster lacks", with({{"attack", "claw"}, {"look", look}}),
         "battle/monsters.json: monsters.1.attack names the attack \"claw\", which the roster lacks"},
        {"a summoned kind the roster lacks",
         with({{"summons",
                {{"every", 5}, {"kinds", nlohmann::json::array({9})}, {"points", nlohmann::json::array({{1, 1}})}}},
               {"look", look}}),
         "battle/monsters.json: monsters.1.summons.kinds names monster 9, which the roster lacks"},
        {"a condition out of range", with({{"immune", nlohmann::json::array({10})}, {"look", look}}),
         "battle/monsters.json: monsters.1.immune must be a list of whole numbers from 0 to 9"},
        {"a kind that is no number", nlohmann::json{{"monsters", {{"one", {{"look", look}}}}}, {"bosses", nlohmann::json::object()}},
         "battle/monsters.json: monsters.one is no monster kind (a whole number from 1 to 9999)"},
        {"no bosses", nlohmann::json{{"monsters", nlohmann::json::object()}}, "battle/monsters.json: bosses is missing"},
    };
    for (const Case& c : cases) {
        // The roster is given in memory under the real file's name, which is where the
        // "battle/monsters.json" prefix of the messages comes from.
        const eh::Settings file(c.roster, Monster_Roster::kFile);
        Monster_Roster::Read(file);
        ASSERT_FALSE(file.ok()) << c.what;
        EXPECT_EQ(file.first_error()->message(), c.message) << c.what;
    }
}

TEST(MonsterRoster, ARosterShortOfTheTablesStopsStartUpNamingWhatIsMissing) {
    // A changeable copy of the shipped roster loses three entries. They are erased in another
    // order than they are expected back, so the result must follow the tables' order.
    Monster_Roster roster = Monster_Roster::Read_Shipped();
    roster.monsters.erase(57);
    roster.bosses.erase(3);
    roster.monsters.erase(142);
    const std::vector<std::string> missing = roster.Missing(test_support::shipped_tables());
    // The chapters' stages go lightest family first: bat 3 on stage 1, golem 7 on stage 10. So
    // boss 3 is named first at chapter 1 stage 1, kind 57 (the sixth tier's golem) at chapter 6
    // stage 10; 142 only by the boss-score mode.
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_EQ(missing[0], "boss 3, named by the hunting ground's chapter 1 stage 1");
    EXPECT_EQ(missing[1], "monster 57, named by the hunting ground's chapter 6 stage 10");
    EXPECT_EQ(missing[2], "monster 142, named by the boss-score mode");

    test_support::FakeStartupFailure failure;
    // Install hands back the previous handler, which must be put back before the local fake goes
    // out of scope. The checks in between are EXPECTs, as a failed ASSERT would return early and
    // leave the fake installed.
    StartupFailure* old = StartupFailure::Install(&failure);
    EXPECT_FALSE(roster.Check_At_Start_Up(test_support::shipped_tables()));
    EXPECT_TRUE(Monster_Roster::Read_Shipped().Check_At_Start_Up(test_support::shipped_tables()));
    StartupFailure::Install(old);
    // Both rosters were checked under the same fake, yet it holds one report: the short roster
    // reports only the first of its three gaps, and the shipped one adds nothing.
    EXPECT_EQ(failure.reported,
              std::vector<std::string>{"the monster roster lacks boss 3, named by the hunting ground's chapter 1 stage 1"});
}

}  // namespace
