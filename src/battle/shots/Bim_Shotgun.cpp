/*
 * Shares one damage packet among child shots and can release them in turn. `Set_Damage` is where
 * the packet and the knock-back go down to the children, so the knock-back messages must come
 * before it; a condition that comes later is still forwarded by `Set_Sp_On`. `start` and `update`
 * only switch children on and off.
 */
#include "battle/shots/Bim_Shotgun.h"

#include <algorithm>

#include "battle/battle_messages.h"
#include "data/rules/rule_math.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

const eh::MessageTable* Bim_Shotgun::messages() const {
    static const eh::MessageTable table = [] {
        auto b = eh::MessageTable::of<Bim_Shotgun>();
        battle::On(b, battle_msg::Set_Damage, &Bim_Shotgun::Set_Damage);
        battle::On(b, battle_msg::Set_Sp_On, &Bim_Shotgun::Set_Sp_On);
        battle::On(b, battle_msg::Get_KnockBack_Normal, &Bim_Shotgun::Get_KnockBack_Normal);
        battle::On(b, battle_msg::Get_KnockBack, &Bim_Shotgun::Get_KnockBack);
        return eh::MessageTable(b);
    }();
    return &table;
}

void Bim_Shotgun::awake() { FirstPos = transform().position(); }

void Bim_Shotgun::Set_Damage(DamagePacket packet) {
    // At least 1, so an empty list does not divide by zero.
    const int n = std::max<int>(1, static_cast<int>(Bullet_Ob.size()));
    // With `Damage_Up` 1.5, a packet of 100 and 4 children, each gets 37 (37.5 truncated), 148 in
    // all. A child that is gone still counts in n.
    senddata_bim_ = {rules::Float_To_Int(Damage_Up * static_cast<float>(packet.damage) / static_cast<float>(n)),
                     packet.kind, packet.hit};
    for (const auto& child : Bullet_Ob) {
        eh::GameObject* c = child.get();
        if (!c) continue;
        battle::Send(*c, battle_msg::Set_Damage, senddata_bim_);
        if (With_KnockBack)
            battle::Send(*c, battle_msg::Get_KnockBack,
                         KnockbackPacket{FirstPos.x, FirstPos.y, FirstPos.z, static_cast<float>(KnockPower)});
        else if (PLAYER_BULLET_KNOCK)
            battle::Send(*c, battle_msg::Get_KnockBack_Normal);
        shot_contact::Pass_Conditions(*c, BULLECT_SP_ON);
    }
}

void Bim_Shotgun::Set_Sp_On(int condition) {
    shot_contact::Switch_On(BULLECT_SP_ON, condition);
    for (const auto& child : Bullet_Ob)
        if (eh::GameObject* c = child.get()) battle::Send(*c, battle_msg::Set_Sp_On, int32_t{condition});
}

void Bim_Shotgun::Get_KnockBack(KnockbackPacket packet) {
    With_KnockBack = true;
    KnockPower = rules::Float_To_Int(packet.power);
}

void Bim_Shotgun::start() {
    if (!Bool_DelayShot) return;
    Delay_Max_Numb = static_cast<int32_t>(Bullet_Ob.size());
    for (const auto& child : Bullet_Ob)
        if (eh::GameObject* c = child.get()) c->set_active(false);
    // The first child leaves at once, so `update` goes on from index 1.
    Delay_Numb = 1;
    if (!Bullet_Ob.empty())
        if (eh::GameObject* first = Bullet_Ob.front().get()) first->set_active(true);
}

void Bim_Shotgun::update() {
    if (!Bool_DelayShot || Delay_Numb >= Delay_Max_Numb) return;
    Delay_Time_Stream += eh::Time::delta();
    if (Delay_Time_Stream < Delay_Time) return;
    if (eh::GameObject* c = Bullet_Ob[static_cast<size_t>(Delay_Numb)].get()) c->set_active(true);
    // Reset to zero, so a frame's overshoot is dropped and at most one child leaves per update.
    Delay_Time_Stream = 0;
    ++Delay_Numb;
}
