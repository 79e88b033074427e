// The quests' rules as plain functions of the save record: the daily quests (today's
// counters against fixed targets), the normal quests (ladders over lifetime statistics and
// best clears), the summon quests (ladders over the draw machines' levels), the level
// rewards and the two gifts, and the badges of the quest panel. The rules object's quest
// family (`Quest_Data_Daily` ...) reads the live record through these.
//
// Data arrays keep their positions: daily and normal {target, progress, reward, 1 while
// progress is below target, text id}; summon {target, progress, reward kind, reward index};
// level reward {reward kind (1, a material), material index, count}.
#pragma once
#include <array>
#include <cstdint>

struct GameData;

namespace quest_rules {

// How many quests of each kind the game has (the quest panel shows one row for each).
inline constexpr int kDaily = 10, kNormal = 9, kSummon = 8, kGifts = 2;
// Level rewards every fifth level up to this one.
inline constexpr int kLevelStep = 5, kLastRewardLevel = 100;

// The one conversion of the record's double-valued counters to the whole numbers quests
// compare: the whole part, 0 for a value that is not a number, and the int range's ends
// for values beyond them.
int32_t Saturate(double v);

using Quest_Data = std::array<int32_t, 5>;
using Summon_Data = std::array<int32_t, 4>;
using Level_Item = std::array<int32_t, 3>;

// ---- daily quests 1..10 (others: no data, never complete)
Quest_Data Daily(const GameData& r, int q);
bool Daily_Complete(const GameData& r, int q);
// Daily quests claimed today: the set entries 1..19 of `Quest_Daily_End`.
int Daily_Clear_Count(const GameData& r);
// The reward of daily quests 1..7: an 11-item draw of draw kind 1.
inline constexpr int kDailyDrawItems = 11;
// The material daily quest 10 pays.
inline constexpr int kDailyTenMaterial = 73;

// ---- normal quests 1..9 at quest level L (others: no data, never complete)
Quest_Data Normal(const GameData& r, int q, int level);
// At the record's level of the quest.
Quest_Data Normal(const GameData& r, int q);
int Normal_Level(const GameData& r, int q);
int Normal_Max_Level(int q);
bool Normal_Complete(const GameData& r, int q);

// ---- summon quests 1..8 at quest level L (others: {10, 1, 1, 1}, never complete)
Summon_Data Summon(const GameData& r, int q, int level);
Summon_Data Summon(const GameData& r, int q);
int Summon_Level(const GameData& r, int q);
// The draw kind a summon quest reads (-1 outside 1..8).
int Summon_Draw_Kind(int q);
inline constexpr int kSummonMaxLevel = 10;
bool Summon_Complete(const GameData& r, int q);

// ---- level rewards and gifts
Level_Item Level_Reward(int level);
// The entry of `Quest_LV_Quest_End_Level` a level's reward is marked in: levels 101..200
// give level - 101, every other level itself; -1 when that entry lies outside the record's
// array (such a level has no reward to claim).
int Level_Slot(const GameData& r, int level);
bool Level_Claimed(const GameData& r, int level);
// Reached, rewarded (a multiple of five) and not claimed yet.
bool Level_Claimable(const GameData& r, int level);
int Gift_Gems(int q);

// ---- the quest panel's badges
struct Badges {
    bool main = false;        // the quest button
    bool daily_tab = false;   // the daily tab
    bool quest_tab = false;   // the quests tab
    bool gifts = false, levels = false, normal = false, summon = false;  // its four sub-tabs
};
// Nothing lights below the quest button's unlock level.
Badges Compute_Badges(const GameData& r, int quest_unlock_level);

}  // namespace quest_rules
