// The hero of a fight: one object in the lobby's hunting ground and one in a stage run,
// reached through `Player_Control::instance` (stored when it wakes). Its numbers are
// `Hero_Stats` (Hero_Stats.h), loaded from the save record and the rules when it starts and
// again whenever the lobby reports a change (`Set_Chanage_Data`); the other battle objects
// read them directly (`IsDead`, `IsUndead`, `P_Level`, `AT_RANGE`, `Potion_Have` ...).
//
// Each frame, while the game plays (`State_Main::game_state` 0) and the hero lives: the
// stream step (combo window, SP, HP bars, potion and skill cool-downs), buffs and
// conditions, movement, the attack, the target marker, the skill wind-up, the attack button
// and the attack lock. Always, frozen or dead: the target search timer and the fall-out
// check (below -20 it is put back at the start point of `Pos_Manager`).
//
// Movement goes through the character controller on the hero's object: the joystick's drag
// (or the keys) walks it at full speed in the drag's direction, the auto-play walks it along
// its facing, it falls at a constant speed while in the air, and at a height of 1 or more it
// is put back on the ground in the same frame.
//
// The attacks (Player_Attack.cpp): the nearest live monster within the attack range is the
// target; standing still in automatic play, or on the held attack button in manual play, the
// hero turns to it, winds up, lunges and makes its shot at the muzzle, armed with the packet
// of its damage, every 0.5 s at attack speed 1 (the 0.1 s wind-up inside it), with a second
// shot at half damage on a double-shot roll.
//
// What is done to the hero from outside (blows, conditions, buffs, heals, pushes, undead
// periods, death and the revive) is Player_Damage.cpp and Player_Buffs.cpp, over the pure
// rules of hero_rules.h. The skills and potions, and the pickups come with their own work:
// their operations are declared below with bodies that do nothing yet, so callers are written
// against the whole hero.
#pragma once
#include <array>
#include <string>

#include "battle/effects/ItemManager.h"
#include "battle/hero/Hero_Stats.h"
#include "data/game_types.h"
#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

namespace eh {
class CharacterController;
class GameObject;
class Visual;
class WorldCamera;
}  // namespace eh
class DataBaseScript;
class Touch_Joystick;

class Player_Control : public SceneSingleton<Player_Control>, public Hero_Stats {
public:
    // ---- state flags
    bool IsWalking = false;
    bool IsDead = false;
    bool IsUndead = false;          // no damage is taken
    bool IsSkilling_Use = false;    // a skill is winding up
    bool bool_ing_shooting = false; // an attack is winding up
    bool IsAttacking = false;       // the attack lock ...
    float IsAttacking_Stream = 0;   // ... and its seconds left
    bool Bool_Attack_Dash = false;  // attacks lunge forward (set by every stat load)
    bool meleefwd = false;          // the lunge is under way
    bool RollingBool = false;       // a roll is under way
    bool tweakedLastFrame = false;  // the joystick moved the hero this frame

    // ---- scene references (set by the scene's assembly)
    eh::Ref<eh::GameObject> OB_SHADOW;       // shown while the preference "ShadowOn" is not 0
    eh::Ref<eh::GameObject> POS_BODY_Y;      // the body point: hit effects, the lunge ray
    eh::Ref<eh::GameObject> POS_BOSS;        // where the hunting ground puts its boss
    eh::Ref<eh::GameObject> OB_SKINS_Script; // the appearance root
    eh::Ref<eh::GameObject> OB_SWORDSOUL_Script;
    eh::Ref<eh::GameObject> OB_PET;          // the pet: the worn one, else the scene's own
    int32_t Scene_Pet = 0;                   // the scene's own pet (0: none)
    eh::Ref<eh::GameObject> FX_WALK, FX_DASH;
    eh::Ref<eh::GameObject> OB_RANGE_SCALE;  // the range ring (scaled by the attack range)
    eh::Ref<Touch_Joystick> joystick;        // read by the auto-play: whether it is held
    eh::Ref<eh::GameObject> CamOb;           // the camera rig
    eh::Ref<eh::CharacterController> characterController;  // taken from the own object at wake
    eh::Ref<eh::Visual> playerani;           // the hero's look: "Move" while walking, "Idle" otherwise
    eh::Ref<eh::GameObject> AttackPos;       // the muzzle
    eh::Ref<eh::GameObject> Pos_Skill_Ping;
    eh::Ref<eh::GameObject> ArrowOb;         // the target marker
    // Weapon-special objects: 7..13 the sword circles and elf drones, 14 the undead glow.
    std::array<eh::Ref<eh::GameObject>, 15> SP_WEAPON_PASSIVE{};
    std::array<eh::Ref<eh::GameObject>, kHeroPotions> FX_Potion_Duration{};
    std::array<eh::Ref<eh::GameObject>, kHeroSlots> EF_BUFF{}, EF_DEBUFF{};
    eh::Ref<eh::WorldCamera> mainCamera;     // taken at wake

    // ---- templates from the spawner, by the stat load
    FxTemplate Bim;                                 // the worn weapon's shot
    std::array<FxTemplate, kHeroSkills> OB_SKILL{}; // skills 1..3 at their rarity

    // ---- targets
    eh::Ref<eh::GameObject> EnemyOb;  // the current target
    eh::Ref<eh::GameObject> TriggerOb;
    float Distance_Best = 0;
    float Stream_SeeEnemy_Time = 0;
    float Max_SeeEnemy_Time = 0.3f;
    bool Bool_SeeEnemy = true;  // a search is due (on the first frame too)

    // ---- the cast in progress
    int Skilling_Index = 0;
    float Stream_Skilling_Wait = 0;

    // ---- outgoing payloads, refilled before each send
    DamagePacket senddata_bim_, senddata_bim_half, senddata_bim_passive_skill, senddata_bim_active_skill;

    // ---- movement and the fall-out check
    eh::Vec3 totalMove{};   // the velocity applied through the controller each frame
    float gravity = 9.81f;  // the fall speed: minus the physics' gravity
    float Time_Stream_Check = 0;
    float Time_Max_Check = 1;

    // ---- life cycle
    void on_awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;
    const eh::MessageTable* messages() const override;

    // ---- the stat load
    // Derives every number (Load_Hero_Stats), then the scene's side: potions per drink, the
    // range ring, the shot template and the slash pool, the skill templates, the weapon-special
    // objects.
    void GetPlayerData(bool first);
    // The lobby's report of a change: level, experience, potions, cool-downs and SP stay, HP
    // is refilled.
    void Set_Chanage_Data();
    // The look rig, the sword soul and the pet follow what the record wears (hero_look.cpp).
    void Set_Look_And_Companions();
    using Hero_Stats::Set_Weapon_Sp;
    void Set_Weapon_Sp(int key, int star);
    void SetOn_SP_OB();
    void SetOB_Range();
    void Set_Potion_Uses();
    void Start_Quality_Data();
    void Awake_Passive_Data();

    // ---- movement
    void JoystickMovedEventHandler(eh::Vec3 drag);
    void StopMoving();
    void FaceMovementDirection(eh::Vec3 direction);
    // Turns toward the drag's direction without moving, and marks the frame as steered.
    void JoystickMovedEventHandler_Aim(eh::Vec3 drag);
    void Land_Ani();
    void Skill_Passive_Ani();
    void Update_Standing_Wait();
    void StopMoving_Aim() {}
    void Update_Moving_Foward() {}
    void HPBAR_MANAGER() {}

    // ---- targets: "GetEnemyOb" from the detector makes the monster the current target
    void GetEnemyOb(eh::GameObject* monster);

    // ---- attacks (Player_Attack.cpp)
    // The frame's attack step: the interval, and in automatic play the search and the
    // automatic attack (standing still with a target).
    void Update_Attack();
    // One attack of the held button (manual play), also without a target, straight ahead.
    void toattack_btn();
    void Stop_Attack() { bool_ing_shooting = false; }
    // The nearest live monster within the attack range (ties keep the one made first); one
    // nearer than 0.9 is pushed back.
    eh::GameObject* Check_Near_Monster();
    // A due search, its result stored as the target.
    void CheckEnemy();
    // A due search, the turn to the target, and a dead target dropped.
    void SeeEnemy();
    void SeeEnemy_Just();
    void CheckEnemyDeath();
    // Fills the shot's packet and the double shot's half packet (a new damage and critical
    // roll each time).
    void Set_Bim_Data_Shot();
    void toattack_shot();
    void Attack_Animation();
    void Attack_Ani(int state);
    void Dash_Forward();
    // Whether something solid stands within 2 ahead of the body point (then no lunge).
    bool Check_Ray_Forward();
    void to_FX_SLASH();
    void Check_Double_Shot();
    void Wait_Attack_Stand();
    eh::Routine Wait_Attack_Btn();
    eh::Routine Wait_Attack_Ob();
    eh::Routine Wait_Shot_Double();
    eh::Routine Wait_Dash();

    // ---- skills and potions (Player_Skills.cpp)
    // The roll: when no roll runs and its cool-down has charged; 0.4 s at the roll speed,
    // ending the attack lock at once. It costs no SP.
    void toroll();
    eh::Routine Rolling();
    // Skill 1..3: refused while a cast winds up, when dead, still charging or short of SP;
    // otherwise the SP is spent, the cool-down restarts and the 0.5 s wind-up begins.
    void toskill(int skill);
    void skill_use_start(int skill);
    void Skill_Ani(int n);
    // The wind-up of the frame; at 0.5 s the skill is released.
    void Update_Skilling();
    void skill_use_end(int skill);
    // A routine nothing starts: 0.5 s, then skill `skill` is released.
    eh::Routine skill_use(int skill);
    void Set_Bim_Data_Active_Skill(int skill);
    // The automatic skill after each attack (full auto: "AutoSkill" 1): the first of skills
    // 1, 2, 3 switched on and ready.
    void Check_Auto_Skill();
    int Check_Skill_Number_On();
    bool Auto_Skill_On(int skill) const;
    bool Bool_Skill_Charge_On(int skill) const;
    // The weapon's trace and bomb specials after each attack: one roll each for all six.
    void toskill_Passive_weapon_sp_trace();
    void toskill_Passive_weapon_sp();
    eh::Routine skill_trace_use_passive(int n);
    eh::Routine skill_use_passive(int n);
    void touse_weapon_skill_trace(int n);
    void touse_weapon_skill(int n);
    void touse_weapon_sp_trace(int n) { touse_weapon_skill_trace(n); }
    void touse_weapon_sp_bomb(int n) { touse_weapon_skill(n); }
    void Set_Bim_Data_Passive_Skill();
    // The level-up burst at the hero: {P_Dam x 50, magic, 100}.
    void toskill_lvup();
    // Potion 0..3: refused when dead, short of `Potion_Uses` or still cooling down.
    void topotion_use(int potion);
    // The red potion's heal for `n` potions taken, then its heal over time.
    void Heal_Potion(int n);
    // A potion pickup: + n while below the carry limit.
    void Plus_Potion(int potion, int n);

    // ---- what is done to the hero from outside (Player_Damage.cpp, Player_Buffs.cpp)
    // Messages: "Damaged", "Condition_Hit", "Buff_Hit", "Knockback_Hit", "Heal_Persent",
    // "Heal_Value", "Heal_Default", "Heal_Passive"; routines started by name: "WaitUndead",
    // "Knockback". A dead hero takes no further hit, condition, buff, push or heal (a revive
    // aside); a frozen or undead one no hit, condition or push.
    void Damaged(DamagePacket packet);
    void Condition_Hit(ConditionPacket condition);
    void Buff_Hit(BuffPacket buff);
    void Knockback_Hit(KnockbackPacket push);
    eh::Routine Knockback(KnockbackPacket push);
    // The one heal rule: lowered by heal down, up to the max HP, with its number.
    void Heal(int value);
    void Heal_Persent(float percent);
    void Heal_Value(int amount);
    void Heal_Default();
    void Heal_Passive();          // the kill heal, with its effect
    void Heal_All_Charge();       // the level-up: full heal (heal down still applies) and full SP
    void Heal_Value_Persent_Both(int amount, float percent);
    void Heal_Immune_Potion_Rare();
    void Check_Use_Immune_Potion_Rare();
    void Heal_Red_Potion_Duration();
    // Starts the red potion's heal over time (the red potion's drink calls it).
    void Check_Use_Red_Potion_Rare();
    // Undead periods: while one runs hits, conditions and pushes are ignored; overlapping
    // periods keep the hero undead until the latest of them ends.
    eh::Routine WaitUndead(float seconds);
    void Undead_Time(float seconds);  // unless dead (a boss's death: 3 s)
    void ToUndead(float seconds);
    void Death_Player();
    void ToRevive(float fraction);    // alive again at that part of the max HP, undead 6 s
    void ShakeCam();
    void Minus_Max_Hp();
    void Max_Hp_Up(int n);
    eh::Routine Wait_Debuff_FX();
    eh::Routine Damaged_RGB();
    // The ticks of damage over time (by the current HP) and the extra hits of a landed
    // blow (by its damage); each returns whether the hero still lives.
    bool GetDamage_Fire_Dot(int hp);
    bool GetDamage_Poison_Green_Dot(int hp);
    bool GetDamage_Poison_Dot(int hp);
    bool GetDamage_Blood_Dot(int hp);
    bool GetDamage_Fire_Hit(int damage);
    bool GetDamage_Elect_Hit(int damage);
    bool GetDamage_Ice_Hit(int damage);
    bool GetDamage_Blood_Hit(int damage);
    // Frame step 2b: the effect objects, the factors, the timers and damage over time.
    void Update_State_Buff();
    // Frame step 4.8: natural heal and the red potion's heal over time.
    void Update_Auto_Healing();

    // ---- pickups (Player_Pickups.cpp): each shows the pickup effect (none in sleep mode) and
    // books the item by the scene kind: in the lobby into its wallet (equipment granted and
    // saved at once, a potion added below its limit), in a stage run into the run's tallies
    // (equipment only shown: the run pays it at the clear; potions are not dropped there).
    void Get_Soul(int monster);
    void Get_Material(int material);
    void Get_Potion(int potion);
    void Get_Items(int type);
    void Get_Box(int box);
    void GET_DROPED_EQ(int eq_type, int key);
    void Pickup_Effect();

    // ++++ added by this project beside the named operations
    // The stream step of the frame (combo window, SP, bars, cool-downs, automatic potions).
    void Update_Stream(float dt);
    // The movement step of the frame.
    void Update_Move(float dt);
    // The search timer and the fall-out check, which run frozen or dead too.
    void Update_Hp_Bars(float dt);
    void Update_Always(float dt);
    // Whether the preference "auto_on" says automatic play (0), or a run forces it.
    static bool Auto_Play_On();
    // Automatic play for runs that no player steers (`--play`), held in memory only, so the
    // player's own setting is never written, whether the run ends or is killed.
    static inline bool Forced_Auto_Play = false;
    // The damage side's messages, joined to the hero's table.
    static void Damage_Messages(eh::MessageTable::Builder<Player_Control>& table);
    // Whether the game is frozen (`State_Main::game_state` not 0).
    static bool Game_Frozen();
    // Whether the immune potion runs.
    bool Immune_Potion_On() const;
    // Ends every running condition at the next frame (buff 9, the immune potion's drink).
    void End_All_Conditions();
    // Where the hero's numbers and words show: the body point.
    eh::Vec3 Body_Point() const;
    // An undead period left hanging when the routines stopped (the object switched off).
    void on_disable() override;
    // The attack's part (Player_Attack.cpp): the attack speed (interval seconds a second), the
    // automatic attack's stream, the shot made at the muzzle and armed, the routines' names,
    // and until when the look shows its attack state over walking and standing.
    float Attack_Rate() const;
    void Update_Attack_Stream(float dt);
    eh::GameObject* Fire_Shot(bool half);
    static void Attack_Messages(eh::MessageTable::Builder<Player_Control>& table);
    double Attack_Look_Until = 0;
    // The skills' and potions' part: the counts of this fight (skills cast, potions drunk:
    // drinks, not potions), the messages of the routines, the spawn of a hit object at the
    // muzzle armed with a packet.
    int32_t Skills_Cast = 0;
    int32_t Potions_Drunk = 0;
    static void Skill_Messages(eh::MessageTable::Builder<Player_Control>& table);
    eh::GameObject* Fire_At_Muzzle(const FxTemplate& t, const DamagePacket& packet);

private:
    void Walk_Effect(bool on);
    bool Attack_Look_Held() const;
    int moved_id_ = 0, lifted_id_ = 0;
    eh::Ref<Touch_Joystick> subscribed_;
    // What is done to the hero from outside.
    bool Condition_Damage_By(int (DataBaseScript::*rule)(int) const, int input, int style, bool one_at_high_defence);
    void Show_Glows(bool alive);
    int undead_periods_ = 0;  // undead routines still running
};
