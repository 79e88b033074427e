// A monster's attack object: a swing or area that does not fly (`MELEE`) or a flying shot
// (`RANGE`), armed by the monster that makes it ("Set_Enemy_Pos", "Set_Damage",
// "Set_Sp_On"), or standing in the scene as an obstacle that arms itself.
//
// On touching the hero's body (a solid collider tagged "Player") it shows its hit effect,
// sends "Condition_Hit" for each condition it carries, "Damaged" with its packet and, with a
// push, "Knockback_Hit" away from the monster; a flying shot is then removed unless it
// pierces. A flying shot that strikes a wall or the ground leaves its hit effect and splits
// into `DIV_OB` (`Type_Div`) or is removed; a bouncing one ignores the ground. An exploding
// shot bursts into `EF_HIT` (armed with its packet and conditions) on the hero, a wall, the
// ground or when its time is up. A "shield" stops any of them without damage. It removes
// itself after `destime` seconds.
#pragma once
#include <array>
#include <string>

#include "data/game_types.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Body;
class Collider;
}  // namespace eh

class Enemy_Bim : public eh::Component {
public:
    enum class BimType { MELEE = 0, RANGE = 1 };

    eh::Ref<eh::Body> Rig;
    bool Bool_EF_HIT_In_Enemy = false;  // the hit effect shows on the hero, not at the shot
    std::string EF_HIT;                 // hit effect, or the burst of an exploding shot
    bool Bool_HitSuccess = false;       // its hit cannot be blocked or missed (hit value 1000)
    bool Bool_Knockback = false;
    float Knockback_Power = 100;
    eh::Vec3 Vec3_Enemy_Pos{};
    float Speed = 8, Speed_Y = 0;  // a flying shot's launch, in units a second
    float destime = 0.3f, Time_Stream = 0;
    BimType Bimtype = BimType::MELEE;
    bool Type_Explosion = false;
    bool Type_Bounce_Ground = false;
    bool Type_Pass = false;
    bool Type_Div = false;
    std::string DIV_OB;
    DamagePacket senddata_bim_{};
    bool Bool_Obstacle = false;  // a scene obstacle: arms itself at level 1 from `Default_Damage`
    int Default_Damage = 70;
    bool Static_Damage_Bool = false;  // always deals `Static_Damage`
    int Static_Damage = 10;
    std::array<bool, 10> BULLECT_SP_ON{};

    void start() override;
    void update() override;
    void on_trigger_enter(eh::Collider& other) override;
    void on_collision_enter(eh::Collider& other) override { on_trigger_enter(other); }
    const eh::MessageTable* messages() const override;

    void Set_Damage(DamagePacket packet);
    void Set_Sp_On(int condition);
    void Set_Enemy_Pos(eh::Vec3 position) { Vec3_Enemy_Pos = position; }

private:
    void Hit_Player(eh::GameObject& hero);
    void Strike();
    void Burst();
    void Split();
    void Arm(eh::GameObject& copy) const;
    void Remove();
    bool gone_ = false;
};
