// A push-away volume: closed when it starts, open for `Des_Collider_This` seconds after
// `Active_Collider_This`, then closed. The first time the hero's body enters it shows its
// hit effect on the hero and, with a push, sends "Knockback_Hit" away from `Vec3_Enemy_Pos`
// (its own place unless "Set_Enemy_Pos" names another); then it closes for good. It deals no
// damage.
#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Body;
class Collider;
}  // namespace eh

class Enemy_Bim_Knock : public eh::Component {
public:
    eh::Ref<eh::Body> Rig;
    eh::Ref<eh::Collider> Collider_This;
    std::string EF_HIT;
    bool Bool_Knockback = true;
    float Knockback_Power = 100;
    eh::Vec3 Vec3_Enemy_Pos{};
    float Active_Collider_This = 0;
    float Des_Collider_This = 0.7f;
    bool Bool_Collider_Break = false;

    void awake() override;
    void start() override;
    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;

    void Set_Enemy_Pos(eh::Vec3 position) { Vec3_Enemy_Pos = position; }

private:
    eh::Routine Wait_Des_Collider();
    void Switch(bool on);
};
