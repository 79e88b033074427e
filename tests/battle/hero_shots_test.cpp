// The hero's hit objects in the assembled battle scene, made from templates read by the
// shipped reader: a spread's split, a shot's pass count with and without a ground graze, an
// exploding shot, a fixed-damage shot, a wall, bombs with and without a fuse, a sword circle;
// and the shipped templates themselves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/shots/Bim_New.h"
#include "battle/shots/Bim_Shotgun.h"
#include "battle/shots/Elemental_Sword.h"
#include "battle/shots/shot_templates.h"
#include "battle_scene.h"
#include "hit_log.h"
#include "platform/render/sprite_library.h"
#include "platform/render/visual.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"

namespace {

using battle_test::BattleScene;
using battle_test::Hit_Log;
using battle_test::Probes;

// Shots of the tests' own, in the shipped file's form. A launch of 600 flies 10 units a second.
const char* kTemplates = R"({
  "t_spread_5": {"kind": "spread", "children": [{}, {}, {}, {}, {}]},
  "t_spread_1": {"kind": "spread", "children": [{}]},
  "t_shot": {"kind": "shot", "radius": 0.3, "speed": 600, "hit": "probe_burst"},
  "t_boom": {"kind": "shot", "radius": 0.3, "speed": 600, "explosion": true, "hit": "probe_burst"},
  "t_fixed": {"kind": "shot", "fixed_damage": 10},
  "t_bomb": {"kind": "bomb", "radius": 0.4, "hit": "probe_burst"},
  "t_throw": {"kind": "throw", "radius": 0.4, "speed": 300, "hit": "probe_burst"},
  "t_throw_hit": {"kind": "throw", "radius": 0.4, "speed": 300, "explode_on_enemy": true, "hit": "probe_burst"}
})";

// Each test gets its own battle scene with the test templates registered. Tests send a shot its
// messages, run frames, and read what the monsters and the probes left by bursts have heard.
class HeroShots : public ::testing::Test {
protected:
    void SetUp() override {
        eh::Prefs::SetInt("auto_on", 1);  // the hero stands by
        // The probe comes before the templates because they name it as their hit effect, and a
        // template naming an unknown effect is refused.
        battle_test::Register_Probe(*w.engine, "probe_burst");
        ASSERT_TRUE(shot_templates::Register(*w.engine, eh::Settings(nlohmann::json::parse(kTemplates), "test.json")));
        w.frames(1);
    }
    // A copy of `name` at `at` facing along +x, armed as the hero arms its shots.
    eh::GameObject& shoot(const std::string& name, eh::Vec3 at, DamagePacket packet, int pass = 0) {
        eh::GameObject* o = w.engine->instantiate(name, at, eh::Quat::look_rotation({1, 0, 0}));
        EXPECT_NE(o, nullptr);
        // The messages carry the damage packet, the knockback flag and the number of monsters the
        // shot may pass. A pass of 0 ends a plain shot at its first monster.
        battle::Send(*o, battle_msg::Set_Damage, packet);
        battle::Send(*o, battle_msg::Get_KnockBack_Normal);
        battle::Send(*o, battle_msg::Set_Pass, int32_t{pass});
        return *o;
    }
    Hit_Log& monster(eh::Vec3 at, const std::string& name = "Monster") {
        return battle_test::Make_Monster(*w.engine, at, name);
    }
    // Engine time in seconds, to compare with a probe's made_at.
    double now() const { return w.engine->clock().time; }

    BattleScene w;
};

TEST_F(HeroShots, ASpreadSplitsOneAndAHalfTimesItsDamageOverItsChildren) {
    struct Case {
        const char* spread;
        const char* child;
    } cases[] = {{"t_spread_5", "300/1/80"}, {"t_spread_1", "1500/1/80"}};
    // The whole spread deals 1.5 x 1000 = 1500: five children get 300 each and a single child gets
    // all of it. The packet's other two numbers, 1 and 80, are handed on undivided.
    for (const Case& c : cases) {
        eh::GameObject* o = w.engine->instantiate(c.spread, {0, 1, -6});
        // Flags set before the packet reach the children with it.
        battle::Send(*o, battle_msg::Set_Sp_On, int32_t{2});
        battle::Send(*o, battle_msg::Get_KnockBack, KnockbackPacket{0, 0, 0, 700});
        battle::Send(*o, battle_msg::Set_Damage, DamagePacket{1000, 1, 80});
        // No frame runs between the messages and these checks, so the children must be armed by
        // the time the Set_Damage send returns.
        const Bim_Shotgun& spread = *o->get_component<Bim_Shotgun>();
        for (const auto& child : spread.Bullet_Ob) {
            const Bim_New& shot = *child->get_component<Bim_New>();
            EXPECT_EQ(battle_test::Packet_Text(shot.senddata_bim_), c.child) << c.spread;
            EXPECT_TRUE(shot.BULLECT_SP_ON[2]);
            EXPECT_TRUE(shot.With_KnockBack);
            EXPECT_EQ(shot.KnockPower, 700);
        }
    }
}

// A pass count of 2 means two monsters beyond the first, three in all. At height 0.2 the sphere of
// radius 0.3 reaches below the ground, and that touch uses up one pass, leaving two monsters.
TEST_F(HeroShots, PassTwoHitsThreeMonstersOrTwoAfterAGroundGraze) {
    struct Case {
        float height;  // of the shot's centre: 0.2 with a radius of 0.3 grazes the ground
        std::vector<int> hits;
    } cases[] = {{1.0f, {1, 1, 1}}, {0.2f, {1, 1, 0}}};
    // Each case has its own lane, 3 units from the last, so the second shot does not meet the
    // monsters of the first.
    float z = -6;
    for (const Case& c : cases) {
        std::vector<Hit_Log*> row;
        for (float x : {2.0f, 4.0f, 6.0f}) row.push_back(&monster({x, 0, z}));
        eh::GameObject& shot = shoot("t_shot", {0, c.height, z}, {100, 0, 50}, 2);
        // The shot is removed during the frames below, so its end is read through a Ref, which
        // becomes null, and not through the plain reference.
        const eh::Ref<eh::GameObject> alive = &shot;
        // 60 frames are one second: at 10 units a second the shot could travel 10 units, well past
        // the third monster at x = 6.
        w.frames(60);
        std::vector<int> hits;
        for (Hit_Log* m : row) hits.push_back(m->count("Hit"));
        EXPECT_EQ(hits, c.hits) << c.height;
        EXPECT_EQ(alive.get(), nullptr) << "removed at its last monster";
        for (Hit_Log* m : row)
            if (!m->hits.empty()) EXPECT_EQ(battle_test::Packet_Text(m->hits[0]), "100/0/50");
        // The whole list is compared, so the hit comes first, its knockback second, and nothing
        // else arrives.
        EXPECT_EQ(row[0]->heard, (std::vector<std::string>{"Hit 100/0/50", "Get_KnockBack_Normal"}));
        z += 3;
    }
}

TEST_F(HeroShots, AnExplodingShotSendsNoHitItsExplosionCarriesThePacketAndConditions) {
    Hit_Log& m = monster({3, 0, -6});
    eh::GameObject& shot = shoot("t_boom", {0, 1, -6}, {500, 0, 50});
    // Sent as 6 then 1, but expected as 1 then 6 by both the monster and the burst: conditions go
    // out in the order of their numbers, not of their arrival.
    battle::Send(shot, battle_msg::Set_Sp_On, int32_t{6});
    battle::Send(shot, battle_msg::Set_Sp_On, int32_t{1});
    const eh::Ref<eh::GameObject> alive = &shot;
    w.frames(40);
    EXPECT_EQ(m.heard, (std::vector<std::string>{"Condition_Hit 1", "Condition_Hit 6"})) << "its conditions, no hit";
    EXPECT_EQ(alive.get(), nullptr);
    ASSERT_EQ(Probes().size(), 1u);
    EXPECT_EQ(Probes()[0].heard, (std::vector<std::string>{"Set_Damage 500/0/50", "Set_Sp_On 1", "Set_Sp_On 6"}));
    // The centres are 3 - 0.5 - 0.3 = 2.2 along x when the shot's radius of 0.3 meets the
    // monster's edge. The shot moves about 0.17 a frame, which the tolerance of 0.2 covers.
    EXPECT_NEAR(Probes()[0].position.x, 3 - 0.5f - 0.3f, 0.2f) << "it burst where it touched the monster";

    // It bursts on a wall too; a plain shot there shows its hit effect and flies on.
    Probes().clear();
    const eh::Ref<eh::GameObject> boom = &shoot("t_boom", {11, 1, 3}, {500, 0, 50});
    const eh::Ref<eh::GameObject> plain = &shoot("t_shot", {11, 1, 5}, {500, 0, 50});
    w.frames(30);  // the wall's inner face is at x = 13
    EXPECT_EQ(boom.get(), nullptr);
    ASSERT_NE(plain.get(), nullptr);
    // 30 frames at 10 units a second take it from x = 11 to about 16, through the wall.
    EXPECT_GT(plain->transform().position().x, 13.5f);
    // Both shots start at x = 11 and meet the wall together. The positions in the list rely on the
    // exploding shot, made first, also bursting first.
    ASSERT_EQ(Probes().size(), 2u);
    EXPECT_EQ(Probes()[0].heard, (std::vector<std::string>{"Set_Damage 500/0/50"})) << "the burst";
    EXPECT_TRUE(Probes()[1].heard.empty()) << "a hit effect only";
}

TEST_F(HeroShots, AFixedDamageShotDealsItsOwnCritical) {
    eh::GameObject& shot = shoot("t_fixed", {0, 1, -6}, {999, 0, 50});
    w.frames(1);
    // All three numbers of the packet sent, 999/0/50, are replaced: the template's damage of 10, a
    // critical, and hit value 0.
    EXPECT_EQ(battle_test::Packet_Text(shot.get_component<Bim_New>()->senddata_bim_), "10/1/0");
}

TEST_F(HeroShots, AThrownBombPassesMonstersAndExplodesOnItsFuseOrOnAMonsterWhenAllowed) {
    Hit_Log& m = monster({2, 0, -6});
    const double thrown = now();
    const eh::Ref<eh::GameObject> bomb = &shoot("t_throw", {0, 1, -6}, {700, 0, 10});
    // At 5 units a second the bomb is near x = 9.5 by now, far beyond the monster at x = 2, with
    // its fuse still burning.
    w.frames(114);  // 1.9 s: through the monster and on
    EXPECT_TRUE(m.heard.empty());
    ASSERT_NE(bomb.get(), nullptr);
    EXPECT_TRUE(Probes().empty());
    // 126 frames in all, or 2.1 s, which is past the 2 s fuse and its one frame of delay.
    w.frames(12);
    EXPECT_EQ(bomb.get(), nullptr);
    ASSERT_EQ(Probes().size(), 1u);
    EXPECT_NEAR(Probes()[0].made_at - thrown, 2 + 1.0 / 60, 1.5 / 60) << "it starts the frame after it is made";
    EXPECT_EQ(Probes()[0].heard, (std::vector<std::string>{"Set_Damage 700/0/10"}));
    EXPECT_GT(Probes()[0].position.x, 8) << "it flew on 5 units a second";

    // One that may explode on a monster does so at once; so does a contact bomb.
    Probes().clear();
    monster({2, 0, -3});
    shoot("t_throw_hit", {0, 1, -3}, {700, 0, 10});
    // The contact bomb is made right over this monster, so it needs no flight to touch it. The
    // lanes at z = -3 and 3 keep both bombs away from the first monster.
    monster({0, 0, 3});
    const eh::Ref<eh::GameObject> contact = &shoot("t_bomb", {0, 1, 3}, {300, 2, 10});
    // Half a second is enough to reach the monster yet far short of the 2 s fuse, so a burst by
    // now can only come from contact.
    w.frames(30);
    EXPECT_EQ(contact.get(), nullptr);
    ASSERT_EQ(Probes().size(), 2u);
    // Which bomb bursts first is left open: the packet tells them apart.
    for (const auto& p : Probes()) {
        ASSERT_EQ(p.heard.size(), 1u);
        if (p.heard[0] == "Set_Damage 700/0/10")
            EXPECT_NEAR(p.position.x, 2 - 0.5f - 0.4f, 0.2f) << "the thrown bomb, at the monster";
        else
            EXPECT_EQ(p.heard[0], "Set_Damage 300/2/10");
    }
}

TEST_F(HeroShots, ASwordCircleTakesTheLastElementsDamageAndStrikesWithoutEnding) {
    Player_Control& hero = w.hero();
    hero.SP_7_Sword_Fire_Damage = 111;
    hero.SP_9_Sword_Elect_Damage = 333;
    eh::GameObject& o = w.engine->create("Circle");
    // The object stays inactive while the sword is set up, since its packet is made on activation
    // and has to see the element flags.
    o.set_active(false);
    o.transform().set_position({-3, 1, -6});
    o.add_component<eh::Collider>(eh::Shape::sphere(0.4f), true);
    auto* sword = o.add_component<Elemental_Sword>();
    sword->Bool_Sp_7_Sword_Fire = sword->Bool_Sp_9_Sword_Elect = true;
    sword->Set_Sp_On(3);
    o.set_active(true);
    // Read with no frame in between. With fire and electricity both on, the damage is 333, neither
    // 111 nor the sum 444.
    EXPECT_EQ(battle_test::Packet_Text(sword->senddata_bim_), "333/10/100");
    Hit_Log& m = monster({-3, 0, -6});
    w.frames(2);
    // The condition arrives before the hit, and two frames of contact bring just one strike.
    EXPECT_EQ(m.heard, (std::vector<std::string>{"Condition_Hit 3", "Hit 333/10/100"}));
    EXPECT_TRUE(o.active_self());
}

TEST_F(HeroShots, TheShippedShotsBuildWithTheirPicturesAndABrokenEntryNamesItsKey) {
    std::vector<std::string> missing;
    for (const std::string& name : shot_templates::Names()) {
        // Names() also lists the fixture's own templates, whose names start with "t_"; these are
        // left out.
        if (name.rfind("t_", 0) == 0) continue;
        eh::GameObject* o = w.engine->instantiate(name, {0, 1, -6});
        ASSERT_NE(o, nullptr) << name;
        int pictures = 0;
        // Walks the object and all its descendants with a stack, because a picture may sit on a
        // child rather than on the shot itself.
        std::vector<eh::GameObject*> open{o};
        while (!open.empty()) {
            eh::GameObject* g = open.back();
            open.pop_back();
            for (eh::Visual* v : g->get_components<eh::Visual>()) {
                ++pictures;
                // Missing pictures are collected and compared once after the loop, so one run
                // names them all.
                if (eh::SpriteLibrary::get().is_missing(v->sprite())) missing.push_back(name + ": " + v->sprite());
            }
            for (eh::GameObject* c : g->transform().children()) open.push_back(c);
        }
        EXPECT_GT(pictures, 0) << name << " shows on screen";
    }
    EXPECT_EQ(missing, std::vector<std::string>{});
    EXPECT_EQ(ItemManager::instance->OB_MELEE.name, "shot_hero");
    EXPECT_EQ(w.hero().Bim.name, "shot_hero");

    std::vector<eh::SettingError> errors;
    // The handler writes to the local `errors`, so the former one is put back before the test
    // ends.
    auto old = eh::Settings::set_failure_handler([&](const eh::SettingError& e) { errors.push_back(e); });
    // The key is the path to the faulty value, with a list position as a number: "a.children.0.at"
    // is the `at` of the first child. A key can be right for one kind and wrong for another:
    // `speed` suits a shot but not a bomb.
    struct Case {
        const char* json;
        const char* key;
    } cases[] = {
        {R"({"a": {"kind": "laser"}})", "a.kind"},
        {R"({"a": {"kind": "shot", "sparkle": 1}})", "a.sparkle"},
        {R"({"a": {"kind": "bomb", "speed": 10}})", "a.speed"},
        {R"({"a": {"kind": "shot", "radius": 0}})", "a.radius"},
        {R"({"a": {"kind": "spread", "children": {}}})", "a.children"},
        {R"({"a": {"kind": "spread", "children": [{"at": [1, 2]}]}})", "a.children.0.at"},
        {R"({"a": {"kind": "sword", "elements": ["wind"]}})", "a.elements"},
        {R"({"a": {"kind": "shot", "look": "no_such_look"}})", "a.look"},
        {R"({"a": {"kind": "shot", "hit": "no_such_effect"}})", "a.hit"},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_FALSE(shot_templates::Register(*w.engine, eh::Settings(nlohmann::json::parse(c.json), "test.json")))
            << c.json;
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_EQ(errors[0].key, c.key) << errors[0].message();
    }
    // The refused entries above were deliberate, so the stored failure is cleared as well and does
    // not carry over to later tests.
    eh::Settings::set_failure_handler(std::move(old));
    eh::Settings::clear_last_failure();
}

}  // namespace
