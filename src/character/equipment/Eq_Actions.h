// The six actions of the equipment screens of the worn kinds, as operations on the record:
// upgrade an item with copies of itself, merge copies into the next item, re-roll both
// option slots, lock or unlock them, and wear the item. Each checks everything at the call
// (the item is owned, its key within the kind, the copies held now, the level cap, the
// lock) and does nothing when a check fails; none saves.
#pragma once

struct GameData;
class DataBaseScript;

namespace eq_actions {

// How a merge is counted. The sword and shield screens count the sets merged less the one
// that unlocked the next item and raise no new-item mark; the detail panel of the other
// kinds counts every set and marks the kind's new item.
enum class Merge_Count { Less_Unlock, Every_Set };

// Copies an upgrade takes, the size of a merge set and the price of a re-roll.
int Upgrade_Cost(const DataBaseScript& rules, int kind, int index, const GameData& record);
inline constexpr int kRerollCost = 5;

// Upgrade: 4 x level + 4 copies, level + 1; at the levels that open option slot 1 (5) and
// slot 2 (15) the slot is rolled. False (no change) when not owned, at the level cap or
// short of copies.
bool Upgrade(GameData& record, const DataBaseScript& rules, int kind, int index);

struct Merge_Result {
    bool merged = false;
    int counted = 0;  // what the quest counters take
};
// Merges every full set of copies into the next item: the first merged copy only unlocks
// it when not owned. Refused at the kind's last item and when short of a set.
Merge_Result Merge(GameData& record, const DataBaseScript& rules, int kind, int index, Merge_Count count);

// Re-rolls both slots for 5 copies (the sword's slot 2 never repeats slot 1's key).
// Refused below slot 2's level, while locked, when not owned or short of copies.
bool Reroll(GameData& record, const DataBaseScript& rules, int kind, int index);

// Wears the item; refused when not owned.
bool Equip(GameData& record, const DataBaseScript& rules, int kind, int index);
// Locks (or unlocks) its option slots against re-rolls; refused when not owned.
bool Lock(GameData& record, const DataBaseScript& rules, int kind, int index, bool locked);

// What an equipment screen's buttons do to the record, one set a way of levelling: the worn
// kinds share `kWorn`; kinds that level differently (Tb, runes, sword souls) supply their own.
struct Action_Set {
    bool (*upgrade)(GameData&, const DataBaseScript&, int kind, int index) = nullptr;
    Merge_Result (*merge)(GameData&, const DataBaseScript&, int kind, int index, Merge_Count count) = nullptr;
    bool (*reroll)(GameData&, const DataBaseScript&, int kind, int index) = nullptr;
    bool (*equip)(GameData&, const DataBaseScript&, int kind, int index) = nullptr;
    bool (*lock)(GameData&, const DataBaseScript&, int kind, int index, bool locked) = nullptr;
};
extern const Action_Set kWorn;

// Whether `index` is an item of a kind with such a screen (1..its last key, within the
// record's arrays).
bool Is_Item(const GameData& record, const DataBaseScript& rules, int kind, int index);

}  // namespace eq_actions
