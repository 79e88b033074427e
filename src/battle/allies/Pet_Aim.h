// The pet: a companion that walks on the navigation after a follow point of the hero, looks
// for the nearest living monster every 4 s, walks up to it until it is nearer than
// `TARGETTING_RANGE`, fires a shot at it after `Max_Time_Attack` of charge, then stands 2 s
// before it follows again; every `Max_Skill_Coldtime` it uses its skill around the hero.
// With `BOOL_ATTACK_TYPE` false it only follows and uses its skill. Nothing happens while
// the fight is frozen.
#pragma once
#include <string>

#include "data/game_types.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class NavAgent;
class Visual;
}  // namespace eh

class Pet_Aim : public eh::Component {
public:
    enum class STATE_MON { SEARCH = 0, ATTACK = 1, DEATH = 2, IDLE = 3, WAIT = 4 };

    eh::Ref<eh::GameObject> POS_PLAYER, POS_PLAYER_FOLLOW;
    eh::Ref<eh::Visual> Ani_Monster;  // "Attack" at each shot and skill; "Idle" or "Move"
    bool BOOL_ATTACK_TYPE = true;
    std::string Ob_Bim, FX_GUNFIRE;
    eh::Ref<eh::GameObject> Pos_Bim;
    std::string OB_SKILL;
    float Max_Skill_Coldtime = 10;
    float Stream_Skill_Coldtime = 0;
    DamagePacket senddata_bim_{};
    eh::Ref<eh::NavAgent> navMeshAgent;
    float speed = 7;
    eh::Ref<eh::GameObject> Rotation_Turret;
    float TARGETTING_RANGE = 10;
    float activedist = 16;
    float Player_Distance = 1;
    float Max_Time_Attack = 0.5f;
    float Stream_Time_Attack = 0;
    const float Time_Enemy_Check_Max = 4;
    float Time_Enemy_Check_Stream = 0;
    eh::Ref<eh::GameObject> target;
    float dis_enemy = 0, dis_player = 0;
    bool IsWalking = false, IsAttacking = false;
    STATE_MON STATE_THIS = STATE_MON::SEARCH;

    void awake() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }

private:
    void Search();
    void Shoot();
    void Stop();
    void Turn_To(eh::Vec3 point);
    void Look(const char* state);
    eh::Routine toSkill_Use();
    eh::Routine Shot_Normal();
    eh::Routine Shot_Wait();
};
