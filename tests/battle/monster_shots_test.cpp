// What hurts or pushes the hero from the monsters' side, with the shipped roster in a
// fighting scene: obstacles and traps that arm themselves, a lob that flies over the hero and
// breaks into a tremor where its launch puts it, a shield that stops a shot, a knock-back
// volume that pushes once, damage volumes with repeats, buff volumes and a healing field.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/monsters/Enemy_Bim.h"
#include "battle/traps/Enemy_Trap.h"
#include "battle/volumes/EF_Buff.h"
#include "battle/volumes/EF_Damage.h"
#include "battle/volumes/stage_markers.h"
#include "hit_log.h"
#include "monster_world.h"
#include "platform/physics/body.h"

namespace {

using battle_test::MonsterWorld;

// What heals and buffs reach the hero's body.
class Hero_Gifts : public eh::Component {
public:
    std::vector<float> heals;
    std::vector<BuffPacket> buffs;
    void Heal_Persent(float p) { heals.push_back(p); }
    void Buff_Hit(BuffPacket b) { buffs.push_back(b); }
    const eh::MessageTable* messages() const override {
        static const eh::MessageTable table = [] {
            auto b = eh::MessageTable::of<Hero_Gifts>();
            battle::On(b, battle_msg::Heal_Persent, &Hero_Gifts::Heal_Persent);
            battle::On(b, battle_msg::Buff_Hit, &Hero_Gifts::Buff_Hit);
            return eh::MessageTable(b);
        }();
        return &table;
    }
};

// A trigger sphere of `radius` at `at` carrying component T.
template <class T>
T& Volume(eh::Engine& e, eh::Vec3 at, float radius, eh::Collider** collider = nullptr) {
    eh::GameObject& o = e.create("Volume");
    o.transform().set_position(at);
    auto* c = o.add_component<eh::Collider>(eh::Shape::sphere(radius), true);
    T* t = o.add_component<T>();
    t->Collider_This = c;
    if (collider) *collider = c;
    return *t;
}

TEST_F(MonsterWorld, StageObstaclesAndTrapsArmThemselvesAtLevelOne) {
    // 70 + 70 x 1 / 70 = 71 for the rock fall; 50 + 50 x 1 / 70 = 50 (integer division) for
    // the spikes; the vent always deals its fixed 10 and burns.
    const struct {
        const char* trap;
        DamagePacket want;
    } cases[] = {{"rockfall", {71, 0, 0}}, {"spikes", {50, 0, 0}}, {"ember_vent", {10, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trap);
        hero_body_->damaged.clear();
        hero_at({0, 0, 0});
        eh::GameObject* o = engine().instantiate(Monster_Roster::Trap_Template(c.trap), {0, 0, 0});
        ASSERT_NE(o, nullptr);
        frames(2);
        ASSERT_EQ(hero_body_->damaged.size(), 1u);
        EXPECT_EQ(battle_test::Packet_Text(hero_body_->damaged[0]), battle_test::Packet_Text(c.want));
        engine().destroy(o);
        frames(1);
    }
}

TEST_F(MonsterWorld, ATrapHurtsAtEachNewContactAndBreaksACartThatRollsIntoIt) {
    hero_at({0, 0, 0});
    engine().instantiate(Monster_Roster::Trap_Template("spikes"), {0, 0, 0});
    frames(2);
    EXPECT_EQ(hero_body_->damaged.size(), 1u);
    frames(30);
    EXPECT_EQ(hero_body_->damaged.size(), 1u) << "standing on it is one contact";
    hero_at({5, 0, 0});
    frames(2);
    hero_at({0, 0, 0});
    frames(2);
    EXPECT_EQ(hero_body_->damaged.size(), 2u);

    eh::GameObject* cart = engine().instantiate(Monster_Roster::Trap_Template("cart"), {10, 0, 10});
    engine().instantiate(Monster_Roster::Trap_Template("spikes"), {10, 0, 14});
    ASSERT_NE(cart, nullptr);
    eh::Ref<eh::GameObject> alive(cart);
    frames(2);
    EXPECT_TRUE(alive) << "clear of the trap";
    cart->transform().set_position({10, 0, 13.5f});
    frames(2);
    EXPECT_FALSE(alive) << "broken on the trap";
    EXPECT_EQ(hero_body_->damaged.size(), 2u) << "the cart's trap is not the hero's";
}

TEST_F(MonsterWorld, AKnockBackVolumePushesTheHeroOnceAndDealsNothing) {
    hero_at({0, 0, 0});
    engine().instantiate(Monster_Roster::Trap_Template("gust"), {0, 0, 0});
    frames(20);
    EXPECT_EQ(hero_body_->pushes, 0) << "closed for its first 0.5 s";
    seconds(0.5f);
    EXPECT_EQ(hero_body_->pushes, 1);
    hero_at({6, 0, 0});
    frames(3);
    hero_at({0, 0, 0});
    frames(3);
    EXPECT_EQ(hero_body_->pushes, 1) << "a second entry pushes no more";
    EXPECT_TRUE(hero_body_->damaged.empty());
}

TEST_F(MonsterWorld, ALobFliesOverTheHeroAndBreaksIntoATremorWhereItsLaunchPutsIt) {
    // Launched from 1 above the ground at 5 a second forward and 6 up under 9.81: its sphere
    // (radius 0.35) meets the ground when 1 + 6t - 4.905t² = 0.35, t = (6 + √(36 + 4 x 4.905
    // x 0.65)) / 9.81 = 1.323 s, 6.62 ahead. Over the hero 3 ahead (t = 0.6) it is 2.8 up,
    // clear of the hero's 1.8.
    hero_at({0, 0, 3});
    eh::GameObject* lob = engine().instantiate(Monster_Roster::Attack_Template("rock_lob"), {0, 1, 0});
    ASSERT_NE(lob, nullptr);
    battle::Send(*lob, battle_msg::Set_Damage, DamagePacket{400, 0, 0});
    eh::Ref<eh::GameObject> flying(lob);
    eh::Vec3 last{};
    int frames_flown = 0;
    while (flying && frames_flown < 240) {
        last = lob->transform().position();
        frames(1);
        ++frames_flown;
    }
    EXPECT_FALSE(flying) << "it struck the ground";
    EXPECT_NEAR(frames_flown / 60.0f, 1.323f, 0.05f);
    EXPECT_NEAR(last.z, 6.62f, 0.3f);
    EXPECT_TRUE(hero_body_->damaged.empty()) << "it passed over the hero";
    // The tremor stands on the ground where it struck, armed with the lob's packet.
    EXPECT_EQ(count(Monster_Roster::Attack_Template("quake")), 1);
    eh::GameObject* quake = nullptr;
    for (const auto& o : engine().objects())
        if (!o->destroyed() && o->name() == Monster_Roster::Attack_Template("quake")) quake = o.get();
    ASSERT_NE(quake, nullptr);
    EXPECT_NEAR(quake->transform().position().z, 6.62f, 0.3f);
    EXPECT_EQ(quake->transform().position().y, 0.0f);
    EXPECT_EQ(quake->get_component<EF_Damage>()->senddata_bim_.damage, 200) << "400 over its 2 repeats";
}

TEST_F(MonsterWorld, ATremorStrikesWhoeverStandsInItOnceAndAtEachRepeat) {
    hero_at({0, 0, 0});
    eh::GameObject* quake = engine().instantiate(Monster_Roster::Attack_Template("quake"), {0, 3, 0});
    battle::Send(*quake, battle_msg::Set_Damage, DamagePacket{400, 0, 30});
    seconds(1.0f);
    ASSERT_EQ(hero_body_->damaged.size(), 3u) << "at the opening and at its 2 repeats";
    for (const DamagePacket& p : hero_body_->damaged) EXPECT_EQ(battle_test::Packet_Text(p), "200/0/30");
}

TEST_F(MonsterWorld, AShieldStopsAFlyingAndAnExplodingShotWithoutDamage) {
    // A shield wall between the shot and the hero.
    eh::GameObject& shield = engine().create("Shield");
    shield.set_tag(std::string(battle_tag::shield));
    shield.transform().set_position({0, 0, 2});
    shield.add_component<eh::Collider>(eh::Shape::box({4, 3, 0.4f}, {0, 1.5f, 0}));
    hero_at({0, 0, 4});
    for (const char* attack : {"spear", "fireball"}) {
        SCOPED_TRACE(attack);
        eh::GameObject* shot = engine().instantiate(Monster_Roster::Attack_Template(attack), {0, 1, 0});
        battle::Send(*shot, battle_msg::Set_Damage, DamagePacket{100, 0, 0});
        eh::Ref<eh::GameObject> flying(shot);
        seconds(0.5f);
        EXPECT_FALSE(flying);
        EXPECT_EQ(count(Monster_Roster::Attack_Template("fire_burst")), 0) << "no burst on a shield";
    }
    seconds(1.0f);
    EXPECT_TRUE(hero_body_->damaged.empty());
}

TEST_F(MonsterWorld, ShotsOnTheHeroCarryTheirPacketBurstOrPierce) {
    hero_at({0, 0, 4});
    // A sure hit arrives with hit value 1000 and passes on through the hero.
    eh::GameObject* wisp = engine().instantiate(Monster_Roster::Attack_Template("wisp"), {0, 1, 0});
    battle::Send(*wisp, battle_msg::Set_Damage, DamagePacket{90, 0, 15});
    eh::Ref<eh::GameObject> w(wisp);
    seconds(0.9f);
    ASSERT_EQ(hero_body_->damaged.size(), 1u);
    EXPECT_EQ(battle_test::Packet_Text(hero_body_->damaged[0]), "90/0/1000");
    EXPECT_TRUE(w) << "it pierces";
    seconds(1.0f);
    EXPECT_FALSE(w) << "gone when its time is up";

    // A fireball bursts on the hero: the burst, armed with its packet and conditions, strikes.
    hero_body_->damaged.clear();
    eh::GameObject* fire = engine().instantiate(Monster_Roster::Attack_Template("fireball"), {0, 1, 0});
    battle::Send(*fire, battle_msg::Set_Damage, DamagePacket{120, 0, 5});
    battle::Send(*fire, battle_msg::Set_Sp_On, int32_t{1});
    seconds(1.0f);
    ASSERT_EQ(hero_body_->damaged.size(), 1u) << "the burst's, not the fireball's own";
    EXPECT_EQ(battle_test::Packet_Text(hero_body_->damaged[0]), "120/0/5");
    ASSERT_EQ(hero_body_->conditions.size(), 1u);
    EXPECT_EQ(hero_body_->conditions[0].condition, 1.0f);
}

TEST_F(MonsterWorld, ABouncingShotSkipsTheGroundAndBurstsWhenItsTimeIsUp) {
    hero_at({30, 0, 30});
    eh::GameObject* ember = engine().instantiate(Monster_Roster::Attack_Template("ember_hop"), {0, 1, 0});
    battle::Send(*ember, battle_msg::Set_Damage, DamagePacket{60, 0, 0});
    eh::Ref<eh::GameObject> e(ember);
    seconds(1.5f);
    EXPECT_TRUE(e) << "the ground does not stop it";
    EXPECT_EQ(count(Monster_Roster::Attack_Template("fire_burst")), 0);
    seconds(0.4f);
    EXPECT_FALSE(e);
    EXPECT_EQ(count(Monster_Roster::Attack_Template("fire_burst")), 1);
}

TEST_F(MonsterWorld, ADamageVolumeWithFourRepeatsStrikesFiveTimesAQuarterOfItsDamage) {
    // Armed with 1000 over 4 repeats: 250 a strike, at the opening and at each of 4 repeats
    // 0.1 s apart, so 1250 in all.
    hero_at({0, 0, 0});
    EF_Damage& v = Volume<EF_Damage>(engine(), {0, 1, 0}, 1.5f);
    v.Bool_Player = false;
    v.Repeat_Hit = true;
    v.Repeat_Num = 4;
    v.Repeat_Time = 0.1f;
    battle::Send(v.game_object(), battle_msg::Set_Damage, DamagePacket{1000, 0, 0});
    seconds(1.5f);
    ASSERT_EQ(hero_body_->damaged.size(), 5u);
    int sum = 0;
    for (const DamagePacket& p : hero_body_->damaged) {
        EXPECT_EQ(p.damage, 250);
        sum += p.damage;
    }
    EXPECT_EQ(sum, 1250);
    EXPECT_EQ(hero_body_->pushes, 0);

    // No repeats left to divide by: the strike carries nothing.
    EF_Damage& none = Volume<EF_Damage>(engine(), {20, 1, 20}, 1);
    none.Repeat_Hit = true;
    none.Repeat_Num = 0;
    battle::Send(none.game_object(), battle_msg::Set_Damage, DamagePacket{1000, 0, 0});
    EXPECT_EQ(none.senddata_bim_.damage, 0);
}

TEST_F(MonsterWorld, ABuffVolumeHandsTheHeroEachBuffItWasSet) {
    Hero_Gifts* gifts = hero_->add_component<Hero_Gifts>();
    hero_at({0, 0, 0});
    EF_Buff& v = Volume<EF_Buff>(engine(), {0, 1, 0}, 1.5f);
    battle::Send(v.game_object(), battle_msg::Set_Buff_Time, BuffPacket{3, 8});
    battle::Send(v.game_object(), battle_msg::Set_Buff_Time, BuffPacket{5, 8});
    battle::Send(v.game_object(), battle_msg::Set_Damage, DamagePacket{500, 0, 0});  // taken for nothing
    frames(3);
    ASSERT_EQ(gifts->buffs.size(), 2u);
    EXPECT_EQ(gifts->buffs[0].buff, 3.0f);
    EXPECT_EQ(gifts->buffs[0].value, 8.0f);
    EXPECT_EQ(gifts->buffs[1].buff, 5.0f);
    EXPECT_EQ(gifts->buffs[1].value, 8.0f);
    EXPECT_TRUE(hero_body_->damaged.empty());
}

TEST_F(MonsterWorld, AHealingFieldHealsTenPercentAtEntryAndEverySecondInside) {
    Hero_Gifts* gifts = hero_->add_component<Hero_Gifts>();
    hero_at({0, 0, 0});
    Volume<EF_Heal_Stream>(engine(), {0, 1, 0}, 1.5f);
    frames(3);
    ASSERT_EQ(gifts->heals.size(), 1u);
    EXPECT_EQ(gifts->heals[0], 10.0f);
    seconds(1.0f);
    EXPECT_EQ(gifts->heals.size(), 2u);
    seconds(1.0f);
    EXPECT_EQ(gifts->heals.size(), 3u);
    hero_at({10, 0, 10});
    seconds(2.0f);
    EXPECT_EQ(gifts->heals.size(), 3u) << "outside the field";
}

TEST_F(MonsterWorld, StageMarkersPlaceTheirObjects) {
    hero_at({3, 0, -2});
    eh::GameObject& a = engine().create("Aim");
    a.transform().set_position({9, 4, 9});
    a.add_component<E_Bim_Target>();
    eh::GameObject& b = engine().create("Drop");
    b.transform().set_position({1, 5, 2});
    b.add_component<Start_Pos_Y_0>();
    frames(1);
    EXPECT_EQ(a.transform().position(), (eh::Vec3{3, 0, -2})) << "the hero's aim point, once";
    hero_at({0, 0, 0});
    frames(1);
    EXPECT_EQ(a.transform().position(), (eh::Vec3{3, 0, -2}));
    EXPECT_EQ(b.transform().position(), (eh::Vec3{1, 0, 2}));
}

}  // namespace
