// Which lobby features are open at the hero's level, and which red-dot badges are lit:
// pure rules over the hero's level, the unlock levels, the record, the wallet's counts and
// the countdowns. `Lobby_Unlock_Redon_Script` puts them on the lobby screen.
#pragma once
#include <array>
#include <cstdint>

struct GameData;
class DataBaseScript;
struct Unlock_Level_Table;

// Open at a level: the hero's level is at least the unlock level (0 is open from the start).
inline bool Unlock_Open(int32_t hero_level, int32_t unlock_level) { return hero_level >= unlock_level; }

// What the badges read beside the record: the wallet while the lobby runs (currencies and
// materials as they are now), the running flags of the twenty countdowns, and whether a
// level-goal reward waits.
struct Badge_Inputs {
    double gold = 0;
    int32_t ruby = 0, bcoin = 0, sp = 0;
    int32_t material_63 = 0;                 // passive-skill points
    std::array<int32_t, 3> draw_boxes{};     // materials 91, 92, 93
    std::array<bool, 20> countdown_running{};
    bool goal_pack_waiting = false;
    bool check_in_due = false;  // the check-in panel offers a claim (`Check_7::Check_Event_Active`)
    bool rune_ready = false;    // a rune can be crafted or levelled from the wallet
};

struct Lobby_Badges {
    // The main badges' flags.
    bool Bool_RI_Upgrade_0 = false, Bool_RI_Equipment = false, Bool_RI_3_Dungeon = false, Bool_RI_Shop = false,
         Bool_RI_Shop_Green = false, Bool_RI_7_Collection = false, Bool_RI_Artifact = false, Bool_RI_13_Hero = false,
         Bool_RI_Close_Tap = false;
    // Tab badges.
    std::array<bool, 3> Upgrade_Top_Tap{};
    std::array<bool, 5> Upgrade_Tap{};         // ability sub-tabs
    std::array<bool, 4> Upgrade_1_Skill_Tap{};  // sub-tabs of the skill tab
    std::array<bool, 20> Equipment_Tap{};       // by kind
    std::array<bool, 9> Dungeon_Tap{};          // by mode
    std::array<bool, 9> Dungeon_Enter_Dimmed{};  // modes 3-6 with no ticket left
    std::array<bool, 4> Shop_Tap{}, Shop_Tap_Green{};
    std::array<bool, 5> Shop_0_Side_Tap{}, Shop_0_Side_Tap_Green{}, Shop_1_Side_Tap{}, Shop_1_Side_Tap_Green{};
    std::array<bool, 4> Collection_Tap{};
    // Per collection list (0 monster, 1 equipment 1, 2 equipment 2, 3 material), by rarity - 1.
    std::array<std::array<bool, 6>, 4> Collection_Rarity{};
    std::array<bool, 7> Artifact_Tap{};  // by tab: 0 charms ... 5 sword souls, 6 runes
    std::array<bool, 2> Artifact_0_Charm_Tap{};
    std::array<bool, 3> Hero_13_Tap{};  // 0 skins, 1 pets, 2 adventurers
    // The quest button and the quest panel's tabs: 0 daily, 1 quests, then the quests tab's
    // 2 gifts, 3 levels, 4 normal and 5 summon (`quest_rules::Compute_Badges`).
    bool Bool_RI_4_Quest = false;
    std::array<bool, 6> Quest_Tap{};
    // The event button while a check-in claim is due, from its unlock level.
    bool Bool_RI_10_Event = false;
};

// Every badge. The B-coin upgrade's badge compares the B-coins held with its price.
Lobby_Badges Compute_Badges(const GameData& record, const DataBaseScript& rules, const Unlock_Level_Table& levels,
                            const Badge_Inputs& in);
