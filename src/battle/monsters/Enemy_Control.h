// A monster of a fight: normal monsters, bosses, the treasure-chest boss of the boss-score
// mode and the copies a summoner calls up, in the lobby's hunting ground and in stage runs.
//
// It owns the monster's numbers (health, damage, defence, chances, gold and experience),
// wakes after a start delay, runs a five-state behaviour each frame (chase the hero, wind up
// and fire an attack, pause, idle until the hero comes near, dead), fires its shot, calls up
// copies and novas on timers, counts down a boss's time limit, draws its health bar and
// reports to the scene's controller when it dies or leaves (battle/monsters/enemy_reports.h).
// How it takes blows, conditions, pushes and heals, dies and drops is in
// Enemy_Control_damage.cpp.
//
// The template (battle/monsters/monster_roster.h) sets its numbers and parts; the spawners
// tell it its level and role by messages right after they make it ("Init_Enemy_Data",
// "Init_Enemy_Lobby", "Set_Dungeon_Monster", "InIt_Copy", "to_timer"). Its target is the
// scene object named "PlayerTarget"; what it reads of the hero goes through
// `Hero_For_Monsters`.
//
// Decisions of this game beside the design:
// - A dead monster takes no further hits, conditions, heals or pushes.
// - A nova whose charge began before the monster died does not fire.
// - Products that can pass the int range are computed wider and saturate; float-to-int
//   conversions saturate (the rules object's helpers).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hero/Hero_Target.h"
#include "data/game_types.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Body;
class Collider;
class GameObject;
class NavAgent;
class Transform;
class Visual;
}  // namespace eh

class Enemy_Control : public eh::Component, public Hero_Target {
public:
    enum class STATE_MON : int32_t { SEARCH = 0, ATTACK = 1, DEATH = 2, IDLE = 3, WAIT = 4 };
    static constexpr int kConditions = 10;

    // ---- life
    bool Dead_This = false;   // dead or gone: nothing changes it any more
    bool Undead_Enemy = false;  // a lethal blow leaves it at 1 HP
    bool activethis = false;  // awake: false during the start delay
    float StartTime = 3;
    int INDEX_MONSTER = 0;
    float Drop_Soul_Persent = 1;
    int LV = 1;

    // ---- parts (set by the template)
    eh::Ref<eh::GameObject> OB_DIE_DESTORY;
    eh::Ref<eh::Body> ThisRigid;
    eh::Ref<eh::Collider> col;
    eh::Ref<eh::GameObject> OB_SHADOW;  // the blob shadow on the ground
    eh::Ref<eh::GameObject> OB_HPBAR, HPBAR, HPBAR_WHITE;
    eh::Ref<eh::NavAgent> navMeshAgent;
    std::vector<eh::Ref<eh::Visual>> Mat_RGBOB;  // the body's pictures
    eh::Color Mat_Normal = eh::Color::white();    // their own colour
    eh::Color Mat_White = eh::Color::white();     // the hit flash
    std::array<eh::Ref<eh::GameObject>, kConditions> EF_CONDITION{};

    // ---- state
    STATE_MON state = STATE_MON::SEARCH;
    std::array<bool, kConditions> BOOL_CONDITION{};
    std::array<float, kConditions> Stream_Condition{};
    std::array<float, kConditions> Stream_DEBuff{};
    std::array<float, kConditions> Max_Time_Debuff{};

    // ---- attack
    std::string bim;       // the attack shot's template
    std::string OB_SLASH;  // the swing effect's template (optional)
    eh::Ref<eh::GameObject> bim_pos;
    bool BOSS = false;
    bool BOSS_CHEST = false;
    bool REGIST_KNOCKBACK = false;
    bool Knockbacking = false;
    bool Knockback_Wait = false;
    bool Copy_Enemy = false;
    bool Bool_Sp_Normal_Attack = false;
    int Index_Sp_Normal_Attack = 0;
    float Pesent_Sp_Normal_Attack = 10;
    bool Bool_Static_Drop_Item = false;
    int Index_Drop_Material = 1;
    float Persent_Static_Drop_Item = 0;
    bool Fixed_HP = false;
    int Default_HP = 100, Default_DAMAGE = 40;
    int P_Def = 0;
    float P_Regist = 5;
    std::array<bool, kConditions> BOOL_SP_REGIST{};
    float speed = 3;
    float P_Block = 0;
    int P_Default_Miss = 0;
    int P_Hit_Success = 0;
    int hp = 0, max_hp = 0;
    float hp_white = 0;
    int P_Damage = 0;
    float at_interval = 1, at_interval_Stream = 0;
    float at_time_delay = 0.3f, at_time_delay_stream = 0;
    float at_after_idle_delay = 2;
    float activedist = 8;
    float attackdist = 2;
    std::string OB_DIE_NOVA;

    // ---- summons and novas
    bool Bool_Make_Monster = false;
    float Make_Monster_Term = 10, Make_Monster_Term_Stream = 0;
    std::vector<std::string> MAKE_MONSTER;
    std::vector<eh::Ref<eh::GameObject>> POS_MAKE_MONSTER;
    std::vector<eh::Ref<eh::GameObject>> NOW_MAKE_MONSTER;
    bool Bool_Make_Nova = false;
    float Nova_Dam_Per = 1, Make_Nova_WaitTime = 1, Make_Nova_Term = 10, Make_Nova_Term_Stream = 0;
    std::vector<std::string> MAKE_Nova;
    eh::Ref<eh::GameObject> POS_MAKE_NOVA;

    // ---- aim markers, target and bars
    std::vector<eh::Ref<eh::GameObject>> OB_AIM_GROND;
    eh::Vec3 Size_Aim_Ground{};
    float Size_Aim_Ground_y = 2;
    eh::Ref<eh::GameObject> target;  // the hero's aim point
    float dist = 0;
    bool Bool_DisShader = false;
    bool On_Viewed_HpBar = false;
    int DropGold = 0, DropExp = 0;
    DamagePacket senddata_bim_{};
    bool bool_ing_shooting = false;
    DamagePacket senddata_bim_skill{};
    float Debuff_Condition_Attack_Speed = 1, Debuff_Condition_Move_Speed = 1, Debuff_Condition_Damage = 1,
          Debuff_Condition_Defense = 1;
    int Debuff_Condition_Miss = 0, Debuff_Condition_Hit_Success = 0;
    float Debuff_Condtion_Heal_Down = 1;
    bool DataGeted = false;
    float xsize = 1, xsize_white = 1;
    bool Timer_On = false;
    float Max_Timer = 30, Now_Timer = 30, time_size = 1;
    int index_nov_ins = 0;
    float randnumb_normal_attack = 0;
    eh::Vec3 posup{0, 1, 0};

    // What the hero side's target searches may choose: alive and awake.
    bool Can_Be_Target() const override { return state != STATE_MON::DEATH && activethis; }

    // ---- the frame
    void start() override;
    void update() override;
    void late_update() override;
    const eh::MessageTable* messages() const override;

    // ---- set-up messages
    void Init_Enemy_Data(int level);
    void Init_Enemy_Lobby();
    void Set_Dungeon_Monster();
    void InIt_Copy();
    void to_timer(float seconds);
    void Bye_Enemy();

    // The attack's condition roll: a uniform roll in [0, 100] at most the chance.
    bool Check_Normal_Attack_With_Sp();
    // Redraws the white bar alone.
    void Update_Stream();
    // Redraws the health bar (after every change of health).
    void Set_HpBar();

    // ---- blows, conditions, pushes, heals and death (Enemy_Control_damage.cpp)
    void Hit(DamagePacket packet);
    void Damaged(DamagePacket packet);
    void Condition_Hit(ConditionPacket packet);
    void Get_KnockBack_Normal();
    void Get_KnockBack_Near();
    void Get_KnockBack(KnockbackPacket packet);
    void Get_KnockBack_Hit(float power);
    void Get_KnockIn_Hit(float power);
    eh::Routine Knockback(KnockbackPacket packet);
    void Heal_Value(int amount);
    void Heal_Persent(float percent);
    void Heal(int amount);
    void Death_Now();
    // The hero's bomb specials burst at the monster: the first at full damage, the others at
    // half (called by nothing in the game so far).
    void Explosion_Sp(int damage);
    void Death_This();
    // The ticks of the damage-over-time conditions (with the current health) and the extra
    // hits of a blow (with its damage).
    void GetDamage_Fire_Dot(int health);
    void GetDamage_Poison_Green_Dot(int health);
    void GetDamage_Poison_Dot(int health);
    void GetDamage_Blood_Dot(int health);
    void GetDamage_Elect_Hit(int damage);
    void GetDamage_Ice_Hit(int damage);
    void GetDamage_Fire_Hit(int damage);
    void GetDamage_Blood_Hit(int damage);

    // ++++ added by this project beside the named operations
    // The parent of the overhead bar and the glows, kept unturned while the body turns.
    eh::Ref<eh::GameObject> OB_OVERHEAD;
    // The white bar falls by this much health a second (the whole bar).
    float one_tick_white = 1;
    // The animator's two flags, shown by the body's pictures as "Idle" or "Move" (unless a
    // played state still holds, or the monster is dead).
    void Set_Animation(bool idle, bool run);
    // A state the body shows at once and holds for a while ("Attack", "Hit").
    void Play_Animation(const char* shown, float hold_seconds);

private:
    // the frame's steps
    void State_Step();
    void Fire();
    void Conditions_Step();
    void Summon_Step();
    void Nova_Step();
    void Timer_Step();
    void Show_Aim(bool on);
    void Switch_Off();
    void Leave_By_Time_Out();
    void Drop_Item();
    void Condition_Hit_Damage(int rule_result, bool one_at_high_defence, int style);
    void Flash();
    eh::Vec3 Target_Position() const;
    void Stand_Still();

    eh::Routine WaitStart();
    eh::Routine Attack_After_Wait();
    eh::Routine Wait_Make_Nova(float seconds);
    eh::Routine Knockback_Hit(float power);
    eh::Routine KnockIn_Hit(float power);
    eh::Routine Damaged_RGB();
    eh::Routine Remove_Later(float seconds);

    bool idle_ = true, run_ = false;
    bool death_anim_ = false;
    bool level_given_ = false;  // a level came by "Init_Enemy_Data"
    float hold_until_ = 0;
    // Places a bar's fill at `fraction` of its full width, kept to the left.
    static void Set_Fill(eh::GameObject* fill, float fraction);
};
