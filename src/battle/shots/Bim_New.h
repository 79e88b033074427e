// One shot of the hero: a flying shot launched by one push along its forward direction, or a
// melee shot that stays where it was made. The spawner arms it ("Set_Damage", and for the
// hero's attacks "Get_KnockBack_Normal" and "Set_Pass"); on touching a monster (tag "Enemy")
// it sends "Condition_Hit" for each condition it carries, then
//   - a melee shot: its hit effect at the monster, "Hit" and the plain knock-back; it stays;
//   - an exploding shot: bursts into its explosion object, armed with its packet and its
//     conditions, and is removed (it sends no "Hit" of its own);
//   - any other: its hit effect, "Hit" and the plain knock-back, then it passes on while its
//     pass count lasts (one less a monster) and is removed after that.
// The ground counts against the pass count like a monster; a wall shows the hit effect and
// the shot flies on; an exploding shot bursts on either. A melee shot ignores both.
#pragma once
#include <string>

#include "battle/shots/shot_contact.h"
#include "platform/core/math.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Body;
class Collider;
}  // namespace eh

class Bim_New : public eh::Component {
public:
    // ---- template settings
    std::string EF_HIT;           // the hit effect, or an exploding shot's explosion object
    bool Fixed_Damage = false;    // deals {Static_Damage, 1, 0} whatever it is sent
    int32_t Static_Damage = 10;
    bool Melee = false;           // does not fly, hits every monster it touches, stays
    float speed = 0;              // the launch: one force of this along the forward direction
    bool Explosion = false;       // bursts on its first contact with a monster, the ground or a wall
    eh::Ref<eh::Body> Rig;        // the flying body
    bool Bool_Wait_Collider = false;  // the collider is held off for a while after it is made
    eh::Ref<eh::Collider> Collider_On;
    float Time_Wait_Collider = 0.1f;

    // ---- armed by the spawner
    int32_t Pass = 0;             // further monsters (or ground contacts) it passes through
    bool With_KnockBack = false;  // has its own knock-back (suppresses the plain one)
    int32_t KnockPower = 1000;    // kept, not used on contact
    Shot_Conditions BULLECT_SP_ON{};
    bool PLAYER_BULLET_KNOCK = false;  // "Get_KnockBack_Normal" to each monster it hits
    DamagePacket senddata_bim_{};
    eh::Vec3 FirstPos{};
    ConditionPacket getfloatarray_{};

    void on_enable() override;
    void start() override;
    void on_trigger_enter(eh::Collider& other) override;
    const eh::MessageTable* messages() const override;

    void Set_Damage(DamagePacket packet);
    void Set_Sp_On(int condition) { shot_contact::Switch_On(BULLECT_SP_ON, condition); }
    void Set_Pass(int pass) { Pass = pass; }
    void Get_KnockBack_Normal() { PLAYER_BULLET_KNOCK = true; }
    void Get_KnockBack(KnockbackPacket packet);

private:
    eh::Routine Wait_Collider();
    // The explosion at the shot, armed with the packet and then the conditions.
    void Burst();
    void Hit_Effect(eh::Vec3 position);
    void Remove();
    bool gone_ = false;
    bool collider_held_ = false;  // the hold has run its course
};
