// Monsters of the shipped roster in a headless fighting scene, frame by frame, against a
// stand-in hero: the state machine's boundaries and timings, blows with their extra hits,
// conditions, summons, novas, the boss's time limit, and what a death pays and reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/monsters/Enemy_Control.h"
#include "monster_world.h"
#include "platform/physics/body.h"
#include "platform/physics/nav_agent.h"

namespace {

using battle_test::MonsterWorld;
using STATE = Enemy_Control::STATE_MON;
using Scene = State_Main::State_GameScene;

TEST_F(MonsterWorld, ExactlyAtAttackDistanceItKeepsChasingAndExactlyAtActiveDistanceItWakes) {
    Enemy_Control* chaser = spawn(1, {0, 0, 0});
    ASSERT_TRUE(wake(chaser));
    hero_at({chaser->attackdist, 0, 0});
    frames(1);
    EXPECT_EQ(chaser->state, STATE::SEARCH);
    EXPECT_EQ(chaser->navMeshAgent->destination().x, chaser->attackdist);
    frames(1);  // it walked a little nearer
    EXPECT_EQ(chaser->state, STATE::ATTACK);

    Enemy_Control* sleeper = spawn(141, {0, 0, 20});  // the training post starts idle
    ASSERT_EQ(sleeper->state, STATE::IDLE);
    ASSERT_TRUE(wake(sleeper));
    hero_at({sleeper->activedist + 0.01f, 0, 20});
    frames(3);
    EXPECT_EQ(sleeper->state, STATE::IDLE);
    hero_at({sleeper->activedist, 0, 20});
    frames(1);
    EXPECT_EQ(sleeper->state, STATE::SEARCH);
}

TEST_F(MonsterWorld, AnAttackWindsUpForAboutAThirdOfASecondThenWaitsTwoSeconds) {
    Enemy_Control* m = spawn(1, {0, 0, 0});
    m->at_interval = 0;
    ASSERT_TRUE(wake(m));
    hero_at({1.0f, 0, 0});
    frames(1);
    ASSERT_EQ(m->state, STATE::ATTACK);
    frames(16);  // 0.27 s of wind-up
    EXPECT_TRUE(m->bool_ing_shooting);
    EXPECT_EQ(count("enemy_attack_bite"), 0);
    frames(3);  // 0.32 s
    EXPECT_EQ(count("enemy_attack_bite"), 1);
    EXPECT_EQ(m->state, STATE::WAIT);
    // The bite reaches the hero with the monster's damage at level 1: 12 + 12 x 1 / 70 = 12.
    frames(2);
    ASSERT_EQ(hero_body_->damaged.size(), 1u);
    EXPECT_EQ(hero_body_->damaged[0].damage, 12);
    EXPECT_EQ(hero_body_->damaged[0].kind, 0);
    seconds(1.85f);
    EXPECT_EQ(m->state, STATE::WAIT);
    seconds(0.2f);
    EXPECT_EQ(m->state, STATE::ATTACK);
}

TEST_F(MonsterWorld, AStunCancelsTheWindUpAndTheIntervalCountsAgain) {
    Enemy_Control* m = spawn(1, {0, 0, 0});
    m->at_interval = 0.5f;
    ASSERT_TRUE(wake(m));
    hero_at({1.0f, 0, 0});
    frames(1 + 30 + 6);  // into ATTACK, the interval, a part of the wind-up
    ASSERT_TRUE(m->bool_ing_shooting);
    m->BOOL_CONDITION[condition_index::Stun] = true;
    m->Stream_DEBuff[condition_index::Stun] = 0.5f;
    frames(1);
    EXPECT_FALSE(m->bool_ing_shooting);
    EXPECT_EQ(m->at_interval_Stream, 0);
    seconds(0.6f);  // the stun ends
    EXPECT_FALSE(m->BOOL_CONDITION[condition_index::Stun]);
    frames(20);  // less than the interval again
    EXPECT_FALSE(m->bool_ing_shooting);
    EXPECT_EQ(count("enemy_attack_bite"), 0);
}

TEST_F(MonsterWorld, AnImmuneMonsterShowsImmuneBeforeAnyResistRoll) {
    Enemy_Control* golem = spawn(7, {0, 0, 0});  // immune to stun
    Enemy_Control* slime = spawn(1, {3, 0, 0});
    ASSERT_TRUE(wake(golem));
    ASSERT_TRUE(wake(slime));
    world_.script_random();
    random_.floats = {0, 0, 0};  // a roll of 0 would have resisted; the word's place
    battle::Send(golem->game_object(), battle_msg::Condition_Hit, ConditionPacket{0, 2});
    EXPECT_EQ(count("word_immune"), 1);
    EXPECT_EQ(count("word_resist"), 0);
    EXPECT_FALSE(golem->BOOL_CONDITION[condition_index::Stun]);
    random_.floats = {5, 0, 0};  // at the resist chance of 5: resisted (and the word's place)
    battle::Send(slime->game_object(), battle_msg::Condition_Hit, ConditionPacket{0, 2});
    EXPECT_EQ(count("word_resist"), 1);
    random_.floats = {5.01f, 0, 0};  // it starts, for its seconds, with its name shown
    battle::Send(slime->game_object(), battle_msg::Condition_Hit, ConditionPacket{0, 2});
    EXPECT_TRUE(slime->BOOL_CONDITION[condition_index::Stun]);
    EXPECT_EQ(slime->Stream_DEBuff[condition_index::Stun], 2);
    random_.floats = {50};  // running: not renewed
    battle::Send(slime->game_object(), battle_msg::Condition_Hit, ConditionPacket{0, 9});
    EXPECT_EQ(slime->Stream_DEBuff[condition_index::Stun], 2);
}

TEST_F(MonsterWorld, ABlowBringsTheExtraHitsOfItsConditionsInOrderThenThePush) {
    // A burning, electrified, bleeding monster hit for 300: fire 300 / 15 = 20, electric
    // 300 / 5 = 60, blood 300 / 20 = 15; 1000 - 300 - 20 - 60 - 15 = 605.
    Enemy_Control* m = spawn(1, {0, 0, 0});
    ASSERT_TRUE(wake(m));
    for (int c : {condition_index::Fire, condition_index::Electric, condition_index::Blood}) {
        m->BOOL_CONDITION[static_cast<size_t>(c)] = true;
        m->Stream_DEBuff[static_cast<size_t>(c)] = 5;
    }
    m->hp = m->max_hp = 1000;
    world_.script_random();
    random_.floats = {100, 100, 0, 0, 0, 0, 0, 0, 0, 0};  // miss, block, the four numbers' places
    battle::Send(m->game_object(), battle_msg::Hit, DamagePacket{300, 0, 0});
    EXPECT_EQ(m->hp, 605);
    EXPECT_EQ(count("num_dot_fire"), 1);
    EXPECT_EQ(count("num_dot_electric"), 1);
    EXPECT_EQ(count("num_dot_blood"), 1);
    EXPECT_TRUE(m->Knockbacking);
    EXPECT_FALSE(m->ThisRigid->is_kinematic());
    seconds(0.2f);
    EXPECT_FALSE(m->Knockback_Wait);
    EXPECT_TRUE(m->ThisRigid->is_kinematic());
}

TEST_F(MonsterWorld, ALethalExtraHitStopsTheLaterOnesAndThePush) {
    // 310 - 300 leaves 10; the fire extra hit of 20 kills.
    Enemy_Control* m = spawn(1, {0, 0, 0});
    ASSERT_TRUE(wake(m));
    for (int c : {condition_index::Fire, condition_index::Electric, condition_index::Blood}) {
        m->BOOL_CONDITION[static_cast<size_t>(c)] = true;
        m->Stream_DEBuff[static_cast<size_t>(c)] = 5;
    }
    m->hp = 310;
    m->max_hp = 1000;
    world_.script_random();
    // miss, block, the blow's number; the three drop rolls of its death (all fail); the fire number.
    random_.floats = {100, 100, 0, 0, 100, 100, 100, 0, 0};
    battle::Send(m->game_object(), battle_msg::Hit, DamagePacket{300, 0, 0});
    EXPECT_TRUE(m->Dead_This);
    EXPECT_EQ(m->state, STATE::DEATH);
    EXPECT_EQ(count("num_dot_fire"), 1);
    EXPECT_EQ(count("num_dot_electric"), 0);
    EXPECT_EQ(count("num_dot_blood"), 0);
    EXPECT_FALSE(m->Knockbacking);
    EXPECT_TRUE(m->ThisRigid->is_kinematic());
    EXPECT_EQ(lobby_.calls, (std::vector<std::string>{"Get_Gold " + std::to_string(m->DropGold),
                                                   "Get_Exp " + std::to_string(m->DropExp), "tokill_enemy 1"}));
}

TEST_F(MonsterWorld, ADeadMonsterTakesNoFurtherBlowConditionHealOrPush) {
    Enemy_Control* m = spawn(1, {0, 0, 0});
    ASSERT_TRUE(wake(m));
    world_.script_random();
    random_.floats = {100, 100, 100};  // the drop rolls of its death
    battle::Send(m->game_object(), battle_msg::Death_Now);
    ASSERT_TRUE(m->Dead_This);
    // No draw is queued: any roll would fail the test.
    battle::Send(m->game_object(), battle_msg::Hit, DamagePacket{100, 0, 1000});
    battle::Send(m->game_object(), battle_msg::Condition_Hit, ConditionPacket{1, 5});
    battle::Send(m->game_object(), battle_msg::Heal_Value, int32_t{50});
    battle::Send(m->game_object(), battle_msg::Heal_Persent, 50.0f);
    battle::Send(m->game_object(), battle_msg::Get_KnockBack_Near);
    battle::Send(m->game_object(), battle_msg::Death_Now);
    EXPECT_EQ(m->hp, 0);
    EXPECT_FALSE(m->BOOL_CONDITION[condition_index::Fire]);
    EXPECT_FALSE(m->Knockbacking);
    EXPECT_EQ(lobby_.calls.size(), 3u);  // one payout and one kill report
    seconds(4.6f);
    EXPECT_EQ(count("enemy_1"), 0);  // removed 4.5 s after its death
}

TEST_F(MonsterWorld, TheLevelScalesHealthAndDamageAndTheFieldDealsAFifth) {
    // Slime: 110 health, 12 damage. Level 25: 110 + 110 x 25 / 10 = 385; 12 + 12 x 25 / 70 = 16.
    Enemy_Control* m = spawn(1, {0, 0, 0}, 25);
    EXPECT_EQ(m->max_hp, 385);
    EXPECT_EQ(m->P_Damage, 16);
    m->Fixed_HP = true;
    m->Default_HP = 500;
    battle::Send(m->game_object(), battle_msg::Init_Enemy_Data, int32_t{25});
    EXPECT_EQ(m->hp, 500);
    // 200 at level 1 is 202; the hunting ground's fifth of it, 40. Sent first, it is overwritten.
    m->Default_DAMAGE = 200;
    battle::Send(m->game_object(), battle_msg::Init_Enemy_Lobby);
    battle::Send(m->game_object(), battle_msg::Init_Enemy_Data, int32_t{1});
    EXPECT_EQ(m->P_Damage, 202);
    battle::Send(m->game_object(), battle_msg::Init_Enemy_Lobby);
    EXPECT_EQ(m->P_Damage, 40);
}

TEST_F(MonsterWorld, TheOverheadBarShowsFromTheFirstChangeOfHealthButNeverOnABoss) {
    Enemy_Control* m = spawn(1, {0, 0, 0}, 0);  // level 0: its base 110
    Enemy_Control* boss = spawn(1, {5, 0, 0}, 0, true);
    ASSERT_TRUE(wake(m));
    ASSERT_TRUE(wake(boss));
    EXPECT_FALSE(m->OB_HPBAR->active_self());
    eh::Prefs::SetInt("TextOn", 1);
    world_.script_random();
    for (Enemy_Control* c : {m, boss}) {
        random_.floats = {100, 100};
        battle::Send(c->game_object(), battle_msg::Hit, DamagePacket{22, 0, 0});
    }
    EXPECT_TRUE(m->OB_HPBAR->active_self());
    EXPECT_FLOAT_EQ(m->xsize, 0.8f);  // 88 of 110
    EXPECT_FALSE(boss->OB_HPBAR->active_self());
    // The white bar falls behind at a whole bar a second.
    EXPECT_FLOAT_EQ(m->xsize_white, 1.0f);
    seconds(0.1f);
    EXPECT_NEAR(m->xsize_white, 0.9f, 0.02f);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(m->xsize_white, 0.8f);
}

TEST_F(MonsterWorld, AFiveSecondBurnTicksEveryPointSevenSecondsAndKeepsItsRemainder) {
    Enemy_Control* m = spawn(1, {0, 0, 0});
    ASSERT_TRUE(wake(m));
    m->hp = m->max_hp = 1000;
    eh::Prefs::SetInt("TextOn", 1);
    world_.script_random();
    random_.floats = {50};  // past the resist chance
    battle::Send(m->game_object(), battle_msg::Condition_Hit, ConditionPacket{1, 5});
    ASSERT_TRUE(m->BOOL_CONDITION[condition_index::Fire]);
    seconds(5.2f);
    EXPECT_FALSE(m->BOOL_CONDITION[condition_index::Fire]);
    // Below 1100 health a tick takes 10: six or seven ticks, by how the frames fall.
    const int ticks = (1000 - m->hp) / 10;
    EXPECT_TRUE(ticks == 6 || ticks == 7) << ticks;
    EXPECT_EQ((1000 - m->hp) % 10, 0);
    EXPECT_GT(m->Stream_Condition[condition_index::Fire], 0.0f);  // the part toward the next tick stays
}

TEST_F(MonsterWorld, ADeathPaysAndReportsToTheControllerOfItsSceneKind) {
    struct Case {
        const char* what;
        Scene scene;
        bool boss, copy, kill_heal;
        std::vector<std::string> lobby, field, run;
        int heals;
        size_t undead;
    };
    const std::vector<Case> cases = {
        // In a stage run the run controller serves the lobby's reports too.
        {"stage run monster", Scene::Battle, false, false, true, {"Get_Gold", "Get_Exp", "tokill_enemy 2"}, {}, {}, 1, 0},
        {"stage run boss", Scene::Battle, true, false, true, {"Get_Gold", "Get_Exp", "tokill_boss 2"}, {},
         {"Drop_Equipment_Items"}, 0, 1},
        {"field monster", Scene::Lobby, false, false, false, {"Get_Gold", "Get_Exp", "tokill_enemy 2"},
         {"Drop_Lobby_Equipment", "Drop_Lobby_Materials"}, {}, 0, 0},
        {"field boss", Scene::Lobby, true, false, false, {"Get_Gold", "Get_Exp", "tokill_boss 2"},
         {"Drop_Lobby_Equipment boss", "Drop_Lobby_Materials boss"}, {}, 0, 1},
        {"a copy", Scene::Battle, false, true, true, {}, {}, {}, 0, 0},
        {"another scene kind", Scene::Loading, false, false, false, {}, {}, {}, 0, 0},
    };
    auto without_amounts = [](std::vector<std::string> told) {
        for (std::string& t : told)
            if (t.rfind("Get_Gold ", 0) == 0 || t.rfind("Get_Exp ", 0) == 0) t = t.substr(0, t.find(' '));
        return told;
    };
    for (const Case& c : cases) {
        flags_->State_Scene = c.scene;
        lobby_.calls.clear();
        field_.calls.clear();
        run_.calls.clear();
        hero_side_.heals = 0;
        hero_side_.undead.clear();
        hero_side_.kill_heal = c.kill_heal;
        Enemy_Control* m = spawn(2, {0, 0, 0}, 1, c.boss);
        if (c.copy) battle::Send(m->game_object(), battle_msg::InIt_Copy);
        battle::Send(m->game_object(), battle_msg::Death_Now);
        EXPECT_EQ(without_amounts(lobby_.calls), c.lobby) << c.what;
        EXPECT_EQ(field_.calls, c.field) << c.what;
        EXPECT_EQ(run_.calls, c.run) << c.what;
        EXPECT_EQ(hero_side_.heals, c.heals) << c.what;
        ASSERT_EQ(hero_side_.undead.size(), c.undead) << c.what;
        if (c.undead) {
            EXPECT_EQ(hero_side_.undead[0], 3.0f) << c.what;
        }
    }
}

TEST_F(MonsterWorld, SummonsRefillOnlyThePointsWhoseCopyIsGone) {
    Enemy_Control* boss = spawn(52, {0, 0, 0}, 1, true);  // a deep wolf: two summon points, its own kind
    boss->Make_Monster_Term = 1;
    ASSERT_TRUE(wake(boss));
    seconds(1.0f);
    ASSERT_EQ(boss->NOW_MAKE_MONSTER.size(), 2u);
    eh::GameObject* first = boss->NOW_MAKE_MONSTER[0].get();
    eh::GameObject* second = boss->NOW_MAKE_MONSTER[1].get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->get_component<Enemy_Control>()->Copy_Enemy);
    seconds(2.0f);  // two more passes: both points still live
    EXPECT_EQ(boss->NOW_MAKE_MONSTER[0].get(), first);
    EXPECT_EQ(count("enemy_52"), 2);
    lobby_.calls.clear();
    battle::Send(*first, battle_msg::Death_Now);
    EXPECT_TRUE(lobby_.calls.empty());  // a copy pays and reports nothing
    seconds(4.0f);  // still lying there
    EXPECT_EQ(boss->NOW_MAKE_MONSTER[0].get(), first);
    seconds(1.6f);  // removed 4.5 s after its death, refilled at the next pass
    EXPECT_NE(boss->NOW_MAKE_MONSTER[0].get(), nullptr);
    EXPECT_NE(boss->NOW_MAKE_MONSTER[0].get(), first);
    EXPECT_EQ(boss->NOW_MAKE_MONSTER[1].get(), second);
    // The summoner's death takes its copies with it.
    battle::Send(boss->game_object(), battle_msg::Death_Now);
    EXPECT_TRUE(second->get_component<Enemy_Control>()->Dead_This);
}

TEST_F(MonsterWorld, ANovaWhoseChargeBeganBeforeDeathDoesNotFire) {
    Enemy_Control* alive = spawn(48, {0, 0, 0});  // a nova every 9 s after a 1 s charge
    Enemy_Control* dying = spawn(48, {6, 0, 0});
    for (Enemy_Control* m : {alive, dying}) m->Make_Nova_Term = 0.5f;
    seconds(0.55f);  // both charge
    battle::Send(dying->game_object(), battle_msg::Death_Now);
    seconds(1.0f);
    EXPECT_EQ(count("enemy_attack_flame_ring"), 1);
}

TEST_F(MonsterWorld, TheBossTimeCountsOnlyRunningFrames) {
    Enemy_Control* boss = spawn(2, {0, 0, 0}, 1, true);
    battle::Send(boss->game_object(), battle_msg::to_timer, 60.0f);
    seconds(30);
    EXPECT_NEAR(boss->time_size, 0.5f, 0.001f);
    flags_->game_state = 1;  // frozen
    seconds(10);
    flags_->game_state = 0;
    hero_side_.dead = true;  // the hero lies dead
    seconds(10);
    hero_side_.dead = false;
    engine().clock().scale = 0;  // paused
    seconds(10);
    engine().clock().scale = 1;
    EXPECT_NEAR(boss->time_size, 0.5f, 0.001f);
    EXPECT_NEAR(boss->Now_Timer, 30.0f, 0.02f);
    EXPECT_TRUE(lobby_.calls.empty());
    seconds(30.1f);
    EXPECT_EQ(lobby_.calls, std::vector<std::string>{"tofail_boss"});
    frames(1);
    EXPECT_EQ(count("boss_2"), 0);  // it leaves at once, without pay

    // The treasure chest of a stage run wins by its time instead.
    lobby_.calls.clear();
    Enemy_Control* chest = spawn(141, {0, 0, 0}, 1, true);
    battle::Send(chest->game_object(), battle_msg::to_timer, 1.0f);
    seconds(1.1f);
    EXPECT_EQ(run_.calls, std::vector<std::string>{"toclear_boss_chestking"});
    EXPECT_TRUE(lobby_.calls.empty());
}

TEST_F(MonsterWorld, TheChestTalliesEveryBlowThatLandsTheLethalOneToo) {
    Enemy_Control* chest = spawn(141, {0, 0, 0}, 1, true);
    ASSERT_TRUE(wake(chest));
    chest->hp = 150;
    eh::Prefs::SetInt("TextOn", 1);  // no numbers or words: no places drawn for them
    world_.script_random();
    random_.floats = {100, 0};  // a block roll of exactly 0 blocks even a block chance of 0
    battle::Send(chest->game_object(), battle_msg::Hit, DamagePacket{100, 0, 0});
    random_.floats = {100, 100};
    battle::Send(chest->game_object(), battle_msg::Hit, DamagePacket{100, 0, 0});
    EXPECT_EQ(chest->hp, 50);
    // The lethal blow, then the fourteen drop rolls of a boss (none succeeds).
    random_.floats = {100, 100};
    for (int i = 0; i < 14; ++i) random_.floats.push_back(100);
    battle::Send(chest->game_object(), battle_msg::Hit, DamagePacket{70, 0, 0});
    EXPECT_TRUE(chest->Dead_This);
    EXPECT_EQ(run_.calls, (std::vector<std::string>{"Get_Dam_M5 100", "Drop_Equipment_Items", "Get_Dam_M5 70"}));
    EXPECT_EQ(lobby_.calls, (std::vector<std::string>{"Get_Gold " + std::to_string(chest->DropGold),
                                                      "Get_Exp " + std::to_string(chest->DropExp), "tokill_boss 141"}));
}

}  // namespace
