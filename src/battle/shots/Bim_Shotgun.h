// A spread of the hero's shots: child shots (`Bim_New`) inside one template. Armed with a
// packet {d, kind, hit}, it gives each of its n children {trunc(Damage_Up x d / n), kind,
// hit}, then its knock-back (its own from where it was made, or the plain one) and its
// conditions. The children fly together, or one after another every `Delay_Time` seconds.
#pragma once
#include <vector>

#include "battle/shots/shot_contact.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}

class Bim_Shotgun : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> Bullet_Ob;  // the child shots
    float Damage_Up = 1.5f;     // the factor of the spread's total damage
    int32_t KnockPower = 1000;  // the knock-back passed to the children
    bool With_KnockBack = false;
    bool Bool_DelayShot = false;  // release the children one after another
    float Delay_Time = 0.1f, Delay_Time_Stream = 0;
    int32_t Delay_Numb = 1, Delay_Max_Numb = 1;
    eh::Vec3 FirstPos{};  // where it woke: the source of the children's knock-back
    DamagePacket senddata_bim_{};
    Shot_Conditions BULLECT_SP_ON{};
    bool PLAYER_BULLET_KNOCK = false;

    void awake() override;
    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    // Only flags set before the packet arrives reach the children with it.
    void Set_Damage(DamagePacket packet);
    void Set_Sp_On(int condition);
    void Get_KnockBack_Normal() { PLAYER_BULLET_KNOCK = true; }
    void Get_KnockBack(KnockbackPacket packet);
};
