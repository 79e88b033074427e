// A monster's attack object: a swing or area that does not fly (`MELEE`) or a flying shot
// (`RANGE`), armed by the monster that makes it ("Set_Enemy_Pos", "Set_Damage",
// "Set_Sp_On"). On touching the hero's body (a solid collider tagged "Player") it sends "Condition_Hit" for each
// condition it carries, "Damaged" with its packet and, with a push, "Knockback_Hit" away
// from the monster; a flying shot is then removed unless it pierces, and is removed on
// striking a wall or the ground. It removes itself after `destime` seconds.
//
// The bursting, splitting and bouncing kinds, shields and scene obstacles come with the
// monsters' traps and volumes.
#pragma once
#include <array>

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
    bool Bool_HitSuccess = false;  // its hit cannot be blocked or missed (hit value 1000)
    bool Bool_Knockback = false;
    float Knockback_Power = 100;
    eh::Vec3 Vec3_Enemy_Pos{};
    float Speed = 8, Speed_Y = 0;  // a flying shot's launch, in units a second
    float destime = 0.3f, Time_Stream = 0;
    BimType Bimtype = BimType::MELEE;
    bool Type_Pass = false;
    DamagePacket senddata_bim_{};
    std::array<bool, 10> BULLECT_SP_ON{};

    void start() override;
    void update() override;
    void on_trigger_enter(eh::Collider& other) override;
    void on_collision_enter(eh::Collider& other) override { on_trigger_enter(other); }
    const eh::MessageTable* messages() const override;

    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }
    void Set_Sp_On(int condition);
    void Set_Enemy_Pos(eh::Vec3 position) { Vec3_Enemy_Pos = position; }

private:
    bool gone_ = false;
};
