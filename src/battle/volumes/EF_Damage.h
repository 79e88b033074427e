// A damage volume: the explosion of a shot, a skill's area, a monster's burst or nova. Closed
// when it starts, it opens after `Active_Collider_This` seconds for `Des_Collider_This`; each
// matching collider that enters it is struck with its conditions and its packet (the hero
// side strikes monsters, the monster side the hero's body, pushing it away from the volume
// with `With_KnockBack`), and shows the hit effect above it. With `Repeat_Hit` the collider
// is switched off and on every `Repeat_Time` once it has opened, `Repeat_Num` times, so
// whatever stays inside is struck again; each strike carries the armed damage over
// `Repeat_Num`. Its removal belongs to its template.
#pragma once
#include <array>
#include <string>

#include "data/game_types.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Collider;
}

class EF_Damage : public eh::Component {
public:
    bool Collider_Start = false;
    bool Bool_Player = true;  // hero side (strikes "Enemy"); false: monster side (strikes "Player")
    bool Bool_In_Player = false;
    bool With_KnockBack = false;
    int KnockPower = 1000;
    bool With_Y_Pos_0 = false;
    float Active_Collider_This = 0;
    float Des_Collider_This = 0.7f;
    eh::Ref<eh::Collider> Collider_This;
    std::string EF_HIT;
    bool Repeat_Hit = false;
    int Repeat_Num = 1;
    float Repeat_Time = 0.1f;
    float Repeat_Time_Stream = 0;
    DamagePacket senddata_bim_{};
    std::array<bool, condition_index::kCount> BULLECT_SP_ON{};

    void awake() override;
    void start() override;
    void update() override;
    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;

    void Set_Damage(DamagePacket packet);
    void Set_Sp_On(int condition);
    void Get_KnockBack(KnockbackPacket packet);

private:
    eh::Routine Wait_Des_Collider();
    void Switch(bool on);
};
