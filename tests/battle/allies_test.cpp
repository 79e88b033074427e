// The allies beside the hero, with the shipped roster and tables: the shared search for the
// nearest living monster, the drones' packets, the sword soul's rhythm, the turrets and the
// pet's cycle, worked from their rules by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/allies/Ally_Aim.h"
#include "battle/allies/Parts_Drone.h"
#include "battle/allies/Pet_Aim.h"
#include "battle/allies/ally_assembly.h"
#include "battle/allies/ally_search.h"
#include "battle/hero/Player_Control.h"
#include "battle_scene.h"
#include "hit_log.h"
#include "monster_world.h"
#include "platform/physics/nav_agent.h"
#include "platform/render/visual.h"

namespace {

using battle_test::MonsterWorld;
using battle_test::Probes;

// The training post of the roster (it never moves) awake at `at`.
Enemy_Control* Bat(battle_test::MonsterScene& s, eh::Vec3 at) {
    Enemy_Control* m = s.spawn(141, at);
    // Only an awake monster can be a target, so a failed wake would make the searches in these
    // tests find nothing.
    EXPECT_TRUE(s.wake(m));
    return m;
}

TEST_F(MonsterWorld, TheAlliesSearchTakesTheNearestLivingMonsterTiesByCreationWithinTheRangeInclusive) {
    Enemy_Control* a = Bat(*this, {6, 0, 0});
    Enemy_Control* b = Bat(*this, {0, 0, 6});  // as near as the first
    // Both stand 6 away, so the tie goes to the one created first.
    EXPECT_EQ(allies::Nearest_Living_Monster(engine(), {0, 0, 0}, 10), &a->game_object());
    // At 5.9 against 6 the later monster is strictly nearer, so creation order no longer matters.
    b->transform().set_position({0, 0, 5.9f});
    EXPECT_EQ(allies::Nearest_Living_Monster(engine(), {0, 0, 0}, 10), &b->game_object());

    // Exactly at the range counts; beyond it not.
    a->transform().set_position({10, 0, 0});
    b->transform().set_position({0, 0, 10.01f});
    EXPECT_EQ(allies::Nearest_Living_Monster(engine(), {0, 0, 0}, 10), &a->game_object());
    // A dead one or one not awake never counts.
    battle::Send(a->game_object(), battle_msg::Death_Now);
    // At about 1.4 away this one would beat every other monster if sleepers counted. It is never
    // woken here.
    Enemy_Control* asleep = spawn(3, {1, 0, 1});
    asleep->StartTime = 60;
    EXPECT_EQ(allies::Nearest_Living_Monster(engine(), {0, 0, 0}, 10), nullptr);
    // Widening the range to 11 takes in the living monster at 10.01, which shows that the null
    // result above came from the range and not from that monster's state.
    EXPECT_EQ(allies::Nearest_Living_Monster(engine(), {0, 0, 0}, 11), &b->game_object());
}

TEST_F(MonsterWorld, ADronesAimFiresAtTheNearestMonsterEveryHalfSecondAfterItsWindUp) {
    battle_test::Register_Probe(engine(), "drone_probe");
    Bat(*this, {4, 0, 0});
    eh::GameObject& o = engine().create("Drone");
    auto* drone = o.add_component<Parts_Drone>();
    drone->Ob_Bim = "drone_probe";
    // The three numbers reach the shot unchanged and are read back below as 77/10/100; the first
    // is the damage.
    drone->senddata_bim_ = {77, 10, 100};
    // This flag travels apart from the packet: the shot hears it as a second message, after its
    // damage.
    drone->BULLECT_SP_ON[condition_index::Slow] = true;
    auto* aim = o.add_component<Tower_Aim>();
    // The aim turns whatever object it is given. Here that is the drone itself, so the drone's own
    // forward vector shows the turn.
    aim->Rotation_Turret = &o;
    aim->Drone_Script = drone;
    seconds(0.5f);  // the first search finds the bat and winds up
    EXPECT_TRUE(Probes().empty());
    // The bat lies straight along +x, so a full turn gives a forward x of 1. Any tilt or remaining
    // turn would lower it.
    EXPECT_NEAR(o.transform().forward().x, 1.0f, 1e-4f) << "turned to it, level";
    seconds(0.55f);
    ASSERT_GE(Probes().size(), 1u);
    EXPECT_EQ(Probes()[0].heard, (std::vector<std::string>{"Set_Damage 77/10/100", "Set_Sp_On 2"}));
    flags_->game_state = 1;
    seconds(0.6f);  // a wind-up under way still ends in its shot
    // The count is taken only after the pending shot has had time to leave. The 2 s that follow
    // would hold several half-second searches if the freeze did not stop them.
    const size_t shots = Probes().size();
    seconds(2.0f);
    EXPECT_EQ(Probes().size(), shots) << "frozen: no new search";
}

TEST_F(MonsterWorld, TheSwordSoulCastsFirstAtAFifthOfItsCoolDownThenEveryCoolDown) {
    // Sword soul 1: cool-down 30 s, buffs 1 (6 s) and 4 (5 s). The first cast begins at
    // 30 - 0.8 x 30 = 6 s and its volume comes 0.5 s later; the next at 36.5 s.
    battle_test::Register_Probe(engine(), "buff_probe");
    // Every slot gets the same probe template, so the cast is recorded whichever slot the sword
    // soul's buffs select.
    items_->OB_BUFF_SKILL.assign(20, FxTemplate{"buff_probe", {}});
    eh::GameObject& o = engine().create("Soul");
    // The three children stand for the models. Loading sword soul 1 shows child 1 and hides child
    // 0, so they must be in the list before the load.
    for (int i = 0; i < 3; ++i) engine().create("Model", &o);
    auto* soul = o.add_component<Parts_SwordSoul>();
    for (size_t i = 0; i < 3; ++i) soul->OB_SWORDSOULS.emplace_back(o.transform().child(i));
    soul->DataGet_SwordSoul(1);
    EXPECT_EQ(soul->Skill_Coldtime, 30.0f);
    EXPECT_TRUE(o.transform().child(1)->active_self());
    EXPECT_FALSE(o.transform().child(0)->active_self());
    // The clock stands at 6.4 s here, just short of the first volume at 6.5 s, and the next step
    // takes it to 6.6 s.
    seconds(6.4f);
    EXPECT_TRUE(Probes().empty());
    seconds(0.2f);
    ASSERT_EQ(Probes().size(), 1u);
    // This reaches 36.4 s, still before the second volume at 36.5 s; the 0.3 s after it crosses
    // that moment.
    seconds(29.8f);
    EXPECT_EQ(Probes().size(), 1u);
    seconds(0.3f);
    EXPECT_EQ(Probes().size(), 2u);

    // No sword soul: no casts, model 0.
    soul->DataGet_SwordSoul(0);
    EXPECT_FALSE(soul->Active_This);
    EXPECT_TRUE(o.transform().child(0)->active_self());
    // 40 s is longer than the whole 30 s cool-down, so a countdown still running would have cast
    // at least once.
    seconds(40);
    EXPECT_EQ(Probes().size(), 2u);
}

// What a buff volume is set.
class Buff_Probe : public eh::Component {
public:
    // The list is static because the volumes are created from a template and the test holds no
    // pointer to them. It outlives each scene, so a test must clear it before the cast it wants to
    // measure.
    static std::vector<BuffPacket>& told() {
        static std::vector<BuffPacket> t;
        return t;
    }
    void Set_Buff_Time(BuffPacket b) { told().push_back(b); }
    const eh::MessageTable* messages() const override {
        // The table is built on first use and shared by all instances; being static, it stays
        // valid after the pointer is returned.
        static const eh::MessageTable table = [] {
            auto b = eh::MessageTable::of<Buff_Probe>();
            battle::On(b, battle_msg::Set_Buff_Time, &Buff_Probe::Set_Buff_Time);
            return eh::MessageTable(b);
        }();
        return &table;
    }
};

TEST_F(MonsterWorld, ASwordSoulsCastSetsItsVolumeBothBuffsOrOnlyTheFirst) {
    engine().register_template("buff_told", [](eh::GameObject& o) { o.add_component<Buff_Probe>(); });
    items_->OB_BUFF_SKILL.assign(20, FxTemplate{"buff_told", {}});
    eh::GameObject& o = engine().create("Soul");
    auto* soul = o.add_component<Parts_SwordSoul>();
    soul->DataGet_SwordSoul(1);
    Buff_Probe::told().clear();
    // Calling the cast directly skips the cool-down. The volume still comes 0.5 s later, hence the
    // 0.6 s wait, and the first timed cast at 6 s is too far off to add packets of its own.
    soul->Shot();
    seconds(0.6f);
    ASSERT_EQ(Buff_Probe::told().size(), 2u);
    EXPECT_EQ(Buff_Probe::told()[0].buff, 1.0f);
    EXPECT_EQ(Buff_Probe::told()[0].value, 6.0f);
    EXPECT_EQ(Buff_Probe::told()[1].buff, 4.0f);
    EXPECT_EQ(Buff_Probe::told()[1].value, 5.0f);
    // A second buff index of 0 means there is no second buff, so the same cast sends one packet
    // instead of two.
    soul->Buff_Index_2 = 0;
    Buff_Probe::told().clear();
    soul->Shot();
    seconds(0.6f);
    EXPECT_EQ(Buff_Probe::told().size(), 1u);
}

TEST_F(MonsterWorld, TheEnemyTurretFiresTwoHundredAndTwoAtLevelOneOnItsRhythm) {
    // 200 + 200 x 1 / 70 = 202 (integer division).
    battle_test::Register_Probe(engine(), "turret_probe");
    eh::GameObject& o = engine().create("Turret");
    engine().create("Muzzle", &o);
    auto* t = o.add_component<Parts_Tower_enemy>();
    t->Ob_Bim = "turret_probe";
    t->at_speed = 1.5f;
    t->Pos_Bim.emplace_back(o.transform().child(0));
    // The turret works out its damage during its first frame, so the packet can be read only after
    // this.
    frames(1);
    EXPECT_EQ(battle_test::Packet_Text(t->senddata_bim_), "202/0/0");
    // With the frame above, about 1.47 s have passed, just under the 1.5 s rhythm. The next 0.1 s
    // brings the single shot.
    seconds(1.45f);
    EXPECT_TRUE(Probes().empty());
    seconds(0.1f);
    ASSERT_EQ(Probes().size(), 1u);
    EXPECT_EQ(Probes()[0].heard, (std::vector<std::string>{"Set_Damage 202/0/0"}));
    t->SetActive_Turret(false);
    // 3 s would cover two more periods of 1.5 s, so an unchanged count shows that the switch-off
    // holds.
    seconds(3);
    EXPECT_EQ(Probes().size(), 1u);
}

// A pet at `at` with its own agent, its follow point where it stands.
Pet_Aim& Pet(battle_test::MonsterScene& s, const std::string& shot, eh::Vec3 at = {}) {
    eh::GameObject& o = s.engine().create("Pet");
    o.transform().set_position(at);
    o.add_component<eh::NavAgent>();
    eh::GameObject& follow = s.engine().create("Follow");
    follow.transform().set_position(at);
    auto* pet = o.add_component<Pet_Aim>();
    // Both player points are one object at the pet's own position, so following the player gives
    // it no distance to cover and any walking comes from its target.
    pet->POS_PLAYER_FOLLOW = &follow;
    pet->POS_PLAYER = &follow;
    pet->Ob_Bim = shot;
    pet->Rotation_Turret = &o;
    return *pet;
}

TEST_F(MonsterWorld, APetAttacksAMonsterNearerThanTenAndWalksToOneAtTen) {
    battle_test::Register_Probe(engine(), "pet_probe");
    Pet_Aim& pet = Pet(*this, "pet_probe");
    Enemy_Control* bat = Bat(*this, {9.9f, 0, 0});
    // One frame of 1/60 s lifts 3.99 to about 4.007, past the 4 s mark, so the search runs in the
    // very next frame.
    pet.Time_Enemy_Check_Stream = 3.99f;  // the 4 s search is due
    frames(1);
    EXPECT_EQ(pet.target.get(), &bat->game_object());
    EXPECT_EQ(pet.STATE_THIS, Pet_Aim::STATE_MON::ATTACK) << "9.9 is within 10";

    // The second pet stands at (20, 0, 20), exactly 10 from this monster. The first bat is about
    // 22 away from it, so this one is the nearest.
    Enemy_Control* far = Bat(*this, {30, 0, 20});
    Pet_Aim& other = Pet(*this, "pet_probe", {20, 0, 20});
    other.Stream_Time_Attack = -100;  // no shot meanwhile
    other.Time_Enemy_Check_Stream = 3.99f;
    frames(1);
    EXPECT_EQ(other.target.get(), &far->game_object());
    EXPECT_EQ(other.STATE_THIS, Pet_Aim::STATE_MON::SEARCH) << "exactly 10 is walked to";
    EXPECT_TRUE(other.IsWalking);
}

TEST_F(MonsterWorld, APetsShotsAreAtLeastTwoSecondsApartAndItsSkillComesEveryTenSeconds) {
    battle_test::Register_Probe(engine(), "pet_probe");
    engine().register_template("skill_probe", [](eh::GameObject& o) { o.add_component<battle_test::Probe>(); });
    Pet_Aim& pet = Pet(*this, "pet_probe");
    pet.OB_SKILL = "skill_probe";
    // With no attack wait of its own, the pet is held back only by its recovery, which is the gap
    // being measured.
    pet.Max_Time_Attack = 0;
    Bat(*this, {3, 0, 0});
    std::vector<double> shots;
    // 21 s of frames take in the skills at 10.5 s and 20.5 s but end well before a third at 30.5
    // s.
    for (int f = 0; f < 60 * 21; ++f) {
        // Keep a search due, so only the recovery spaces the shots.
        if (!pet.IsAttacking) pet.Time_Enemy_Check_Stream = 4;
        frames(1);
    }
    for (const auto& p : Probes())
        if (p.name == "pet_probe") shots.push_back(p.made_at);
    // Three shots give at least two gaps to compare; with fewer than two, the loop below would
    // pass without checking anything.
    ASSERT_GE(shots.size(), 3u);
    // The small tolerance absorbs rounding in the summed frame times.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_GE(shots[i] - shots[i - 1], 2.0 - 1e-6);
    int skills = 0;
    for (const auto& p : Probes()) skills += p.name == "skill_probe" ? 1 : 0;
    EXPECT_EQ(skills, 2) << "at 10.5 s and 20.5 s";

    // Frozen, it neither walks nor counts down its skill.
    flags_->game_state = 1;
    const float skill = pet.Stream_Skill_Coldtime;
    seconds(3);
    EXPECT_EQ(pet.Stream_Skill_Coldtime, skill);
}

TEST(Allies, TheDronesTakeTheHerosDamageOfTheirElementTheLastFlagWinning) {
    battle_test::BattleScene w;
    Player_Control& hero = w.hero();
    hero.SP_11_Elf_Fire_Damage = 111;
    hero.SP_12_Elf_Ice_Damage = 222;
    hero.SP_13_Elf_Elect_Damage = 333;
    // Several flags may be set at once, and the later element replaces the earlier: fire with ice
    // gives 222, and all three give 333.
    const struct {
        bool fire, ice, electric;
        int want;
    } cases[] = {{true, false, false, 111}, {false, true, false, 222}, {false, false, true, 333},
                 {true, true, false, 222},  {true, false, true, 333},  {true, true, true, 333}};
    for (const auto& c : cases) {
        eh::GameObject& o = w.engine->create("Drone");
        // The object is switched off before the drone is added, so the flags are in place when
        // switching it on makes the drone read the hero's damage.
        o.set_active(false);
        auto* d = o.add_component<Parts_Drone>();
        d->Bool_Sp_11_Elf_Fire = c.fire;
        d->Bool_Sp_12_Elf_Ice = c.ice;
        d->Bool_Sp_13_Elf_Elect = c.electric;
        o.set_active(true);  // each switch-on reads the hero afresh
        EXPECT_EQ(battle_test::Packet_Text(d->senddata_bim_), std::to_string(c.want) + "/10/100");
    }
}

TEST(Allies, TheHerosStatLoadSwitchesOnTheDronesOfItsWeaponSpecialTheSwordSoulAndThePet) {
    battle_test::BattleScene w;
    Player_Control& hero = w.hero();
    GameData& r = DataManager::Instance()->gameData;
    r.Equiped_17_SwordSoul = 2;
    r.Equiped_14_Pet = 3;
    // The equipment is read from the record only when the stats are loaded, so the record must be
    // changed before this call.
    hero.Set_Chanage_Data();
    eh::GameObject* soul = w.hero_object().transform().find(ally_names::Sword_Soul);
    ASSERT_NE(soul, nullptr);
    EXPECT_TRUE(soul->get_component<Parts_SwordSoul>()->Active_This);
    ASSERT_TRUE(hero.OB_PET);
    EXPECT_TRUE(hero.OB_PET->active_self());
    // The pet hits with a fifth of the hero's damage.
    EXPECT_EQ(hero.OB_PET->get_component<Pet_Aim>()->senddata_bim_.damage, hero.P_Dam / 5);

    hero.Bool_SP_ELF_ICE = true;
    hero.SP_12_Elf_Ice_Damage = 444;
    // The flag and damage must both be set before this call, because the drone copies the damage
    // as it is switched on.
    hero.SetOn_SP_OB();
    // The slots follow the numbers of the specials: 12 is the ice drone and 11 the fire drone,
    // which must stay off.
    eh::GameObject* ice = hero.SP_WEAPON_PASSIVE[12].get();
    ASSERT_NE(ice, nullptr);
    EXPECT_TRUE(ice->active_self());
    EXPECT_FALSE(hero.SP_WEAPON_PASSIVE[11]->active_self());
    EXPECT_EQ(ice->get_component<Parts_Drone>()->senddata_bim_.damage, 444);

    EXPECT_EQ(hero.OB_PET->get_component_in_children<eh::Visual>()->sprite(), "z3");

    // Nothing worn: no sword soul, and the scene's own pet (the battle scene has pet 1).
    r.Equiped_17_SwordSoul = 0;
    r.Equiped_14_Pet = 0;
    hero.Set_Chanage_Data();
    EXPECT_FALSE(soul->get_component<Parts_SwordSoul>()->Active_This);
    EXPECT_TRUE(hero.OB_PET->active_self());
    EXPECT_EQ(hero.OB_PET->get_component_in_children<eh::Visual>()->sprite(), "z1");
    // With no pet worn and none given by the scene, the pet object is switched off but not
    // destroyed, so the hero's reference stays usable.
    hero.Scene_Pet = 0;
    hero.Set_Chanage_Data();
    EXPECT_FALSE(hero.OB_PET->active_self());
}

}  // namespace
