/*
 * Turns the save record and the rules' totals into the hero's working numbers. The load copies the
 * previous numbers, overwrites what it derives and returns the result, so whatever it doesn't
 * assign carries over. Order matters inside it: attack damage and attack speed come first, then
 * the worn weapon's specials are cleared and applied, because some take a share of that damage,
 * and the wind-up is worked out last. The specials are stored beside the base stats and not
 * multiplied into them, so clearing them never requires undoing a stat.
 */
#include "battle/hero/Hero_Stats.h"

#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rule_math.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"

namespace {

// `base` + `base` x `percent` / 100 in integers (a stat with its percentage bonus).
int32_t With_Percent(int32_t base, int32_t percent) {
    // The product is formed in 64 bits, so a large base can't overflow before Saturate_Int brings
    // the sum back to 32. The division drops the fraction: base 150 with 25 percent gives 150 +
    // 3750 / 100 = 187.
    return rules::Saturate_Int(int64_t{base} + int64_t{base} * percent / 100);
}

}  // namespace

// Set_Weapon_Sp only switches specials on, so this has to run before a weapon's specials are
// applied; otherwise those of the weapon worn before would stay active.
void Hero_Stats::Reset_Weapon_Sp() {
    BULLECT_SP_ON.fill(false);
    BULLET_SP_ON_PERSENT.fill(0);
    BULLECT_SP_Bomb_ON.fill(false);
    BULLET_SP_Bomb_ON_PERSENT.fill(0);
    Bool_Sp_Hp_Steel = false;
    Bool_SP_Undead = false;
    Bool_SP_SWORD_CIRCLE_FIRE = Bool_SP_SWORD_CIRCLE_ICE = Bool_SP_SWORD_CIRCLE_ELECT = false;
    Bool_SP_SWORD_CIRCLE_POISON = false;
    Bool_SP_ELF_FIRE = Bool_SP_ELF_ICE = Bool_SP_ELF_ELECT = false;
    Reset_Special_Values();
}

// Factors go back to 1 and added chances to 0, so formulas such as the shot damage can use them
// without testing whether a special is worn. The circle and drone damages go back to 10.
void Hero_Stats::Reset_Special_Values() {
    SP_7_Sword_Fire_Damage = SP_8_Sword_Ice_Damage = SP_9_Sword_Elect_Damage = SP_10_Sword_Dark_Damage = 10;
    SP_11_Elf_Fire_Damage = SP_12_Elf_Ice_Damage = SP_13_Elf_Elect_Damage = 10;
    SP_14_Undead_Time = 1;
    SP_15_Kill_Heal = kNo_Kill_Heal;
    W_Sp_22_Double = 0;
    W_Sp_23_Dam = 1;
    W_Sp_24_Move_Speed = 1;
    W_Sp_25_Cri = 0;
    W_Sp_26_Defense = 1;
    W_Sp_27_Miss = 0;
    W_Sp_28_Attack_Speed = 1;
}

bool Hero_Stats::Set_Weapon_Sp(const DataBaseScript& rules, int key, int star) {
    // Returning here leaves the specials as they are, so an empty option can't disturb the one
    // applied before it.
    if (key <= 0) return false;
    // One table value is used in three forms: v as it is, f as a factor and whole as an integer. A
    // value of 15 gives f = 1.15 for the damage, speed and defence specials, and whole = 15 for
    // the added chances.
    const float v = rules.Get_Data_Weapon_Sp_Value(key, star);
    const float f = 1 + v * 0.01f;
    const int32_t whole = rules::Float_To_Int(v);
    // The circles and drones deal their share of the attack damage.
    const auto share = [&] { return rules.Get_Persent_Plus_by_Damage(P_Dam, whole); };
    // Every case assigns and none adds. The cases that call share() read P_Dam, which must already
    // hold the new attack damage.
    switch (key) {
        case 1: case 2: case 3: case 4: case 5: case 6:
            // The key is the array index here, so slot 0 stays unused.
            BULLECT_SP_ON[key] = true;
            BULLET_SP_ON_PERSENT[key] = v;
            break;
        case 7: Bool_SP_SWORD_CIRCLE_FIRE = true; SP_7_Sword_Fire_Damage = share(); break;
        case 8: Bool_SP_SWORD_CIRCLE_ICE = true; SP_8_Sword_Ice_Damage = share(); break;
        case 9: Bool_SP_SWORD_CIRCLE_ELECT = true; SP_9_Sword_Elect_Damage = share(); break;
        case 10: Bool_SP_SWORD_CIRCLE_POISON = true; SP_10_Sword_Dark_Damage = share(); break;
        case 11: Bool_SP_ELF_FIRE = true; SP_11_Elf_Fire_Damage = share(); break;
        case 12: Bool_SP_ELF_ICE = true; SP_12_Elf_Ice_Damage = share(); break;
        case 13: Bool_SP_ELF_ELECT = true; SP_13_Elf_Elect_Damage = share(); break;
        case 14: Bool_SP_Undead = true; SP_14_Undead_Time = v; break;
        case 15: Bool_Sp_Hp_Steel = true; SP_15_Kill_Heal = whole; break;
        case 16: case 17: case 18: case 19: case 20: case 21:
            // Shifts the bomb keys onto the same slots 1 to 6 as the trace specials: key 16 goes
            // to slot 1 and key 21 to slot 6.
            BULLECT_SP_Bomb_ON[key - 15] = true;
            BULLET_SP_Bomb_ON_PERSENT[key - 15] = v;
            break;
        case 22: W_Sp_22_Double = whole; break;
        case 23: W_Sp_23_Dam = f; break;
        case 24: W_Sp_24_Move_Speed = f; break;
        case 25: W_Sp_25_Cri = whole; break;
        case 26: W_Sp_26_Defense = f; break;
        case 27: W_Sp_27_Miss = whole; break;
        case 28: W_Sp_28_Attack_Speed = f; break;
        default: break;  // a key past the table refreshes the objects and changes nothing
    }
    return true;
}

// Needs P_Charge_Speed_Attack to be set already and not 0. At a speed of 1.25 the wind-up is 0.1 /
// 1.25 = 0.08 seconds. Buffs and the weapon's speed special aren't part of it; they act through
// Attack_Rate.
void Hero_Stats::Set_Ani_AttackSpeed() { GUN_AT_SPEED_FORWARD = 0.1f / P_Charge_Speed_Attack; }

Hero_Stats Load_Hero_Stats(const GameData& record, const DataBaseScript& rules, bool first, const Hero_Stats& previous) {
    using rules::Entry;
    // Starting from a copy is what keeps running buffs, conditions and timers alive when equipment
    // changes in the middle of a fight.
    Hero_Stats s = previous;

    // Level and experience: the lobby's working copy, taken from the record only at first.
    if (first) {
        s.P_Level = record.playerLevel;
        s.P_Exp = rules::Float_To_Int(record.playerExp);
        // Follows from the level, so it is kept together with it on later loads.
        s.Need_Exp = rules.Need_Exp(s.P_Level);
    }

    // Equipment in use.
    s.P_w_index = record.Equiped_Sword;
    s.P_w_lv = Entry(record.Upgrade_Sword, s.P_w_index);
    s.P_s_index = record.Equiped_Sd;
    s.P_weapon_sp_1 = Entry(record.Elemental_1_Sword, s.P_w_index);
    s.P_weapon_sp_2 = Entry(record.Elemental_2_Sword, s.P_w_index);
    s.P_Skin = record.Equiped_Skin;
    s.P_Wing = record.Equiped_15_Wing;

    // Attack, accuracy, HP (every load refills the hero), defence.
    s.Default_Weapon_Damage = rules.Get_Total_Damage();
    // Must be final before the specials are applied, since circles and drones take their damage
    // from it.
    s.P_Dam = With_Percent(s.Default_Weapon_Damage, rules.Get_Total_Plus_Persent_Damage());
    s.P_Hit_Success = rules::Float_To_Int(rules.Get_Total_Hit_Success());
    s.P_Magic_Hit_Success = rules::Float_To_Int(rules.Get_Total_Magic_Hit_Success());
    s.P_Max_Hp = With_Percent(rules.Get_Total_Hp(), rules.Get_Total_Plus_Persent_Hp());
    s.P_Hp = s.P_Max_Hp;
    // Set level with the refilled HP, so the white bar has nothing to trail.
    s.P_Hp_White = static_cast<float>(s.P_Max_Hp);
    s.P_Def = rules.Get_Total_Defense();
    // Depends on the defence stored just above.
    s.P_Dam_Reduction = rules.Get_Damage_Reduction_by_def(s.P_Def);
    s.P_Reduction = rules.Get_Total_Reduction();

    // Speed, range, attack speed.
    s.runSpeed = rules.Get_Total_Move_Speed();
    s.AT_RANGE = rules.Get_Total_Range(true);
    // A bonus in percent becomes a multiplier: 20 gives 1.2, and no bonus gives 1.
    s.P_Charge_Speed_Attack = static_cast<float>(rules.Get_Total_Plus_Attack_Speed()) * 0.01f + 1;

    for (int i = 0; i < 5; ++i) s.P_Skill_Lv[i] = Entry(record.Skill_Lv, i);
    s.P_Pass = 0;
    s.P_Miss = static_cast<float>(rules.Get_Total_Miss());
    s.P_Regist = rules.Get_Total_Regist();
    for (int i = 0; i < kHeroSlots; ++i) s.P_Regist_Div[i] = rules.Get_Total_Regist_Div(i);
    s.P_Block = rules.Get_Total_Blocking();
    s.P_Double_Per = rules.Get_Total_Double_Persent();

    // Only a starting value; Set_Ani_AttackSpeed replaces it at the end of the load.
    s.GUN_AT_SPEED_FORWARD = 0.1f;
    // A wind-up in progress counts from 0 again after a load, while the interval stream
    // P_FireRate_Stream is left running.
    s.GUN_AT_SPEED_FORWARD_STREAM = 0;
    s.P_FireRate = 0.5f;

    s.P_CriPer = rules.Get_Total_Critical_Persent();
    s.P_CriDam = rules.Get_Total_Critical_Damage();
    s.P_M_CriPer = rules.Get_Total_Magic_Critical_Persent();
    s.P_M_CriDam = rules.Get_Total_Magic_Critical_Damage();

    s.P_HEAL_DEFAULT = rules.Get_Total_Heal_Value();
    s.P_Heal_Natural = rules.Get_Total_Natural_Heal();
    s.P_Heal_Natural_Time_Max = rules.Get_Total_Natural_Heal_Time();
    // Has to precede the first-load block, which fills P_Sp_Now from it.
    s.P_Sp_Max = 100;
    s.P_Sp_Charge_Speed = 1;

    for (int i = 0; i < kHeroSlots; ++i) {
        s.Stream_Debuff_Dot_Delay[i] = rules.Get_Duration_Dot_Time_Delay(i);
        s.Max_Time_Buff[i] = rules.Get_Duration_Time_Buff(i);
        s.Max_Time_Debuff[i] = rules.Get_Duration_Time_Debuff(i);
    }

    // The cool-downs start at the first load: the roll empty, the skills half charged, the
    // potions ready, SP full. Later loads keep them running.
    if (first) {
        s.Skill_Cooltime[0] = rules.Get_Coldtime_Roll();
        s.Skill_Cooltime_Stream[0] = 0;
        for (int k = 1; k < kHeroSkills; ++k) {
            s.Skill_Cooltime[k] = rules.Get_Data_Skill_Coldtime_Default(k);
            // With a cool-down of 8 the stream starts at 4, leaving half to wait.
            s.Skill_Cooltime_Stream[k] = s.Skill_Cooltime[k] / 2;
        }
        for (int k = 0; k < kHeroPotions; ++k) {
            s.Potion_Have[k] = Entry(record.Potion_Have, k);
            s.Potion_Cooltime[k] = rules.Get_Potion_Coldtime(k);
            // A stream equal to its cool-down means ready to drink.
            s.Potion_Cooltime_Stream[k] = s.Potion_Cooltime[k];
        }
        s.P_Sp_Now = static_cast<float>(s.P_Sp_Max);
    }
    for (int k = 0; k < kHeroPotions; ++k) s.Max_Potion_Have[k] = rules.Get_Potion_Can_Max_Numb(k);

    // The same percent-to-multiplier step as for attack speed: 30 gives 1.3.
    s.Skill_Cooltime_Speed = static_cast<float>(rules.Get_Total_Skill_Speed()) * 0.01f + 1;
    s.Skill_Cost[0] = 25;
    // Cool-down lengths are read again on every load, here and for the skills and potions below,
    // but the streams aren't touched. A charge in progress therefore survives even when its length
    // changes.
    s.Skill_Cooltime[0] = rules.Get_Data_Skill_Coldtime_Default(0);
    // Slot 0 is the roll, which gets only a cost and a cool-down, both set above; rarity, critical
    // and damage values are filled for the skills alone.
    for (int k = 1; k < kHeroSkills; ++k) {
        s.skill_rare[k] = Entry(record.Skill_Rare, k);
        s.skill_plus_cri_per[k] = rules.Get_total_Skill_Cri_Per_Up(k);
        s.skill_plus_cri_dam[k] = rules.Get_total_Skill_Cri_Dam_Up(k);
        s.Skill_Cooltime[k] = rules.Get_Data_Skill_Coldtime_Default(k);
        s.skill_damage_persent_float[k] = rules.Get_Data_Skill_Damage_Persent_float(k);
        s.skill_damage_plus[k] = rules.Get_Total_Data_Skill_Static_Damage(k);
        s.Skill_Cost[k] = rules.Get_Data_Skill_Cost_Default(k);
    }
    // The types don't follow the skill index throughout: skill 3 uses type 4.
    s.skill_ani_type_int = {0, 1, 2, 4};
    for (int k = 0; k < kHeroPotions; ++k) s.Potion_Cooltime[k] = rules.Get_Potion_Coldtime(k);

    s.P_Red_Potion_Ability = rules.Get_Total_Red_Potion_Ability();
    s.P_Red_Potion_Ability_Persent = rules.Get_Total_Red_Potion_Ability_Persent();
    s.P_Red_Potion_Duration_Heal = rules.Get_Total_Red_Potion_Rare_Ability();
    s.P_Red_Potion_Duration_Max_Time = rules.Get_Total_Red_Potion_Rare_Duration();
    s.P_Immune_Potion_Hit_Heal = rules.Get_Total_Immune_Potion_Rare_Ability();
    s.Green_Potion_Abilty = rules.Get_Total_Green_Potion_Ability_float();
    s.Pupple_Potion_Abilty = rules.Get_Total_Pupple_Potion_Ability_float();
    s.Green_Potion_Abilty_Rare = rules.Get_Total_Green_Potion_Rare_Move_Speed_Ability_float();
    s.Pupple_Potion_Abilty_Rare = rules.Get_Total_Pupple_Potion_Rare_Cri_Dam_Up_Ability_float();

    // The worn weapon's row: animator, shot, slash (a key the table lacks reads 0s).
    if (const RefWeapon* row = rules::Tables().refWeapon.find(s.P_w_index)) {
        s.WP_ANI_INDEX = row->WP_ANI_INDEX;
        s.WP_BULLECT_INDEX = row->WP_BULLECT_INDEX;
        s.WP_SLASH_INDEX = row->WP_SLASH_INDEX;
    } else {
        // Without this the copy would keep the indices of the weapon worn before.
        s.WP_ANI_INDEX = s.WP_BULLECT_INDEX = s.WP_SLASH_INDEX = 0;
    }

    // Reset first, then both options. If the two options share a key, the second one's value
    // replaces the first's.
    s.Reset_Weapon_Sp();
    // The option's rarity, looked up by the worn weapon, serves as the star.
    s.Set_Weapon_Sp(rules, s.P_weapon_sp_1, Entry(record.Elemental_1_Sword_Rare, s.P_w_index));
    s.Set_Weapon_Sp(rules, s.P_weapon_sp_2, Entry(record.Elemental_2_Sword_Rare, s.P_w_index));
    // Comes after the attack speed is known and overwrites the provisional wind-up.
    s.Set_Ani_AttackSpeed();
    return s;
}
