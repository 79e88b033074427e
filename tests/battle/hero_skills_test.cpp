// The hero's skills and potions in the assembled battle scene: a skill's cost, cool-down,
// wind-up and magic packet (with the rarity's critical bonuses), the automatic skill's order
// and its unlock levels, the trace specials' shared roll, the level-up burst, the roll, and
// the four potions by hand and automatically. Skill and special objects are probes that
// write down what they are told.
#include <gtest/gtest.h>

#include "battle_scene.h"
#include "character/skills/Skill_Upgrades.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "data/data_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "hit_log.h"
#include "platform/store/prefs.h"

namespace {

using battle_test::BattleScene;
using battle_test::Probes;

// Each test starts from a new battle scene with a probe in place of each skill object, sets the
// hero's figures by hand, and reads the packet the probe was sent.
class HeroSkills : public ::testing::Test {
protected:
    void SetUp() override {
        eh::Prefs::SetInt("auto_on", 1);  // manual play: the hero stands by and attacks nothing
        // With the automatic potions off, a test's stock and HP change only by what it drinks
        // itself.
        eh::Prefs::SetInt("AutoPotion", 0);
        eh::Prefs::SetInt("AutoPotion_green", 0);
        eh::Prefs::SetInt("AutoPotion_pupple", 0);
        battle_test::Register_Probe(*w.engine, "probe");
        Player_Control& h = w.hero();
        // Skills use slots 1 to 3; slot 0 of the cool-down arrays belongs to the roll.
        for (int k = 1; k <= 3; ++k) h.OB_SKILL[k] = {"probe", {}};
        // High enough to open all three skills, of which the third needs level 9.
        h.P_Level = 50;
        w.frames(1);
    }
    // Skill k charged; the hero's damage figures plain: P_Dam 1000, no buff, magic hit 20.
    void ready(int k) {
        Player_Control& h = w.hero();
        // A cool-down stream counts up from 0, and the skill is ready once it reaches its
        // cool-down time.
        h.Skill_Cooltime_Stream[k] = h.Skill_Cooltime[k];
        h.P_Dam = 1000;
        h.P_Magic_Hit_Success = 20;
        // A magic critical needs a roll of at most 10 and adds 100 percent, before any bonus from
        // the skill's rarity.
        h.P_M_CriPer = 10;
        h.P_M_CriDam = 100;
    }
    Player_Control& hero() { return w.hero(); }
    BattleScene w;
};

TEST_F(HeroSkills, ASkillCostsItsSpWindsUpHalfASecondAndReleasesItsMagicPacket) {
    Player_Control& h = hero();
    ready(1);
    EXPECT_FLOAT_EQ(h.Skill_Cooltime[1], 15);
    EXPECT_EQ(h.Skill_Cost[1], 30);
    // Just under the cost: the refused cast must take no SP and start no wind-up.
    h.P_Sp_Now = 29.9f;
    h.toskill(1);
    EXPECT_FALSE(h.IsSkilling_Use) << "29.9 SP is short of 30";
    EXPECT_FLOAT_EQ(h.P_Sp_Now, 29.9f);

    h.P_Sp_Max = 30;
    h.P_Sp_Now = 30;
    h.P_Sp_Charge_Speed = 0;  // no SP comes back meanwhile
    h.skill_damage_persent_float[1] = 1.5f;
    h.skill_damage_plus[1] = 50;
    // From here random draws come from these lists: one float for the critical roll and one int,
    // in thousandths, for the damage spread.
    w.script_random();
    w.random.floats = {50};   // the critical roll: above 10, no critical
    w.random.ints = {1000};   // the damage spread: 1000 as it is
    h.toskill(1);
    EXPECT_TRUE(h.IsSkilling_Use);
    EXPECT_FLOAT_EQ(h.P_Sp_Now, 0);
    EXPECT_FLOAT_EQ(h.Skill_Cooltime_Stream[1], 0) << "the cool-down restarts";
    EXPECT_EQ(h.Skills_Cast, 1);
    h.toskill(2);
    EXPECT_EQ(h.Skilling_Index, 1) << "a cast winding up refuses another";

    // The wind-up is 30 frames at 60 a second, checked on both sides: nothing after 29, the object
    // after the 30th.
    w.frames(29);
    EXPECT_TRUE(Probes().empty()) << "still winding up after 29 frames";
    w.frames(1);
    ASSERT_EQ(Probes().size(), 1u) << "released at 0.5 s";
    // 50 + 1.5 x 1000, magic, the magic hit.
    EXPECT_EQ(Probes()[0].heard, std::vector<std::string>{"Set_Damage 1550/2/20"});
    EXPECT_FALSE(h.IsSkilling_Use);
    EXPECT_NEAR(Probes()[0].position.y, h.AttackPos->transform().position().y, 1e-4f) << "at the muzzle";
}

TEST_F(HeroSkills, ARarityFourSkillCritsOnRollsUpToThirtyWithFiftyMoreBonus) {
    Player_Control& h = hero();
    rules::Record().Skill_Rare[1] = 4;
    h.GetPlayerData(false);
    EXPECT_FLOAT_EQ(h.skill_plus_cri_per[1], 20) << "rarity 2 and above";
    EXPECT_FLOAT_EQ(h.skill_plus_cri_dam[1], 50) << "rarity 4 and above";
    // The probes are put in again and the plain figures set after GetPlayerData, so nothing it
    // derives from the record can replace them.
    for (int k = 1; k <= 3; ++k) h.OB_SKILL[k] = {"probe", {}};
    ready(1);
    h.skill_damage_persent_float[1] = 1.5f;
    h.skill_damage_plus[1] = 50;
    struct Case {
        float roll;
        const char* packet;
    } cases[] = {
        {30, "Set_Damage 3875/3/20"},    // 1550 + (100 + 50) x 1550 x 0.01
        {30.5f, "Set_Damage 1550/2/20"},
    };
    w.script_random();
    for (const Case& c : cases) {
        w.random.floats = {c.roll};
        w.random.ints = {1000};
        // Only the packet is built here, so the second case needs no SP, charge or wind-up.
        h.Set_Bim_Data_Active_Skill(1);
        const DamagePacket p = h.senddata_bim_active_skill;
        EXPECT_EQ("Set_Damage " + battle_test::Packet_Text(p), c.packet) << c.roll;
    }
}

// What the skill panel sells reaches the cast: orbs bought through every rarity (25 in all,
// 150 + 150 x 25 / 33 = 263 percent) and 20 levels for skill stones (50 + 20 x 50 / 20 = 100
// flat) make skill 1 strike for 100 + 2.63 x 1000, where 263 x 0.01 in single precision is a
// hair below 2.63 and the product's whole part is 2629: 2729. The rarity's critical bonus
// turns a roll of 30 (10 + 20) into 2729 + the whole part of 150 % of it (4093): 6822.
TEST_F(HeroSkills, TheCastCarriesTheOrbsAndLevelsBoughtInTheLobby) {
    Player_Control& h = hero();
    GameData& d = rules::Record();
    const DataBaseScript& db = *DataBaseScript::instance;
    Purse purse;
    // Every skill starts at rarity 1, so the loop below goes through all five rarities.
    for (auto& r : d.Skill_Rare) r = 1;
    for (int rarity = 1; rarity <= 5; ++rarity) {
        for (int orb = 1; orb <= 5; ++orb) {
            // Gold and materials are refilled before each purchase, so a price never stops the
            // loop and a refusal would come from the upgrade rules.
            d.gold = 1e9;
            for (int m = 1; m <= 60; ++m) d.Material_Have[static_cast<size_t>(m)] = 1000;
            ASSERT_TRUE(skill_upgrade::Buy_Orb(d, db, purse, skill_upgrade::Kind::Skill, 1, orb));
        }
        // The rarity advances once its five orbs are bought. After the fifth there is no further
        // step, which makes 25 orbs and 4 advances.
        if (rarity < 5) {
            ASSERT_TRUE(skill_upgrade::Advance(d, db, purse, skill_upgrade::Kind::Skill, 1));
        }
    }
    for (int lv = 0; lv < 20; ++lv) {
        d.Material_Have[material::Skill_Stone] = 1000000;
        ASSERT_TRUE(skill_upgrade::Buy_Level(d, db, purse, 1));
    }
    // Carries the bought upgrades from the record into the hero. ready(1) follows it, so that
    // P_Dam is exactly 1000 for the sums below.
    h.Set_Chanage_Data();
    ready(1);
    EXPECT_FLOAT_EQ(h.skill_damage_persent_float[1], 2.63f);
    EXPECT_EQ(h.skill_damage_plus[1], 100);
    w.script_random();
    w.random.floats = {30.5f};
    w.random.ints = {1000};
    h.Set_Bim_Data_Active_Skill(1);
    EXPECT_EQ("Set_Damage " + battle_test::Packet_Text(h.senddata_bim_active_skill), "Set_Damage 2729/2/20");
    w.random.floats = {30};
    w.random.ints = {1000};
    h.Set_Bim_Data_Active_Skill(1);
    EXPECT_EQ("Set_Damage " + battle_test::Packet_Text(h.senddata_bim_active_skill), "Set_Damage 6822/3/20");
}

TEST_F(HeroSkills, TheAutomaticSkillTakesTheFirstReadySkillSwitchedOnAndUnlocked) {
    Player_Control& h = hero();
    eh::Prefs::SetInt("AutoSkill", 1);
    for (int k = 1; k <= 3; ++k) eh::Prefs::SetInt("AutoSkill_" + std::to_string(k), 1);
    struct Case {
        int auto_1;
        int level;
        int expected;
        const char* why;
    } cases[] = {
        {1, 50, 1, "skills 1 and 3 ready: the first"},
        {0, 50, 3, "skill 1 switched off: skill 3"},
        {0, 8, 0, "skill 3 opens at level 9 (the shipped unlock levels)"},
    };
    for (const Case& c : cases) {
        eh::Prefs::SetInt("AutoSkill_1", c.auto_1);
        // Slot 0 is the roll. Skill 1 at 15 and skill 3 at 40 are charged, while skill 2 has just
        // restarted.
        h.Skill_Cooltime_Stream = {1, 15, 0, 40};  // skill 2 still charging
        // The case before may have begun a cast and paid for it, so the cast flag and the SP are
        // set afresh each time.
        h.IsSkilling_Use = false;
        h.P_Sp_Now = 100;
        h.P_Level = c.level;
        EXPECT_EQ(h.Check_Skill_Number_On(), c.expected) << c.why;
        h.Check_Auto_Skill();
        // Skilling_Index keeps its last value when nothing is cast, so it counts only while a cast
        // is under way; 0 stands for none.
        EXPECT_EQ(h.IsSkilling_Use ? h.Skilling_Index : 0, c.expected) << c.why;
    }
    h.IsSkilling_Use = false;
    // Skill 2 is charged now too, so the missing cast below is due to the switch and not to a
    // cool-down.
    h.Skill_Cooltime_Stream = {1, 15, 25, 40};
    h.P_Level = 50;
    eh::Prefs::SetInt("AutoSkill", 0);
    h.Check_Auto_Skill();
    EXPECT_FALSE(h.IsSkilling_Use) << "outside full auto nothing is cast by itself";
    eh::Prefs::SetInt("AutoSkill", 1);
    // One below 30, the cost of skill 1.
    h.P_Sp_Now = 29;
    EXPECT_EQ(h.Check_Skill_Number_On(), 0) << "short of every cost";
}

TEST_F(HeroSkills, TraceSpecialsShareOneRoll) {
    Player_Control& h = hero();
    ready(1);
    // Specials 2 and 5 have chances of 10 and 30 percent. A shared roll of 5 is within both, 20
    // only within the second, and 40 within neither.
    h.BULLECT_SP_ON[2] = h.BULLECT_SP_ON[5] = true;
    h.BULLET_SP_ON_PERSENT[2] = 10;
    h.BULLET_SP_ON_PERSENT[5] = 30;
    ItemManager& items = *ItemManager::instance;
    // Seven entries, so that indices 2 and 5 both find a probe.
    items.TRACE_SP = FxTemplates(7, FxTemplate{"probe", {}});
    struct Case {
        float roll;
        size_t fired;
    } cases[] = {{5, 2}, {20, 1}, {40, 0}};
    w.script_random();
    for (const Case& c : cases) {
        Probes().clear();
        w.random.floats = {c.roll};
        h.toskill_Passive_weapon_sp_trace();
        EXPECT_TRUE(Probes().empty()) << "the ping first, the object 0.1 s later";
        // Each special's object, with its own passive packet roll and spread.
        for (size_t i = 0; i < c.fired; ++i) {
            // Queued after the shared roll is drawn. Each object then takes one float and one int:
            // 50 is above the critical chance of 10, and 1000 leaves the damage at 1000.
            w.random.floats.push_back(50);
            w.random.ints.push_back(1000);
        }
        // Seven frames are about 0.117 s, just past the delay of 0.1 s.
        w.frames(7);
        EXPECT_EQ(Probes().size(), c.fired) << c.roll;
        for (const auto& p : Probes()) EXPECT_EQ(p.heard, std::vector<std::string>{"Set_Damage 1000/2/20"});
    }
}

TEST_F(HeroSkills, TheLevelUpBurstCarriesFiftyTimesTheDamage) {
    Player_Control& h = hero();
    ItemManager::instance->OB_SKILL_LVUP = {"probe", {}};
    h.P_Dam = 300;
    h.toskill_lvup();
    // The burst is there without a frame having run, as it has no wind-up. Its damage is 50 x 300
    // = 15000.
    ASSERT_EQ(Probes().size(), 1u);
    EXPECT_EQ(Probes()[0].heard, std::vector<std::string>{"Set_Damage 15000/2/100"});
    EXPECT_NEAR((Probes()[0].position - w.hero_at()).length(), 0, 1e-4f) << "at the hero";
}

TEST_F(HeroSkills, TheRollEndsTheAttackLockAndRunsAtRollSpeedForAMoment) {
    Player_Control& h = hero();
    const float run = h.runSpeed;
    // The roll has its own cool-down in slot 0 and must be charged before it can start.
    h.Skill_Cooltime_Stream[0] = h.Skill_Cooltime[0];
    h.IsAttacking = true;
    // Half a second of attack lock would outlast the roll itself, so its end after one frame is
    // the roll's doing.
    h.IsAttacking_Stream = 0.5f;
    h.toroll();
    EXPECT_TRUE(h.RollingBool);
    EXPECT_FLOAT_EQ(h.runSpeed, 25);
    EXPECT_FLOAT_EQ(h.Skill_Cooltime_Stream[0], 0);
    w.frames(1);
    EXPECT_FALSE(h.IsAttacking) << "the lock ends at the next frame";
    // A second call during the roll must not prolong it: the end is still measured from the first.
    // 1 + 22 frames are 0.38 s, still rolling, and two more make 0.42 s.
    h.toroll();
    w.frames(22);
    EXPECT_TRUE(h.RollingBool);
    w.frames(2);
    EXPECT_FALSE(h.RollingBool) << "0.4 s";
    EXPECT_FLOAT_EQ(h.runSpeed, run);
    h.toroll();
    EXPECT_FALSE(h.RollingBool) << "the roll charges 1 s";
    // 61 frames since the first roll, just over the 1 s it takes to charge.
    w.frames(36);
    h.toroll();
    EXPECT_TRUE(h.RollingBool);
}

TEST_F(HeroSkills, RedPotionsPerDrinkFollowTheSettingAndADrinkHealsThatManyTimes) {
    Player_Control& h = hero();
    // Indexed by the stored setting: the first five choices are one more than their index, while
    // the last jumps to 10.
    const int expected[] = {1, 2, 3, 4, 5, 10};
    for (int setting = 0; setting <= 5; ++setting) {
        eh::Prefs::SetInt("potion_uses", setting);
        h.Set_Potion_Uses();
        EXPECT_EQ(h.Potion_Uses[0], expected[setting]) << setting;
        EXPECT_EQ(h.RedPotion_One_Uses, expected[setting]);
        EXPECT_EQ(h.Potion_Uses[1], 1);
    }
    eh::Prefs::SetInt("potion_uses", 9);
    h.Set_Potion_Uses();
    EXPECT_EQ(h.Potion_Uses[0], 1) << "a stored value outside the choices reads as one";

    // Setting 4 means five potions a drink.
    eh::Prefs::SetInt("potion_uses", 4);
    h.Set_Potion_Uses();
    h.P_Max_Hp = 10000;
    h.P_Red_Potion_Ability_Persent = 10;
    h.P_Red_Potion_Ability = 20;
    h.P_Red_Potion_Duration_Heal = 0;
    h.Potion_Cooltime_Stream[0] = h.Potion_Cooltime[0];
    h.Potion_Have[0] = 4;
    h.P_Hp = 100;
    // A refused drink takes no potions and leaves the cool-down charged, so the next call can
    // succeed as soon as enough are held.
    h.topotion_use(0);
    EXPECT_EQ(h.Potion_Have[0], 4) << "4 held, 5 a drink: nothing";
    EXPECT_EQ(h.P_Hp, 100);
    h.Potion_Have[0] = 7;
    h.topotion_use(0);
    EXPECT_EQ(h.Potion_Have[0], 2);
    // 10 x 5 x 10000 x 0.01 + 5 x 20.
    EXPECT_EQ(h.P_Hp, 100 + 5000 + 100);
    // Five potions went, but it counts as one drink.
    EXPECT_EQ(h.Potions_Drunk, 1);
    EXPECT_FLOAT_EQ(h.Potion_Cooltime_Stream[0], 0);
}

TEST_F(HeroSkills, TheRedPotionHealsOnceAndThenOverTimeWithItsRarity) {
    Player_Control& h = hero();
    eh::Prefs::SetInt("potion_uses", 0);
    h.Set_Potion_Uses();
    h.P_Max_Hp = 1000;
    h.P_Hp = 100;
    // Natural healing is off, so every HP gained below comes from the potion.
    h.P_Heal_Natural = 0;
    h.P_Red_Potion_Ability_Persent = 10;
    h.P_Red_Potion_Ability = 20;
    h.P_Red_Potion_Duration_Heal = 7;
    h.P_Red_Potion_Duration_Max_Time = 3;
    h.Potion_Have[0] = 1;
    h.Potion_Cooltime_Stream[0] = h.Potion_Cooltime[0];
    h.topotion_use(0);
    EXPECT_EQ(h.P_Hp, 100 + 100 + 20);
    h.topotion_use(0);
    EXPECT_EQ(h.P_Hp, 220) << "none left";
    // One frame over a second, so exactly one tick of 7 has come.
    w.frames(61);
    EXPECT_EQ(h.P_Hp, 227) << "7 every full second";
    // 241 frames in all, over 4 s, yet only three ticks have healed: 220 + 3 x 7 = 241.
    w.frames(180);
    EXPECT_EQ(h.P_Hp, 241) << "for 3 s";
}

TEST_F(HeroSkills, TheGreenPotionRunsSixtySecondsAndIsRefusedMeanwhile) {
    Player_Control& h = hero();
    h.Potion_Have[2] = 3;
    EXPECT_FLOAT_EQ(h.Potion_Cooltime[2], 60);
    h.Potion_Cooltime_Stream[2] = h.Potion_Cooltime[2];
    h.topotion_use(2);
    EXPECT_EQ(h.Potion_Have[2], 2);
    // The potion is marked as running, and its speed factor applied, by the next frame.
    w.frames(1);
    EXPECT_TRUE(h.Potion_In_Using[2]);
    EXPECT_FLOAT_EQ(h.Buff_Potion_Green_Attack_Speed, h.Green_Potion_Abilty);
    h.topotion_use(2);
    EXPECT_EQ(h.Potion_Have[2], 2) << "refused while it cools down";
    // With the frame above this is 59.02 s, and the 62 frames further down bring it to 60.05 s,
    // just past the cool-down.
    w.frames(59 * 60);
    h.topotion_use(2);
    EXPECT_EQ(h.Potion_Have[2], 2) << "still refused after 59 s";
    w.frames(62);
    EXPECT_FALSE(h.Potion_In_Using[2]) << "it stops running as it is ready again";
    h.topotion_use(2);
    EXPECT_EQ(h.Potion_Have[2], 1);
}

TEST_F(HeroSkills, TheImmunePotionEndsEveryConditionAndTheAutomaticPotionsDrinkByThemselves) {
    Player_Control& h = hero();
    // The slots are red, immune, green and purple.
    h.Potion_Have = {5, 2, 2, 2};
    h.Potion_Cooltime_Stream = h.Potion_Cooltime;
    h.BOOL_DEBUFF[1] = true;
    h.Stream_DEBuff[1] = 3;
    h.topotion_use(1);
    w.frames(2);
    EXPECT_FALSE(h.BOOL_DEBUFF[1]);
    EXPECT_TRUE(h.Potion_In_Using[1]);

    eh::Prefs::SetInt("AutoPotion", 1);
    eh::Prefs::SetFloat("Potion_float", 0.5f);
    eh::Prefs::SetInt("AutoPotion_green", 1);
    eh::Prefs::SetInt("AutoPotion_pupple", 1);
    // One HP above half, with the threshold at 0.5: green and purple are drunk at once while red
    // waits.
    h.P_Hp = h.P_Max_Hp / 2 + 1;
    w.frames(1);
    // The immune potion's 1 comes from the drink by hand above; the automatic potions leave it
    // alone.
    EXPECT_EQ(h.Potion_Have, (std::array<int32_t, 4>{5, 1, 1, 1})) << "above the threshold no red potion";
    h.P_Hp = h.P_Max_Hp / 2;
    w.frames(1);
    EXPECT_EQ(h.Potion_Have[0], 4) << "at the threshold the red one";
    w.frames(60);
    EXPECT_EQ(h.Potion_Have, (std::array<int32_t, 4>{4, 1, 1, 1})) << "green and purple run: no second drink";
}

// The limit is compared with the stock before the pickup and does not cut the result: 4 is below
// 5, so 4 + 3 = 7 stands.
TEST_F(HeroSkills, APotionPickupAddsWhileBelowTheLimit) {
    Player_Control& h = hero();
    h.Max_Potion_Have[2] = 5;
    h.Potion_Have[2] = 4;
    h.Plus_Potion(2, 3);
    EXPECT_EQ(h.Potion_Have[2], 7) << "below the limit: the whole pickup, past it";
    h.Plus_Potion(2, 1);
    EXPECT_EQ(h.Potion_Have[2], 7) << "at or above the limit: nothing";
    h.Plus_Potion(7, 1);  // no such potion: nothing
}

}  // namespace
