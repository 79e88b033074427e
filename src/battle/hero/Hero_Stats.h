// The hero's working numbers: what the stat load derives from the save record and the rules
// object, and what the hero's frame then runs down and charges up (SP, cool-downs, potions,
// buffs and conditions, the bars of the HUD). `Player_Control` is made of them, so the other
// battle objects read `Player_Control::instance->P_Level` and so on.
//
// The load itself is a plain function of the record, the rules and the numbers before it:
//
//     Hero_Stats next = Load_Hero_Stats(record, rules, /*first=*/false, hero);
//
// The first load of a fight takes level and experience from the record and starts the
// cool-downs (skills half charged, potions ready, SP full); every later load (the lobby's
// equipment, ability, skill or collection changes) keeps level, experience, potions in hand,
// cool-downs and SP as they were and refills HP. Everything else is derived afresh.
#pragma once
#include <array>
#include <cstdint>

struct GameData;
class DataBaseScript;

inline constexpr int kHeroSkills = 4;    // `SkillIndex` 0 the roll, 1..3 the skills
inline constexpr int kHeroPotions = 4;   // `PotionIndex`
inline constexpr int kHeroSpecials = 10; // trace and bomb specials 1..6 (slot 0 unused)
inline constexpr int kHeroSlots = 20;    // buff and condition slots, by `BuffIndex` / `ConditionIndex`

struct Hero_Stats {
    // ---- level and experience (the lobby's working copy)
    int32_t P_Level = 0;
    int32_t P_Exp = 0;
    int32_t Need_Exp = 0;
    float Float_Exp = 1;

    // ---- combat stats
    int32_t P_Dam = 0;                 // attack damage
    int32_t Default_Weapon_Damage = 0;
    int32_t P_Hp = 0;
    float P_Hp_White = 0;              // the trailing white bar
    int32_t P_Max_Hp = 0;
    int32_t P_Hit_Success = 0;
    int32_t P_Magic_Hit_Success = 0;
    int32_t P_Def = 0;
    int32_t P_Reduction = 0;           // flat reduction of damage taken
    float P_Miss = 0;
    float P_Block = 0;
    float P_Regist = 0;                // resist chance against any condition
    std::array<float, kHeroSlots> P_Regist_Div{};  // extra resist per `ConditionIndex`
    int32_t P_Pass = 0;                // monsters a shot passes through
    int32_t P_Heal_Natural = 0;
    float P_Heal_Natural_Time_Stream = 0;
    float P_Heal_Natural_Time_Max = 15;
    float P_Dam_Reduction = 1;         // multiplier of damage taken
    float P_CriPer = 0, P_CriDam = 0, P_M_CriPer = 0, P_M_CriDam = 0;
    float P_Charge_Speed_Attack = 1;   // attack speed multiplier
    float P_Double_Per = 0;            // double-shot chance
    int32_t P_HEAL_DEFAULT = 100;      // the default potion heal
    float P_Sp_Now = 0;
    int32_t P_Sp_Max = 100;
    float P_Sp_Charge_Speed = 1;
    float runSpeed = 0;
    float RollSpeed = 25;
    float RunSpeed_Ins = 0;            // the run speed kept during a roll
    float AT_RANGE = 4;                // attack range

    // ---- equipment in use
    int32_t P_w_index = 0;             // the worn sword
    int32_t P_w_lv = 0;                // its upgrade level
    int32_t P_weapon_sp_1 = 0, P_weapon_sp_2 = 0;  // its two weapon specials
    int32_t P_Skin = 0, P_Wing = 0, P_s_index = 0;
    std::array<int32_t, 5> P_Skill_Lv{};
    // From the worn sword's weapon row: animator, shot and slash of the weapon.
    int32_t WP_ANI_INDEX = 0, WP_BULLECT_INDEX = 0, WP_SLASH_INDEX = 0;

    // ---- attack timing
    float GUN_AT_SPEED_FORWARD = 0.1f;       // wind-up before a shot: 0.1 / attack speed
    float GUN_AT_SPEED_FORWARD_STREAM = 0;
    float P_FireRate = 0.5f;                 // seconds between attacks at speed 1
    float P_FireRate_Stream = 0;
    int32_t AT_NUM = 0;                      // combo step 0..4
    float AT_NUMB_Time = 0;                  // combo window
    float WAIT_ATTACK_TICK = 0.025f;         // delay before a shot spawns

    // ---- skills, by `SkillIndex`
    std::array<int32_t, kHeroSkills> skill_rare{};
    std::array<float, kHeroSkills> skill_damage_persent_float{};
    std::array<int32_t, kHeroSkills> skill_damage_plus{};
    std::array<float, kHeroSkills> skill_plus_cri_per{}, skill_plus_cri_dam{};
    std::array<int32_t, kHeroSkills> skill_ani_type_int{};
    std::array<float, kHeroSkills> Skill_Cooltime{}, Skill_Cooltime_Stream{};
    std::array<int32_t, kHeroSkills> Skill_Cost{};
    float Skill_Cooltime_Speed = 1;

    // ---- potions, by `PotionIndex`
    std::array<float, kHeroPotions> Potion_Cooltime{}, Potion_Cooltime_Stream{}, Potion_Duration_Stream{};
    std::array<bool, kHeroPotions> Potion_In_Using{};
    std::array<int32_t, kHeroPotions> Potion_Have{}, Max_Potion_Have{};
    std::array<int32_t, kHeroPotions> Potion_Uses{1, 1, 1, 1};  // potions taken per drink
    int32_t RedPotion_One_Uses = 1;
    int32_t P_Red_Potion_Ability = 0;
    float P_Red_Potion_Ability_Persent = 0;
    int32_t P_Red_Potion_Duration_Heal = 0;
    float P_Red_Potion_Duration_Max_Time = 0;
    bool Bool_red_potion_duration_heal = false;
    float P_Red_Potion_Duration_Stream_Time = 0, P_Red_Potion_Duration_Stream_Duration = 0;
    int32_t P_Immune_Potion_Hit_Heal = 0;
    float Green_Potion_Abilty = 0, Green_Potion_Abilty_Rare = 0;
    float Pupple_Potion_Abilty = 0, Pupple_Potion_Abilty_Rare = 0;
    // The potion multipliers in force (1 while no such potion runs).
    float Buff_Potion_Green_Move_Speed = 1, Buff_Potion_Green_Attack_Speed = 1;
    float Buff_Potion_Pupple_Damage = 1, Buff_Potion_Pupple_Cri_Dam = 1;

    // ---- weapon specials (the worn sword's two options; see Set_Weapon_Sp)
    // The kill heal's value with no kill-heal special worn: the one default of the hero's
    // wake, its member and every reset of the specials (the kill heal is only read while the
    // special is on, which sets its own value).
    static constexpr int32_t kNo_Kill_Heal = 1;
    std::array<bool, kHeroSpecials> BULLECT_SP_ON{};            // trace specials 1..6
    std::array<float, kHeroSpecials> BULLET_SP_ON_PERSENT{};
    std::array<bool, kHeroSpecials> BULLECT_SP_Bomb_ON{};       // bomb specials 1..6
    std::array<float, kHeroSpecials> BULLET_SP_Bomb_ON_PERSENT{};
    bool Bool_Sp_Hp_Steel = false;  // kill heal
    bool Bool_SP_Undead = false;
    bool Bool_SP_SWORD_CIRCLE_FIRE = false, Bool_SP_SWORD_CIRCLE_ICE = false;
    bool Bool_SP_SWORD_CIRCLE_ELECT = false, Bool_SP_SWORD_CIRCLE_POISON = false;
    bool Bool_SP_ELF_FIRE = false, Bool_SP_ELF_ICE = false, Bool_SP_ELF_ELECT = false;
    // The damages of the sword circles and elf drones.
    int32_t SP_7_Sword_Fire_Damage = 10, SP_8_Sword_Ice_Damage = 10, SP_9_Sword_Elect_Damage = 10;
    int32_t SP_10_Sword_Dark_Damage = 10;
    int32_t SP_11_Elf_Fire_Damage = 10, SP_12_Elf_Ice_Damage = 10, SP_13_Elf_Elect_Damage = 10;
    float SP_14_Undead_Time = 1;
    int32_t SP_15_Kill_Heal = kNo_Kill_Heal;
    int32_t W_Sp_22_Double = 0;        // double-shot chance + v
    float W_Sp_23_Dam = 1;             // damage x f
    float W_Sp_24_Move_Speed = 1;      // move speed x f
    int32_t W_Sp_25_Cri = 0;           // critical chance + v
    float W_Sp_26_Defense = 1;         // defence x f
    int32_t W_Sp_27_Miss = 0;          // miss chance + v
    float W_Sp_28_Attack_Speed = 1;    // attack speed x f

    // ---- buffs and conditions, 20 slots each
    std::array<bool, kHeroSlots> BOOL_BUFF{};
    std::array<float, kHeroSlots> Stream_Buff{}, Max_Time_Buff{};
    std::array<bool, kHeroSlots> BOOL_DEBUFF{};
    std::array<float, kHeroSlots> Stream_DEBuff{}, Max_Time_Debuff{};
    std::array<float, kHeroSlots> Stream_Condition_Debuff{}, Stream_Debuff_Dot_Delay{};
    // The factors in force (recomputed each frame from the running buffs and conditions).
    float Buff_1_Damage = 1, Buff_2_Attack_Speed = 1, Buff_3_Move_Speed = 1, Buff_4_Defense = 1;
    int32_t Buff_5_Cri = 0, Buff_6_Double = 0, Buff_7_Hit_Success = 0, Buff_8_Miss = 0;
    float DeBuff_Damage_Down = 1, DeBuff_Attack_Speed_Down = 1, DeBuff_Move_Speed_Down = 1;
    float DeBuff_Defense_Down = 1, DeBuff_Heal_Down = 1;
    int32_t DeBuff_Cri_Down = 0, DeBuff_Double_Down = 0, DeBuff_Hit_Success_Down = 0, DeBuff_Miss_Down = 0;

    // ---- what the HUD reads: bar fills 0..1 and the white bar's fall speed
    float Float_Hp = 1, Float_Hp_White = 1, Float_Mp = 1;
    float one_tick_white = 0;

    // ---- the weapon specials (pure: they change these numbers only)
    // Every special off, at its neutral value.
    void Reset_Weapon_Sp();
    // The specials' values (damages, times, factors) at their neutral values, the flags left.
    void Reset_Special_Values();
    // Turns on the special of option `key` 1..28 at `star`, with its value from the rules; a
    // key of 0 or below does nothing. Returns whether a key was applied (the special objects
    // are then refreshed by the hero).
    bool Set_Weapon_Sp(const DataBaseScript& rules, int key, int star);
    // The wind-up from the attack speed.
    void Set_Ani_AttackSpeed();

    // The multiplier of every move: buff, weapon special, condition and green potion.
    float Move_Factor() const {
        return Buff_3_Move_Speed * W_Sp_24_Move_Speed * DeBuff_Move_Speed_Down * Buff_Potion_Green_Move_Speed;
    }
};

// Derives the hero's numbers from `record` and `rules`. `record` must be the record the
// rules read (the live one). With `first` the level, experience, cool-downs, potions and SP
// start afresh; otherwise they are taken from `previous`, as is everything the load does
// not derive (buff and condition slots, the streams of the frame).
Hero_Stats Load_Hero_Stats(const GameData& record, const DataBaseScript& rules, bool first, const Hero_Stats& previous);
