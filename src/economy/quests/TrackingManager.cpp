/*
 * Feeds game events into the counters that quests and statistics read. Each operation fetches the
 * live record and adds to the daily array, the quick-quest array, a lifetime total or several of
 * these. Without a data manager the event is dropped. No screen is refreshed from here, so whoever
 * reports an event also has to start the redraw that shows it.
 */
#include "economy/quests/TrackingManager.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "data/data_manager.h"
#include "data/record/game_data.h"

namespace {

GameData* Record() {
    DataManager* owner = DataManager::Instance();
    return owner ? &owner->gameData : nullptr;
}

// Adds to entry i of a counter array; a counter stops at the largest int rather than wrapping.
void Add(std::vector<int32_t>& counters, int i, int n) {
    // An index the array lacks is ignored rather than added, so a short or empty array loses the
    // count but is never written out of bounds.
    if (i < 0 || static_cast<size_t>(i) >= counters.size()) return;
    // Summed in 64 bits so that the limits can be tested before narrowing: 2147483640 + 11 is
    // stored as 2147483647.
    const int64_t sum = static_cast<int64_t>(counters[static_cast<size_t>(i)]) + n;
    counters[static_cast<size_t>(i)] = static_cast<int32_t>(
        sum > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
        : sum < std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::min()
                                                    : sum);
}

// The element of each counter family that an operation feeds.
namespace daily {
// These positions are part of the saved data, so changing one would make a quest read another
// quest's count.
constexpr int Kill = 1, Boss = 2, Draw = 3, Hunting_Ground = 4, Dungeon = 5, Merge = 6, Ads = 7;
}
namespace quick {
// The numbers equal the quest types 1 to 4 that fast_quest::Progress uses as its index. They
// differ from the daily ones: free rewards are 7 there and 4 here.
constexpr int Kill = 1, Boss = 2, Draw = 3, Ads = 4;
}

}  // namespace

void TrackingManager::TRK_KILL_ENEMY(int n) {
    if (GameData* r = Record()) {
        Add(r->Quest_Daily_Value, daily::Kill, n);
        Add(r->Fast_Quest_Now_Value, quick::Kill, n);
        r->Infor_Kill_Monster += 1;
    }
}

// A boss feeds the boss counters only, so it does not advance the ordinary kill quests unless the
// caller reports it there too.
void TrackingManager::TRK_KILL_ENEMY_BOSS(int n) {
    if (GameData* r = Record()) {
        Add(r->Quest_Daily_Value, daily::Boss, n);
        Add(r->Fast_Quest_Now_Value, quick::Boss, n);
        r->Infor_Kill_Monster += 1;
    }
}

// Counts items, not presses: a draw of 11 adds 11 to all three. Equipment received has its own
// total and is reported separately.
void TrackingManager::TRK_DRAW_EQUIPMENT(int n) {
    if (GameData* r = Record()) {
        Add(r->Quest_Daily_Value, daily::Draw, n);
        Add(r->Fast_Quest_Now_Value, quick::Draw, n);
        r->Infor_Draw += n;
    }
}

void TrackingManager::TRK_GET_EQUIPMENT_ALL(int n) {
    if (GameData* r = Record()) r->Infor_Get_Eq_all += n;
}
void TrackingManager::TRK_GET_TB_ALL(int n) {
    if (GameData* r = Record()) r->Infor_Get_Tb_all += n;
}
void TrackingManager::TRK_CRAFT_EQUIPMENT(int n) {
    if (GameData* r = Record()) r->Infor_Craft_Eq += n;
}
void TrackingManager::TRK_CRAFT_SKIN(int n) {
    if (GameData* r = Record()) r->Infor_Craft_Skin += n;
}
void TrackingManager::TRK_CRAFT_MATERIAL(int n) {
    if (GameData* r = Record()) r->Infor_Craft_Material += n;
}

// Only the daily counter moves for stages and dungeons; the quick quest for dungeons reads the
// record's best clears instead.
void TrackingManager::TRK_Clear_Hunting_Ground() {
    if (GameData* r = Record()) Add(r->Quest_Daily_Value, daily::Hunting_Ground, 1);
}
void TrackingManager::TRK_Clear_Dungeon() {
    if (GameData* r = Record()) Add(r->Quest_Daily_Value, daily::Dungeon, 1);
}

void TrackingManager::TRK_MERGE_EQUIPMENT(int n) {
    if (GameData* r = Record()) {
        Add(r->Quest_Daily_Value, daily::Merge, n);
        r->Infor_Merge_Equipment += n;
    }
}

void TrackingManager::TRK_ADS_VIEW() {
    if (GameData* r = Record()) {
        Add(r->Quest_Daily_Value, daily::Ads, 1);
        Add(r->Fast_Quest_Now_Value, quick::Ads, 1);
    }
}

// Only the lifetime total grows, since the quick quest for abilities reads the ability levels
// themselves.
void TrackingManager::TRK_UPGRADE_Ability() {
    if (GameData* r = Record()) r->Infor_Upgrade_Ability += 1;
}
void TrackingManager::TRK_UPGRADE_Equipment() {
    if (GameData* r = Record()) r->Infor_Upgrade_Equipment += 1;
}
