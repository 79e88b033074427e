// The purchases of the skill and potion panel, as operations on the record and the purse:
// an orb of skill 1-3 or potion 0-3 (three materials and gold, by the orb and the rarity), the
// advance to the next rarity once all five orbs are set (gold; the orbs are cleared), and a
// level of skill 1-3 (skill stones, material 62). Each checks at the call the skill or
// potion, the orb (1-5, not yet set), the rarity cap (5) and the level cap (100), and the
// purse now; when a check fails it changes nothing. None saves.
#pragma once
#include <array>
#include <vector>

struct GameData;
class DataBaseScript;
class Purse;

namespace skill_upgrade {

enum class Kind { Skill, Potion };
inline constexpr int kOrbs = 5;

// Skills 1-3 and potions 0-3 are the panel's.
bool Is_Served(Kind kind, int index);
// The orb flags (entries 1-5) of a served skill or potion; null otherwise.
const std::vector<bool>* Orbs(const GameData& record, Kind kind, int index);
std::vector<bool>* Orbs(GameData& record, Kind kind, int index);
// The rarity the costs and texts read: at least 1.
int Rarity(const GameData& record, Kind kind, int index);
bool Orb_Set(const GameData& record, Kind kind, int index, int orb);
int Orbs_Set(const GameData& record, Kind kind, int index);

// The cost of an orb at the rarity now: [material, material, material, counts x3, gold].
std::array<int, 7> Orb_Cost(const GameData& record, const DataBaseScript& rules, Kind kind, int index, int orb);
bool Can_Pay_Orb(const std::array<int, 7>& cost, const Purse& purse);
// One orb: the three materials and the gold paid, the orb set, the orb level (skills'
// `Skill_Lv_Stone`, potions' `Potion_Lv`) one up. True when bought.
bool Buy_Orb(GameData& record, const DataBaseScript& rules, Purse& purse, Kind kind, int index, int orb);

// The advance: all five orbs set and the rarity below 5.
bool Can_Advance(const GameData& record, const DataBaseScript& rules, Kind kind, int index);
int Advance_Price(const GameData& record, const DataBaseScript& rules, Kind kind, int index);
// Pays the advance's gold, clears the five orbs and raises the rarity. True when done.
bool Advance(GameData& record, const DataBaseScript& rules, Purse& purse, Kind kind, int index);

// A skill level for skill stones: below the level cap, the price held.
double Level_Price(const GameData& record, const DataBaseScript& rules, int skill);
bool Level_Open(const GameData& record, const DataBaseScript& rules, int skill);
bool Buy_Level(GameData& record, const DataBaseScript& rules, Purse& purse, int skill);

}  // namespace skill_upgrade
