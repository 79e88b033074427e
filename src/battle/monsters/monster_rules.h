// The monster's rules that need no scene: how a blow is judged against its numbers, the
// drop rolls of its death, and what a boss bar shows of it. The monster controller calls
// them with its own numbers and the engine's draws; tests call them with chosen ones.
#pragma once
#include <functional>
#include <vector>

#include "data/game_types.h"

namespace monster_rules {

// ---------------------------------------------------------------- the hit rule

// What the hit rule reads of the monster.
struct Defence {
    int P_Def = 0;                          // defence
    float P_Block = 0;                      // block chance in percent
    int P_Default_Miss = 0;                 // evasion chance in percent
    float Debuff_Condition_Defense = 1;     // 0.5 while defence down runs
    int Debuff_Condition_Miss = 0;          // -20 while miss down runs
};

// The two uniform rolls in [0, 100], drawn miss first.
struct HitRolls {
    float miss = 100, block = 100;
};

enum class HitOutcome { Blocked, Missed, Landed };

struct HitResult {
    HitOutcome outcome = HitOutcome::Landed;
    int damage = 0;          // what the blow takes off (0 unless it lands)
    int raw = 0;             // damage minus the defence, before the floor of 1
    float miss_chance = 0;   // M = evasion + miss offset - hit value
    float block_chance = 0;  // block - hit value
};

// Block when b <= P_Block - h; else a miss when m <= evasion + miss offset - h; else the blow
// lands for max(1, d - trunc(defence factor x P_Def)). The subtractions run in 64 bits and
// saturate, and the product's truncation saturates, so no packet overflows. With the
// chances kept within 0..100 (the roster's ranges), a hit value of 1000 is never blocked
// nor missed; a hit value of 0 leaves the chances as they are.
HitResult Judge_Hit(const DamagePacket& packet, const Defence& monster, HitRolls rolls);

// The tick or extra hit of a condition: the rule's result y raised to 1 when below 1, and
// exactly 1 when `one_at_high_defence` (the fire tick and the four extra hits) and P_Def is
// above 10000.
int Condition_Damage(int rule_result, int P_Def, bool one_at_high_defence);

// ---------------------------------------------------------------- drop rolls

// What the drop rolls read of the monster and the event.
struct DropNumbers {
    bool boss = false;               // etc_index 1
    bool copy = false;               // a summoned copy: no payout and no drops
    bool static_drop = false;        // Bool_Static_Drop_Item
    int static_material = 1;         // Index_Drop_Material
    float static_percent = 0;        // Persent_Static_Drop_Item
    int monster_index = 0;           // INDEX_MONSTER (0: no soul)
    float soul_percent = 1;          // Drop_Soul_Persent
    bool event_on = false;           // Event_Main::ON_Event_Drop_Material
    int event_material = 1;          // Event_Main::Index_Drop_Material
};

// Where the numbers come from, in the order the rolls draw them.
struct DropDraws {
    std::function<float()> roll;                       // a uniform float in [0, 100]
    std::function<int()> normal_material;              // DataBaseScript::Get_Drop_Normal_Material_Index
    std::function<int()> normal_potion;                // DataBaseScript::Get_Drop_Normal_Potion_Index
    std::function<int()> rare_material;                // a uniform material 56..60
    std::function<float(float)> bonus;                 // B(p): Get_Plus_Value_Drop_Item_Total
    std::function<float(int kind, int etc)> base;      // Get_Normal_Drop_Persent_Item
};

struct Drop {
    enum Kind { Material, Potion, Soul } kind = Material;
    int index = 0;
    bool operator==(const Drop&) const = default;
};

// The rolls of a death, each a fresh roll r that succeeds when r <= its chance, in order:
// a material (B(10), a boss B(20)); a potion (5, no bonus); a boss's materials 1..5 (B(20)
// each), five of material 51 (B(7) each) and one of 56..60 (B(0.01)); the monster's own
// material (B of its chance); its soul when its index is above 0 (B of its chance); the
// event material while the event runs (1, a boss 2, no bonus). A copy draws nothing.
std::vector<Drop> Roll_Drops(const DropNumbers& monster, const DropDraws& draws);

// ---------------------------------------------------------------- the boss bars

// What the boss bars of a fight show of a boss (the stage run's and the hunting ground's
// alike): the fills, and the running conditions packed left to right, 45 units apart.
struct BossBarIcon {
    int condition = 0;
    float x = 0;     // 45 x its place in the row
    float fill = 0;  // the part still to run: 1 - seconds left / full duration
};
struct BossConditions {
    const bool* running = nullptr;       // BOOL_CONDITION[10]
    const float* seconds_left = nullptr;  // Stream_DEBuff[10]
    const float* full = nullptr;          // Max_Time_Debuff[10]
};
std::vector<BossBarIcon> Boss_Condition_Icons(const BossConditions& boss);

}  // namespace monster_rules
