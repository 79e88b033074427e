// The hero's stat load over the shipped tables: the figures of a fight's first load, the
// lobby's reload that keeps what the fight has run down, and the weapon specials of keys
// 1..28.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/hero/Hero_Stats.h"
#include "support/rules_world.h"

namespace {

using HeroStats = test_support::RulesOnShippedTables;

TEST_F(HeroStats, TheFirstLoadReadiesThePotionsHalfChargesTheSkillsAndFillsSp) {
    record().playerLevel = 12;
    record().playerExp = 345.7f;
    record().Potion_Have[0] = 3;
    record().Potion_Have[1] = 2;
    record().Potion_Have[2] = 1;
    const Hero_Stats s = Load_Hero_Stats(record(), db_, true, Hero_Stats{});

    EXPECT_EQ(s.P_Level, 12);
    EXPECT_EQ(s.P_Exp, 345);
    EXPECT_EQ(s.Need_Exp, 200 * 12 * 12 + 200);
    // The roll waits its 1 s; the skills of 15, 25 and 40 s stand half charged.
    const float cool[] = {1, 15, 25, 40}, charged[] = {0, 7.5f, 12.5f, 20};
    const int cost[] = {25, 30, 30, 40};
    for (int k = 0; k < kHeroSkills; ++k) {
        EXPECT_FLOAT_EQ(s.Skill_Cooltime[k], cool[k]) << "skill " << k;
        EXPECT_FLOAT_EQ(s.Skill_Cooltime_Stream[k], charged[k]) << "skill " << k;
        EXPECT_EQ(s.Skill_Cost[k], cost[k]) << "skill " << k;
    }
    // Every potion is ready: charged up to its cool-down (red 1 s, green and purple 60 s).
    for (int p = 0; p < kHeroPotions; ++p) {
        EXPECT_GT(s.Potion_Cooltime[p], 0) << "potion " << p;
        EXPECT_EQ(s.Potion_Cooltime_Stream[p], s.Potion_Cooltime[p]) << "potion " << p;
        EXPECT_FALSE(s.Potion_In_Using[p]);
    }
    EXPECT_FLOAT_EQ(s.Potion_Cooltime[0], 1);
    EXPECT_FLOAT_EQ(s.Potion_Cooltime[2], 60);
    EXPECT_FLOAT_EQ(s.Potion_Cooltime[3], 60);
    EXPECT_EQ(s.Potion_Have, (std::array<int32_t, 4>{3, 2, 1, 0}));
    EXPECT_FLOAT_EQ(s.P_Sp_Now, 100);
    EXPECT_EQ(s.P_Sp_Max, 100);
    EXPECT_GT(s.P_Max_Hp, 0);
    EXPECT_EQ(s.P_Hp, s.P_Max_Hp);
    EXPECT_FLOAT_EQ(s.P_Hp_White, static_cast<float>(s.P_Max_Hp));
    // Attacks every 0.5 s, wound up for 0.1 s at the hero's attack speed.
    EXPECT_FLOAT_EQ(s.P_FireRate, 0.5f);
    EXPECT_FLOAT_EQ(s.GUN_AT_SPEED_FORWARD, 0.1f / s.P_Charge_Speed_Attack);
    EXPECT_EQ(s.skill_ani_type_int, (std::array<int32_t, 4>{0, 1, 2, 4}));
}

TEST_F(HeroStats, TheReloadKeepsLevelPotionsCoolDownsAndSpAndRefillsHp) {
    record().playerLevel = 3;
    Hero_Stats fight = Load_Hero_Stats(record(), db_, true, Hero_Stats{});
    // What a fight has done to the hero since.
    fight.P_Level = 7;
    fight.P_Exp = 99;
    fight.Need_Exp = 10000;
    fight.Potion_Have = {1, 0, 4, 2};
    fight.Potion_Cooltime_Stream = {0.25f, 0, 30, 59};
    fight.Skill_Cooltime_Stream = {0.5f, 1, 2, 3};
    fight.P_Sp_Now = 40;
    fight.P_Hp = 1;
    fight.BOOL_DEBUFF[1] = true;
    fight.Stream_DEBuff[1] = 2.5f;
    // The lobby changed the record meanwhile (a new sword, a stored level of its own).
    record().playerLevel = 50;
    record().Potion_Have[0] = 9;

    const Hero_Stats s = Load_Hero_Stats(record(), db_, false, fight);
    EXPECT_EQ(s.P_Level, 7);
    EXPECT_EQ(s.P_Exp, 99);
    EXPECT_EQ(s.Need_Exp, 10000);
    EXPECT_EQ(s.Potion_Have, fight.Potion_Have);
    EXPECT_EQ(s.Potion_Cooltime_Stream, fight.Potion_Cooltime_Stream);
    EXPECT_EQ(s.Skill_Cooltime_Stream, fight.Skill_Cooltime_Stream);
    EXPECT_FLOAT_EQ(s.P_Sp_Now, 40);
    EXPECT_TRUE(s.BOOL_DEBUFF[1]);
    EXPECT_FLOAT_EQ(s.Stream_DEBuff[1], 2.5f);
    EXPECT_EQ(s.P_Hp, s.P_Max_Hp) << "a reload refills the hero";
    EXPECT_GT(s.P_Hp, 1);
}

TEST_F(HeroStats, EveryWeaponSpecialKeyTurnsOnItsEffectWithItsValue) {
    // Star 3, attack damage 1000. Values by key: 1..6, 15..21, 23, 26 give 5 a star; 7..10
    // give 10 a star + 50; 11..13 give 20 a star + 100; 14 gives 0.1 a star + 1; 22 gives
    // 10 a star; 24 gives 4; 25 and 28 give 3; 27 gives 2.
    using Check = std::function<void(const Hero_Stats&)>;
    struct Case {
        int key;
        Check check;
    };
    const auto trace = [](int n) {
        return [n](const Hero_Stats& s) {
            EXPECT_TRUE(s.BULLECT_SP_ON[n]);
            EXPECT_FLOAT_EQ(s.BULLET_SP_ON_PERSENT[n], 15);
        };
    };
    const auto bomb = [](int n) {
        return [n](const Hero_Stats& s) {
            EXPECT_TRUE(s.BULLECT_SP_Bomb_ON[n]);
            EXPECT_FLOAT_EQ(s.BULLET_SP_Bomb_ON_PERSENT[n], 15);
        };
    };
    const Case cases[] = {
        {1, trace(1)}, {2, trace(2)}, {3, trace(3)}, {4, trace(4)}, {5, trace(5)}, {6, trace(6)},
        {7, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_SWORD_CIRCLE_FIRE); EXPECT_EQ(s.SP_7_Sword_Fire_Damage, 800); }},
        {8, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_SWORD_CIRCLE_ICE); EXPECT_EQ(s.SP_8_Sword_Ice_Damage, 800); }},
        {9, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_SWORD_CIRCLE_ELECT); EXPECT_EQ(s.SP_9_Sword_Elect_Damage, 800); }},
        {10, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_SWORD_CIRCLE_POISON); EXPECT_EQ(s.SP_10_Sword_Dark_Damage, 800); }},
        {11, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_ELF_FIRE); EXPECT_EQ(s.SP_11_Elf_Fire_Damage, 1600); }},
        {12, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_ELF_ICE); EXPECT_EQ(s.SP_12_Elf_Ice_Damage, 1600); }},
        {13, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_ELF_ELECT); EXPECT_EQ(s.SP_13_Elf_Elect_Damage, 1600); }},
        {14, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_SP_Undead); EXPECT_FLOAT_EQ(s.SP_14_Undead_Time, 1.3f); }},
        {15, [](const Hero_Stats& s) { EXPECT_TRUE(s.Bool_Sp_Hp_Steel); EXPECT_EQ(s.SP_15_Kill_Heal, 15); }},
        {16, bomb(1)}, {17, bomb(2)}, {18, bomb(3)}, {19, bomb(4)}, {20, bomb(5)}, {21, bomb(6)},
        {22, [](const Hero_Stats& s) { EXPECT_EQ(s.W_Sp_22_Double, 30); }},
        {23, [](const Hero_Stats& s) { EXPECT_FLOAT_EQ(s.W_Sp_23_Dam, 1.15f); }},
        {24, [](const Hero_Stats& s) { EXPECT_FLOAT_EQ(s.W_Sp_24_Move_Speed, 1.12f); }},
        {25, [](const Hero_Stats& s) { EXPECT_EQ(s.W_Sp_25_Cri, 9); }},
        {26, [](const Hero_Stats& s) { EXPECT_FLOAT_EQ(s.W_Sp_26_Defense, 1.15f); }},
        {27, [](const Hero_Stats& s) { EXPECT_EQ(s.W_Sp_27_Miss, 6); }},
        {28, [](const Hero_Stats& s) { EXPECT_FLOAT_EQ(s.W_Sp_28_Attack_Speed, 1.09f); }},
    };
    Hero_Stats neutral;
    neutral.P_Dam = 1000;
    neutral.Reset_Weapon_Sp();
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        Hero_Stats s = neutral;
        EXPECT_TRUE(s.Set_Weapon_Sp(db_, c.key, 3));
        c.check(s);
    }
    // A key of 0 or below is no special at all; a key past the table changes nothing.
    for (int key : {0, -4, 29}) {
        Hero_Stats s = neutral;
        EXPECT_EQ(s.Set_Weapon_Sp(db_, key, 5), key > 0) << key;
        EXPECT_EQ(s.W_Sp_23_Dam, 1);
        EXPECT_EQ(s.SP_15_Kill_Heal, 1);
        EXPECT_FALSE(s.BULLECT_SP_ON[1] || s.BULLECT_SP_Bomb_ON[1] || s.Bool_SP_Undead);
    }
}

TEST_F(HeroStats, TheLoadAppliesBothSpecialsOfTheWornSword) {
    record().Equiped_Sword = 2;
    record().Elemental_1_Sword[2] = 23;       // damage x (1 + 5 x star %)
    record().Elemental_1_Sword_Rare[2] = 4;
    record().Elemental_2_Sword[2] = 7;        // the fire circle at (10 x star + 50) % of the damage
    record().Elemental_2_Sword_Rare[2] = 5;
    // Another sword's options are not the worn one's.
    record().Elemental_1_Sword[1] = 15;
    record().Elemental_1_Sword_Rare[1] = 5;
    const Hero_Stats s = Load_Hero_Stats(record(), db_, true, Hero_Stats{});
    EXPECT_EQ(s.P_w_index, 2);
    EXPECT_EQ(s.P_weapon_sp_1, 23);
    EXPECT_EQ(s.P_weapon_sp_2, 7);
    EXPECT_FLOAT_EQ(s.W_Sp_23_Dam, 1.2f);
    EXPECT_TRUE(s.Bool_SP_SWORD_CIRCLE_FIRE);
    EXPECT_EQ(s.SP_7_Sword_Fire_Damage, s.P_Dam) << "100 % at star 5";
    EXPECT_FALSE(s.Bool_Sp_Hp_Steel);
    EXPECT_EQ(s.SP_15_Kill_Heal, 1) << "no kill heal worn: its neutral value";
    EXPECT_EQ(Hero_Stats{}.SP_15_Kill_Heal, 1) << "a hero not yet loaded holds the same one";
    EXPECT_EQ(s.WP_SLASH_INDEX, tables().refWeapon[2].WP_SLASH_INDEX);
}

}  // namespace
