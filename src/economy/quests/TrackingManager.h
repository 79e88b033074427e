// The quest progress counters: every feature that kills, draws, merges, upgrades, crafts,
// clears a stage or takes a free reward reports it here by name, and only these operations
// add to the daily counters (`Quest_Daily_Value`), the quick-quest counters
// (`Fast_Quest_Now_Value`) and the lifetime statistics of the save record. Nothing here
// saves: the counts reach the store with the caller's next save.
//
// The live one is `TrackingManager::instance`, stored when its scene starts (not when it
// wakes), so a caller reaches it from its own start on.
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class TrackingManager : public eh::Component {
public:
    static inline eh::Ref<TrackingManager> instance;

    void start() override { instance = this; }

    // A monster or a boss killed (the lifetime kill count grows by one per call, whatever n).
    void TRK_KILL_ENEMY(int n);
    void TRK_KILL_ENEMY_BOSS(int n);
    // Items drawn by the draw machine, paid or free (1, 11 or 66).
    void TRK_DRAW_EQUIPMENT(int n);
    // Equipment items granted by any road; totems from the totem draw.
    void TRK_GET_EQUIPMENT_ALL(int n);
    void TRK_GET_TB_ALL(int n);
    void TRK_CRAFT_EQUIPMENT(int n);
    void TRK_CRAFT_SKIN(int n);
    void TRK_CRAFT_MATERIAL(int n);
    // A hunting-ground stage boss beaten; a dungeon stage run cleared.
    void TRK_Clear_Hunting_Ground();
    void TRK_Clear_Dungeon();
    // Merges made at once.
    void TRK_MERGE_EQUIPMENT(int n);
    // A free reward button paid.
    void TRK_ADS_VIEW();
    // One ability, stat or skill level bought; one equipment upgrade.
    void TRK_UPGRADE_Ability();
    void TRK_UPGRADE_Equipment();
};
