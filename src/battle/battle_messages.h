// The words the objects of a fight use with each other: the named messages with the one
// value each carries, the collision tags contacts are told apart by, and the fixed names of
// the points that are looked up in the scene.
//
// Each message is declared once here with its value type, so a sender and a receiver cannot
// disagree about it: the engine never converts a value, and an int sent to a float handler
// would reach nothing without a word.
//
//     battle::Send(shot, battle_msg::Set_Damage, packet);          // a DamagePacket or nothing
//     battle::Send(monster, battle_msg::Death_Now);
//     .on(battle_msg::Hit.name, &Enemy_Control::Hit)              // or, checked:
//     battle::On(table, battle_msg::Hit, &Enemy_Control::Hit);    // void Hit(DamagePacket)
//
// Every battle message goes with the receiver optional: a target without the operation
// ignores it. "SetOB" alone requires a receiver (battle::Send_Required); when nothing takes
// it the engine writes an error line.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "data/game_types.h"
#include "platform/core/math.h"
#include "platform/engine/typed_message.h"

// A message name and the type of the value it carries (`void`: none).
template <class V>
using BattleMessage = eh::TypedMessage<V>;

namespace battle_msg {

// The pair {`EqType`, item key} of "Get_Eq" and "SetData".
using EqKey = std::array<int32_t, 2>;

// ---- arming shots, volumes and their explosions
inline constexpr BattleMessage<DamagePacket> Set_Damage{"Set_Damage"};
inline constexpr BattleMessage<int32_t> Set_Sp_On{"Set_Sp_On"};  // a `ConditionIndex` the contact inflicts
inline constexpr BattleMessage<int32_t> Set_Pass{"Set_Pass"};    // monsters a shot passes through
inline constexpr BattleMessage<void> Get_KnockBack_Normal{"Get_KnockBack_Normal"};
inline constexpr BattleMessage<void> Get_KnockBack_Near{"Get_KnockBack_Near"};
inline constexpr BattleMessage<KnockbackPacket> Get_KnockBack{"Get_KnockBack"};
inline constexpr BattleMessage<BuffPacket> Set_Buff_Time{"Set_Buff_Time"};
inline constexpr BattleMessage<eh::Vec3> Set_Enemy_Pos{"Set_Enemy_Pos"};  // the knock-back's source

// ---- contacts
inline constexpr BattleMessage<DamagePacket> Hit{"Hit"};
inline constexpr BattleMessage<DamagePacket> Damaged{"Damaged"};
inline constexpr BattleMessage<ConditionPacket> Condition_Hit{"Condition_Hit"};
inline constexpr BattleMessage<KnockbackPacket> Knockback_Hit{"Knockback_Hit"};
inline constexpr BattleMessage<BuffPacket> Buff_Hit{"Buff_Hit"};
inline constexpr BattleMessage<float> Heal_Persent{"Heal_Persent"};
inline constexpr BattleMessage<int32_t> Heal_Value{"Heal_Value"};
inline constexpr BattleMessage<void> Heal_Default{"Heal_Default"};
inline constexpr BattleMessage<void> Heal_Passive{"Heal_Passive"};
inline constexpr BattleMessage<eh::GameObject*> GetEnemyOb{"GetEnemyOb"};
inline constexpr BattleMessage<void> Des_This{"Des_This"};

// ---- monsters
inline constexpr BattleMessage<int32_t> Init_Enemy_Data{"Init_Enemy_Data"};  // the level
inline constexpr BattleMessage<void> Init_Enemy_Lobby{"Init_Enemy_Lobby"};
inline constexpr BattleMessage<void> Set_Dungeon_Monster{"Set_Dungeon_Monster"};
inline constexpr BattleMessage<void> InIt_Copy{"InIt_Copy"};
inline constexpr BattleMessage<float> to_timer{"to_timer"};  // seconds
inline constexpr BattleMessage<void> Death_Now{"Death_Now"};
inline constexpr BattleMessage<void> Bye_Enemy{"Bye_Enemy"};
inline constexpr BattleMessage<void> WaitDesTime{"WaitDesTime"};

// ---- drops
inline constexpr BattleMessage<EqKey> Get_Eq{"Get_Eq"};
inline constexpr BattleMessage<float> Get_Time{"Get_Time"};  // seconds until it collects itself
inline constexpr BattleMessage<int32_t> Set_Material_Index{"Set_Material_Index"};
inline constexpr BattleMessage<int32_t> Set_Soul_Index{"Set_Soul_Index"};
inline constexpr BattleMessage<int32_t> Set_Potion_Index{"Set_Potion_Index"};  // a `PotionIndex`

// ---- numbers, slashes and cards
inline constexpr BattleMessage<int32_t> SetDamageText{"SetDamageText"};
inline constexpr BattleMessage<int32_t> SetOB{"SetOB"};  // receiver required
inline constexpr BattleMessage<EqKey> SetData{"SetData"};

// ---- routines started by name on their own object
inline constexpr BattleMessage<float> WaitUndead{"WaitUndead"};
inline constexpr BattleMessage<KnockbackPacket> Knockback{"Knockback"};
inline constexpr BattleMessage<int32_t> skill_trace_use_passive{"skill_trace_use_passive"};
inline constexpr BattleMessage<int32_t> skill_use_passive{"skill_use_passive"};
inline constexpr BattleMessage<void> Wait_Attack_Btn{"Wait_Attack_Btn"};
inline constexpr BattleMessage<void> Wait_Attack_Ob{"Wait_Attack_Ob"};
inline constexpr BattleMessage<void> Wait_Shot_Double{"Wait_Shot_Double"};
inline constexpr BattleMessage<void> Wait_Dash{"Wait_Dash"};
inline constexpr BattleMessage<void> Rolling{"Rolling"};
// The monster's push away from the hero and toward its target (same name as the hero's
// contact message, another value: the two never meet).
inline constexpr BattleMessage<float> Knockback_Hit_Power{"Knockback_Hit"};
inline constexpr BattleMessage<float> KnockIn_Hit{"KnockIn_Hit"};
inline constexpr BattleMessage<float> Wait_Make_Nova{"Wait_Make_Nova"};

}  // namespace battle_msg

// The collision tag each battle object carries.
namespace battle_tag {
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Wall = "Wall";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view shield = "shield";
inline constexpr std::string_view mag = "mag";
inline constexpr std::string_view CarBox = "CarBox";
inline constexpr std::string_view ClearBox = "ClearBox";
}  // namespace battle_tag

// The points of the hero that are found by name.
namespace battle_name {
inline constexpr std::string_view PlayerTarget = "PlayerTarget";      // the aim point monsters take
inline constexpr std::string_view ItemBox_Player = "ItemBox_Player";  // where magnet drops fly
inline constexpr std::string_view Player_Pos = "Player_Pos";          // timed objects attach here
}  // namespace battle_name

namespace battle {

// Sends a battle message with the receiver optional; the value must be the message's own type.
inline constexpr auto& Send = eh::typed_send;
// The one message sent with a receiver required: the engine logs when nothing takes it.
inline constexpr auto& Send_Required = eh::typed_send_required;
// Declares a handler of a battle message; its parameter must take the message's value type.
inline constexpr auto& On = eh::typed_on;

}  // namespace battle
