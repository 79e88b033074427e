/*
 * Works out targets, progress, rewards and badges from a record passed in, keeping no state and
 * changing nothing. Daily, normal and summon quests each pair a constant table with a figure read
 * from the record. The tables are indexed directly by quest number, so the range check must come
 * before any lookup. The completion tests compare position 1 of that data with position 0, and
 * Compute_Badges runs these tests, with the claimed marks where a kind has them, over all the
 * quests and level rewards.
 */
#include "economy/quests/quest_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/game_types.h"
#include "data/record/game_data.h"
#include "data/rules/rules_access.h"

namespace quest_rules {

namespace {

int32_t Clamp64(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                     std::numeric_limits<int32_t>::max()));
}

// A quest level read from the record: an edited negative level counts as 0.
int Level_Of(const std::vector<int32_t>& levels, int q) { return std::max(0, rules::Entry(levels, q)); }

// The text ids of position [4].
constexpr int32_t kDailyTextIds[kDaily + 1] = {15, 492, 492, 949, 963, 77, 341, 806, 470, 479, 682};
// Indexed by quest number like the rows below; entry 0 only fills the place before quest 1.
constexpr int32_t kNormalTextIds[kNormal + 1] = {15, 60, 492, 347, 347, 949, 806, 963, 77, 77};
constexpr int32_t kOutsideTextId = 15;

struct Daily_Row {
    int32_t target, reward;
};
// Quest 1 needs 500 and pays 11. Quest 10 needs 7 claimed dailies and pays 1.
constexpr Daily_Row kDailyRows[kDaily + 1] = {
    {0, 0},  {500, kDailyDrawItems}, {20, kDailyDrawItems}, {10, kDailyDrawItems}, {10, kDailyDrawItems},
    {2, kDailyDrawItems}, {10, kDailyDrawItems}, {10, kDailyDrawItems}, {1, 100}, {1, 100}, {7, 1},
};

struct Normal_Row {
    // 64 bits wide so that per_level times any int level fits before the result is clamped.
    int64_t per_level, base;
    int32_t gems, max_level;
};
// A target is per_level times level plus base: quest 3 asks for 10 at level 0 and 50 * 4 + 10 =
// 210 at level 4. The level limit in entry 0 answers for numbers outside 1..9.
constexpr Normal_Row kNormalRows[kNormal + 1] = {
    {0, 0, 0, 10},          {1200, 300, 50, 10000}, {1000, 100, 50, 10000}, {50, 10, 50, 5000}, {50, 10, 50, 5000},
    {25, 5, 50, 10000},     {50, 10, 50, 10000},    {1, 1, 100, 100},       {1, 1, 100, 100},   {1, 1, 100, 100},
};

// The lifetime counters are doubles and pass through Saturate; the dungeon clears of quests 7 to 9
// are used as stored.
int32_t Normal_Progress(const GameData& r, int q) {
    switch (q) {
        case 1: return Saturate(r.Infor_PlayTime);
        case 2: return Saturate(r.Infor_Kill_Monster);
        case 3: return Saturate(r.Infor_Upgrade_Ability);
        case 4: return Saturate(r.Infor_Upgrade_Equipment);
        case 5: return Saturate(r.Infor_Draw);
        case 6: return Saturate(r.Infor_ViewVideo);
        case 7: return rules::Entry(r.Max_Dungeon_Clear, 0);
        case 8: return rules::Entry(r.Max_Dungeon_Clear, 1);
        case 9: return rules::Entry(r.Max_Dungeon_Clear, 2);
        default: return 0;
    }
}

struct Summon_Row {
    int draw_kind;
    int32_t reward_kind;
};
// The draw kind says whose level is the progress, the reward kind what is paid. Five quests read
// the armour level, so one rise there can complete several at once.
constexpr Summon_Row kSummonRows[kSummon + 1] = {
    {-1, 0},
    {DrawType::Weapon, EqType::Sword},     {DrawType::Armour, EqType::Shield}, {DrawType::Armour, EqType::Helmet},
    {DrawType::Armour, EqType::Armor},     {DrawType::Accessory, EqType::Ring}, {DrawType::Armour, EqType::Belt},
    {DrawType::Armour, EqType::Shoes},     {DrawType::Accessory, EqType::Necklace},
};

bool Is_Daily(int q) { return q >= 1 && q <= kDaily; }
bool Is_Normal(int q) { return q >= 1 && q <= kNormal; }
bool Is_Summon(int q) { return q >= 1 && q <= kSummon; }

}  // namespace

int32_t Saturate(double v) {
    // Tested first because every comparison with NaN is false, and the value would otherwise reach
    // the cast, which is undefined for it.
    if (std::isnan(v)) return 0;
    // The bounds are checked before the cast, since converting a double outside the int range is
    // undefined.
    if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// ---------------------------------------------------------------- daily quests

int Daily_Clear_Count(const GameData& r) {
    int n = 0;
    // Counts claimed marks, not met targets, and quest 10's own mark counts too once it is set.
    for (int i = 1; i < 20; ++i) n += rules::Entry(r.Quest_Daily_End, i) ? 1 : 0;
    return n;
}

Quest_Data Daily(const GameData& r, int q) {
    if (!Is_Daily(q)) return {0, 0, 0, 0, kOutsideTextId};
    const Daily_Row& row = kDailyRows[q];
    int32_t progress = 1;  // quests 8 and 9: the day's gifts, always complete
    if (q <= 7) progress = rules::Entry(r.Quest_Daily_Value, q);
    // With six dailies claimed, quest 10 returns {7, 6, 1, 1, 682}; the seventh claim makes the
    // progress 7 and the flag 0.
    if (q == 10) progress = Daily_Clear_Count(r);
    return {row.target, progress, row.reward, progress < row.target ? 1 : 0, kDailyTextIds[q]};
}

bool Daily_Complete(const GameData& r, int q) {
    // Needed because the data for an outside number has target 0 and progress 0, which the
    // comparison below would take as met.
    if (!Is_Daily(q)) return false;
    const Quest_Data d = Daily(r, q);
    return d[1] >= d[0];
}

// ---------------------------------------------------------------- normal quests

int Normal_Level(const GameData& r, int q) { return Level_Of(r.QuestLv_Normal, q); }
int Normal_Max_Level(int q) { return Is_Normal(q) ? kNormalRows[q].max_level : kNormalRows[0].max_level; }

Quest_Data Normal(const GameData& r, int q, int level) {
    if (!Is_Normal(q)) return {0, 0, 0, 0, kOutsideTextId};
    const Normal_Row& row = kNormalRows[q];
    // A negative level counts as 0, and a target beyond the int range stops at its end. Quest 2 at
    // level 3 gives 1000 * 3 + 100 = 3100.
    const int32_t target = Clamp64(row.per_level * std::max(0, level) + row.base);
    const int32_t progress = Normal_Progress(r, q);
    return {target, progress, row.gems, progress < target ? 1 : 0, kNormalTextIds[q]};
}

Quest_Data Normal(const GameData& r, int q) { return Normal(r, q, Normal_Level(r, q)); }

bool Normal_Complete(const GameData& r, int q) {
    if (!Is_Normal(q)) return false;
    const Quest_Data d = Normal(r, q);
    // At the highest level the data still carries a target, so the level test is what stops
    // further completions.
    return d[1] >= d[0] && Normal_Level(r, q) < Normal_Max_Level(q);
}

// ---------------------------------------------------------------- summon quests

int Summon_Level(const GameData& r, int q) { return Level_Of(r.QuestLv_Sumon, q); }
int Summon_Draw_Kind(int q) { return Is_Summon(q) ? kSummonRows[q].draw_kind : -1; }

Summon_Data Summon(const GameData& r, int q, int level) {
    if (!Is_Summon(q)) return {10, 1, 1, 1};
    // The upper bound keeps 2 * L + 7 well inside an int: one million gives 2,000,007.
    const int L = std::clamp(level, 0, 1'000'000);
    return {L + 1, rules::Entry(r.Draw_Eq_Lv, kSummonRows[q].draw_kind), kSummonRows[q].reward_kind, 2 * L + 7};
}

Summon_Data Summon(const GameData& r, int q) { return Summon(r, q, Summon_Level(r, q)); }

bool Summon_Complete(const GameData& r, int q) {
    if (!Is_Summon(q)) return false;
    const Summon_Data d = Summon(r, q);
    return d[1] >= d[0];
}

// ---------------------------------------------------------------- levels and gifts

Level_Item Level_Reward(int level) {
    // The default for levels no branch below picks, such as 5, 15, 45 or 55. The tens from 50 to
    // 100 and everything above 100 give 95.
    int32_t m = material::Draw_Box_Weapon;
    if (level == 10) m = 92;
    else if (level == 20 || level == 30) m = 93;
    else if (level == 40) m = 94;
    else if (level > 100 || (level >= 50 && level % 10 == 0)) m = 95;
    return {1, m, 1};
}

int Level_Slot(const GameData& r, int level) {
    // Level 105 goes to slot 4 and 110 to slot 9. Rewarded levels up to 100 use slots that are
    // multiples of five, so the two ranges do not share a mark.
    const int slot = level >= 101 && level <= 200 ? level - 101 : level;
    // The sign is tested before the cast, which would turn a negative slot into a huge index.
    return slot >= 0 && static_cast<size_t>(slot) < r.Quest_LV_Quest_End_Level.size() ? slot : -1;
}

bool Level_Claimed(const GameData& r, int level) {
    // Without a slot the answer is false, meaning only that no mark exists; Level_Claimable
    // therefore checks the slot itself.
    const int slot = Level_Slot(r, level);
    return slot >= 0 && rules::Entry(r.Quest_LV_Quest_End_Level, slot);
}

bool Level_Claimable(const GameData& r, int level) {
    // The lower bound shuts out level 0 and negative levels, which can also be multiples of five.
    return level >= kLevelStep && level % kLevelStep == 0 && r.playerLevel >= level && Level_Slot(r, level) >= 0 &&
           !Level_Claimed(r, level);
}

int Gift_Gems(int q) { return q == 1 || q == 2 ? 100 : 0; }

// ---------------------------------------------------------------- badges

Badges Compute_Badges(const GameData& r, int quest_unlock_level) {
    Badges b;
    if (r.playerLevel < quest_unlock_level) return b;
    // Daily_Complete stays true after a claim, so the claimed mark is what puts the badge out.
    // Quests 8 and 9 are always complete and light it until claimed.
    for (int q = 1; q <= kDaily; ++q)
        if (Daily_Complete(r, q) && !rules::Entry(r.Quest_Daily_End, q)) b.main = b.daily_tab = true;
    // Gifts have no condition beyond the unlock level, so each unclaimed one lights the badge.
    for (int q = 1; q <= kGifts; ++q)
        if (!rules::Entry(r.Quest_Gift, q)) b.main = b.quest_tab = b.gifts = true;
    for (int lv = kLevelStep; lv <= kLastRewardLevel; lv += kLevelStep)
        if (Level_Claimable(r, lv)) b.main = b.quest_tab = b.levels = true;
    // Normal quests have no claimed mark; the stored level sets the target and, at its limit, ends
    // the badge.
    for (int q = 1; q <= kNormal; ++q)
        if (Normal_Complete(r, q)) b.main = b.quest_tab = b.normal = true;
    for (int q = 1; q <= kSummon; ++q)
        if (Summon_Complete(r, q)) b.main = b.quest_tab = b.summon = true;
    return b;
}

}  // namespace quest_rules
