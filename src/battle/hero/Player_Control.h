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
// The attacks, the skills and potions, and what hits the hero (damage, conditions, buffs,
// heals, death, pickups) come with their own work: their operations are declared below with
// bodies that do nothing yet, so callers are written against the whole hero.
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

    // ---- attacks, built with their own work (nothing yet)
    void Update_Attack() {}
    void toattack_btn() {}
    void Stop_Attack() { bool_ing_shooting = false; }
    eh::GameObject* Check_Near_Monster() { return nullptr; }

    // ---- skills and potions, built with their own work (nothing yet)
    void toroll() {}
    void toskill(int /*skill*/) {}
    void topotion_use(int /*potion*/) {}
    void Plus_Potion(int /*potion*/, int /*n*/) {}
    void toskill_lvup() {}
    void Update_Skilling() {}

    // ---- damage, conditions, buffs, heals, death and pickups, built with their own work
    // (nothing yet)
    void Update_State_Buff() {}
    void Update_Auto_Healing() {}
    void Heal(int /*value*/) {}
    void Heal_Passive() {}
    void Heal_All_Charge() {}
    void Undead_Time(float /*seconds*/) {}
    void Death_Player() {}
    void Get_Soul(int /*monster*/) {}
    void Get_Material(int /*material*/) {}
    void Get_Potion(int /*potion*/) {}
    void Get_Items(int /*type*/) {}
    void Get_Box(int /*box*/) {}
    void GET_DROPED_EQ(int /*eq_type*/, int /*key*/) {}

    // ++++ added by this project beside the named operations
    // The stream step of the frame (combo window, SP, bars, cool-downs, automatic potions).
    void Update_Stream(float dt);
    // The movement step of the frame.
    void Update_Move(float dt);
    // The search timer and the fall-out check, which run frozen or dead too.
    void Update_Always(float dt);
    // Whether the preference "auto_on" says automatic play (0).
    static bool Auto_Play_On();

private:
    void Walk_Effect(bool on);
    int moved_id_ = 0, lifted_id_ = 0;
    eh::Ref<Touch_Joystick> subscribed_;
};
