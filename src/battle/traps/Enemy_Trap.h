// A floor trap standing in the scene: at start it arms itself with the level-1 damage of
// `Default_Damage` (kind normal; the hit value it was sent, else 0). Each time the hero's
// body enters it, its hit effect shows on the hero and "Damaged" goes to the hero; it stays.
// A "CarBox" that enters it is sent "Des_This" (it breaks). With `Bool_Destory` it removes
// itself after `destime` seconds.
#pragma once
#include <string>

#include "data/game_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Body;
class Collider;
}  // namespace eh

class Enemy_Trap : public eh::Component {
public:
    eh::Ref<eh::Body> Rig;
    eh::Ref<eh::Collider> ThisCollider;
    std::string EF_HIT;
    bool Bool_Destory = false;
    float destime = 10;
    float Time_Stream = 0;
    int Default_Damage = 50;
    DamagePacket senddata_bim_{};

    void start() override;
    void update() override;
    void on_trigger_enter(eh::Collider& other) override;
    void on_collision_enter(eh::Collider& other) override { on_trigger_enter(other); }
    const eh::MessageTable* messages() const override;

    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }

private:
    bool gone_ = false;
};

// A breakable car: on "Des_This" it leaves the first dust effect where it stands and its
// whole object `OB_PARENT` (its own when unset) is removed.
class Enemy_Car : public eh::Component {
public:
    eh::Ref<eh::GameObject> OB_PARENT;
    void Des_This();
    const eh::MessageTable* messages() const override;

private:
    bool broken_ = false;
};
