/*
 * Gives the hit objects one shared way to keep, inflict and hand on conditions and to spawn armed
 * copies. `Send_Conditions` is for a struck monster and adds durations; `Pass_Conditions` is for
 * another hit object, which stores the bare indexes and inflicts them on its own contacts.
 */
#include "battle/shots/shot_contact.h"

#include "battle/battle_messages.h"
#include "data/rules/DataBaseScript.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"

namespace shot_contact {

void Switch_On(Shot_Conditions& on, int index) {
    // The index comes in by message, so it is checked before it is used on the fixed-size array.
    if (index >= 0 && index < condition_index::kCount) on[static_cast<size_t>(index)] = true;
}

void Send_Conditions(eh::GameObject& monster, const Shot_Conditions& on) {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    for (int i = 0; i < condition_index::kCount; ++i) {
        if (!on[static_cast<size_t>(i)]) continue;
        // Every sender takes the length from the rules, so a condition lasts the same time
        // whoever inflicts it; without the rules object the contact still tells the index.
        const float seconds = rules ? rules->Get_Duration_Time_Debuff(i) : 0.0f;
        battle::Send(monster, battle_msg::Condition_Hit, ConditionPacket{static_cast<float>(i), seconds});
    }
}

void Pass_Conditions(eh::GameObject& to, const Shot_Conditions& on) {
    for (int i = 0; i < condition_index::kCount; ++i)
        if (on[static_cast<size_t>(i)]) battle::Send(to, battle_msg::Set_Sp_On, int32_t{i});
}

eh::GameObject* Spawn(eh::Engine& engine, const std::string& name, eh::Vec3 position, eh::Quat rotation) {
    // An empty name means that the template has no effect, so the engine is not asked.
    if (name.empty()) return nullptr;
    return engine.instantiate(name, position, rotation);
}

eh::GameObject* Spawn_Armed(eh::Engine& engine, const std::string& name, eh::Vec3 position, eh::Quat rotation,
                            const DamagePacket& packet) {
    eh::GameObject* o = Spawn(engine, name, position, rotation);
    // The packet is sent before the caller gets the object, so whatever the caller sends follows
    // it.
    if (o) battle::Send(*o, battle_msg::Set_Damage, packet);
    return o;
}

}  // namespace shot_contact
