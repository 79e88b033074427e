// A buff volume (a sword soul's cast, a skill's blessing): closed when it wakes, open after
// `Active_Collider_This` seconds for `Des_Collider_This`. The hero's body entering it is
// given "Buff_Hit" {i, `Buff_Time`[i]} for every buff switched on, in rising i, and the hit
// effect shows on the hero, carried with it. "Set_Buff_Time" {i, s} switches buff i on for s.
#pragma once
#include <array>
#include <string>

#include "data/game_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Collider;
}

class EF_Buff : public eh::Component {
public:
    static constexpr int kBuffs = 20;

    float Active_Collider_This = 0;
    float Des_Collider_This = 0.7f;
    eh::Ref<eh::Collider> Collider_This;
    std::string EF_HIT;
    std::array<bool, kBuffs> Buff_ON{};
    std::array<float, kBuffs> Buff_Time{};
    BuffPacket SendData{};

    void awake() override;
    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;

    void Set_Buff_Time(BuffPacket packet);
    void Set_Damage(DamagePacket) {}  // a buff volume takes no damage
    // Every buff's time.
    void SetTime(float seconds) { Buff_Time.fill(seconds); }

private:
    eh::Routine Wait_Des_Collider();
    void Switch(bool on);
};

// A healing field: the hero's body inside it is healed `HEAL_PERSENT` % of its most health
// at entry and again each `Stream_Term` seconds (the collider closes after a heal and is
// reopened at each period), with the heal effect above it.
class EF_Heal_Stream : public eh::Component {
public:
    eh::Ref<eh::Collider> Collider_This;
    float HEAL_PERSENT = 10;
    float Stream_Term = 1;
    float Stream_Time = 0;

    void update() override;
    void on_trigger_enter(eh::Collider& other) override;
};
