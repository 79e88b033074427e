// The enabling and levelling of the collection panel's entries, as operations on the record
// and the purse. Each checks at the call the entry (1..its family's bound, with a table row),
// its state (an enable needs it not collected yet, a level needs it collected and below its
// cap), the needs (none negative, every index they name within the record) and what the
// purse and the record hold now, and changes nothing when a check fails. None saves.
//
//   monster      kills of the entry's monster kind (souls), spent; owns the pet of the
//                entry's number; levels 0..10, each for kills and one material
//   equipment    copies of four items (sword, shield, ring, necklace; or helmet, armor,
//                belt, shoes), spent from the record
//   material     up to five materials, spent; levels 0..its cap, each for the five again,
//                growing with the square of the level
#pragma once

struct GameData;
class DataBaseScript;
class Purse;

namespace collection_actions {

// The families as the panel numbers them (its refresh and effect messages take them).
enum Family : int { Monsters = 1, Equipment_1 = 2, Equipment_2 = 3, Materials = 4 };

bool Enable_Mon(GameData& record, const DataBaseScript& rules, Purse& purse, int entry);
bool Level_Mon(GameData& record, const DataBaseScript& rules, Purse& purse, int entry);
bool Enable_Eq(GameData& record, const DataBaseScript& rules, int entry, bool second);
bool Enable_Mat(GameData& record, const DataBaseScript& rules, Purse& purse, int entry);
bool Level_Mat(GameData& record, const DataBaseScript& rules, Purse& purse, int entry);

// What the rows show and dim by: whether the action would go through now.
bool Can_Enable_Mon(const GameData& record, const DataBaseScript& rules, const Purse& purse, int entry);
bool Can_Level_Mon(const GameData& record, const DataBaseScript& rules, const Purse& purse, int entry);
bool Can_Enable_Eq(const GameData& record, const DataBaseScript& rules, int entry, bool second);
bool Can_Enable_Mat(const GameData& record, const DataBaseScript& rules, const Purse& purse, int entry);
bool Can_Level_Mat(const GameData& record, const DataBaseScript& rules, const Purse& purse, int entry);

// The family's last entry.
int Bound(const DataBaseScript& rules, Family family);

}  // namespace collection_actions
