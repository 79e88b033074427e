// The allies that fight beside the hero without being steered.
//
// `Parts_Drone`: an elemental drone under the hero, switched on by the worn weapon's special
// (11 fire, 12 ice, 13 electric). Each time it is switched on it takes the hero's drone
// damage of its element as its packet {damage, 10, 100} (kind 10 shows in the passive
// number style); its aim tells it when to fire: after 0.5 s of wind-up its muzzle flash and
// its shot, armed with the packet and the conditions it names.
//
// `Parts_SwordSoul`: the worn sword soul (kind 17) under the hero. The hero's stat load
// tells it the worn index; it casts its buff volume (the spawner's `OB_BUFF_SKILL` by its
// first buff) on the hero every `Skill_Coldtime`, the first after a fifth of it.
//
// `Parts_Tower`, `Parts_Tower_enemy`: a friendly and an enemy turret that fire from a
// random muzzle every `at_speed` seconds; the enemy turret's packet is its level-1 damage.
//
// None of them acts while the fight is frozen.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/game_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Visual;
}

class Parts_Drone : public eh::Component {
public:
    eh::Ref<eh::Visual> Ani_Drone;  // shows "Attack" at each shot
    std::string Ob_Bim, FX_GUNFIRE;
    eh::Ref<eh::GameObject> Pos_Bim;
    DamagePacket senddata_bim_{};
    bool Bool_Sp_11_Elf_Fire = false, Bool_Sp_12_Elf_Ice = false, Bool_Sp_13_Elf_Elect = false;
    std::array<bool, condition_index::kCount> BULLECT_SP_ON{};

    void on_enable() override { Set_Sp_Setting(); }
    const eh::MessageTable* messages() const override;

    void Shot();
    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }
    // The packet of this drone's element from the hero's numbers (the last element set wins).
    void Set_Sp_Setting();

private:
    eh::Routine Shot_Routine();
};

class Parts_SwordSoul : public eh::Component {
public:
    bool Active_This = false;
    eh::Ref<eh::Visual> Ani_Drone;
    std::vector<eh::Ref<eh::GameObject>> OB_SWORDSOULS;  // by sword-soul index; 0 stands for none
    int SwordSoul_Index = 0;
    eh::Ref<eh::GameObject> Pos_Ping, Pos_Bim;
    BuffPacket senddata_buff_1{}, senddata_buff_2{};
    float Stream_Time = 0;
    float Skill_Coldtime = 5;
    int Buff_Index = 1;
    float Skill_Duration = 5;
    int Buff_Index_2 = 1;
    float Skill_Duration_2 = 5;

    void update() override;

    // The worn sword soul (0: none), from the hero's stat load.
    void DataGet_SwordSoul(int index);
    void SetOb(int index);
    void Shot();

private:
    eh::Routine Shot_Routine();
};

// The firing rhythm both turrets share.
class Turret_Rhythm : public eh::Component {
public:
    float at_speed = 1;
    float at_speed_Stream = 0;
    const float AS_PLUS = 1;
    std::string Ob_Bim, FX_GUNFIRE;
    std::vector<eh::Ref<eh::GameObject>> Pos_Bim;
    bool Active_This = true;
    DamagePacket senddata_bim_{};

    void start() override { at_speed_Stream = 0; }
    void update() override;
    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }
    const eh::MessageTable* messages() const override;

protected:
    void Fire();
};

class Parts_Tower : public Turret_Rhythm {
public:
    eh::Ref<eh::GameObject> OB_ACTIVE;  // shown while the turret is on
    void SetActive_Turret(bool on);
};

class Parts_Tower_enemy : public Turret_Rhythm {
public:
    int Default_Damage = 200;
    void start() override;
    void SetActive_Turret(bool on) { Active_This = on; }
};
