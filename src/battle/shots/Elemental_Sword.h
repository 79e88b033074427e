// A sword circle of the hero's weapon specials: a blade turning around the hero that strikes
// every monster it passes (tag "Enemy") with "Condition_Hit" for each condition it carries,
// its hit effect at the monster and "Hit"; it is never removed by a contact. Each time it is
// switched on it takes its damage from the hero: {the element's damage, 10, 100} for the
// element flags set, in the order fire, ice, electric, dark (the last set one wins).
#pragma once
#include <string>

#include "battle/shots/shot_contact.h"
#include "platform/engine/component.h"

namespace eh {
class Collider;
}

class Elemental_Sword : public eh::Component {
public:
    bool Bool_Sp_7_Sword_Fire = false, Bool_Sp_8_Sword_Ice = false;
    bool Bool_Sp_9_Sword_Elect = false, Bool_Sp_10_Sword_Dark = false;
    std::string EF_HIT;  // optional
    Shot_Conditions BULLECT_SP_ON{};
    DamagePacket senddata_bim_{};
    ConditionPacket getfloatarray_{};

    void on_enable() override;
    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;

    void Set_Damage(DamagePacket packet) { senddata_bim_ = packet; }
    void Set_Sp_On(int condition) { shot_contact::Switch_On(BULLECT_SP_ON, condition); }
};
