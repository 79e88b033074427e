// The hero's bombs. Both burst into their explosion object (`FX_HIT`), armed with the packet
// they were given, and are removed:
//   - `Bomb` on touching a monster (it ignores every other contact);
//   - `Bomb_Throw`, thrown by one push along its forward direction as it starts, when its
//     fuse of `Bomb_Time` seconds runs out, or at once on touching a monster when
//     `Bool_Explosion_Enemy_Hit` (otherwise it passes through monsters).
#pragma once
#include <string>

#include "data/game_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Body;
class Collider;
}  // namespace eh

class Bomb : public eh::Component {
public:
    std::string FX_HIT;  // the explosion
    DamagePacket senddata_bim_{};

    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;
    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }

private:
    bool gone_ = false;
};

class Bomb_Throw : public eh::Component {
public:
    float Speed = 0;      // the throw: one force of this along the forward direction
    float Bomb_Time = 2;  // the fuse, in seconds
    std::string FX_HIT;   // the explosion
    bool Bool_Explosion_Enemy_Hit = false;
    eh::Ref<eh::Body> Rig;
    DamagePacket senddata_bim_{};

    void start() override;
    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;
    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }

private:
    eh::Routine Bomb_Explo();
    void Explode();
    bool gone_ = false;
};
