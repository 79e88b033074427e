// The hero level at which every lobby feature opens: each bottom button, the tabs of the
// upgrade, dungeon, shop and artifact panels, the battle skill buttons and a few single
// buttons. A feature is open when the hero's level is at least its level; 0 is open from
// the start.
//
// The levels are shipped data (assets/settings/unlock_levels.json, read with
// `Read_Unlock_Levels`). The lobby's `Unlock_Lv_Manager` holds them and installs itself in
// the `Unlock_Levels` slot; whatever reads them below the lobby (the battle's skill and
// potion buttons, quests, the check-in) asks the slot, which a scene without a lobby can
// fill from the same file. The empty slot answers the defaults below.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "data/services/service.h"

namespace eh {
class Settings;
}

struct Unlock_Level_Table {
    int32_t BTN_1_UPGRADE = 0;
    std::vector<int32_t> BTN_1_UPGRADE_TAP = std::vector<int32_t>(4);
    std::vector<int32_t> BTN_1_0_UPGRADE_TAP = std::vector<int32_t>(5);
    int32_t BTN_2_EQUIPMENT = 1;
    int32_t BTN_3_DUNGEON = 1;
    std::vector<int32_t> BTN_3_DUNGEON_TAP = std::vector<int32_t>(20);
    int32_t BTN_4_QUEST = 1;
    int32_t BTN_5_SHOP = 1;
    std::vector<int32_t> BTN_5_SHOP_TAP = std::vector<int32_t>(4);
    int32_t BTN_6_OPTION = 0;
    int32_t BTN_7_COLLECTION = 0;
    int32_t BTN_8_HUNTING_GROUND = 0;
    int32_t BTN_9_ARTIFACT = 0;
    std::vector<int32_t> BTN_9_ARTIFACT_TAP = std::vector<int32_t>(5);
    int32_t BTN_10_EVENT = 0;
    int32_t BTN_11_INFOR = 0;
    int32_t BTN_12_BAG = 0;
    int32_t BTN_13_HERO = 0;
    int32_t BTN_14_POTION = 0;
    int32_t BTN_15_CRAFT = 0;
    std::vector<int32_t> BTN_Skill_Use = std::vector<int32_t>(4);
    int32_t LV_REVIEW = 25;
    int32_t LV_BTN_AUTO_BOSS_LOCK = 10;
    int32_t LV_BTN_AUTO_BOSS = 15;
    int32_t LV_BTN_SLEEPMODE = 30;
    int32_t BTN_BREAK = 6;
    int32_t LV_BTN_RESTART = 5;
    int32_t LV_BTN_10X_PLAY = 5;

    // The level of bottom button 1..15 (`BTN_1_UPGRADE` .. `BTN_15_CRAFT`); 0 for any other.
    int32_t Bottom_Button(int button) const;
    // An entry of a list of levels; 0 (open) for an index the list lacks.
    static int32_t At(const std::vector<int32_t>& levels, int i);
};

// The levels present in `s` (keys named as the fields; a list replaces the whole list).
// A level outside 0..10000 or a list that is not a list of such levels is a setting error
// and keeps the default.
void Read_Unlock_Levels(const eh::Settings& s, Unlock_Level_Table& out);

// The shipped file of the levels.
inline constexpr const char* kUnlockLevelsFile = "settings/unlock_levels.json";

class Unlock_Levels : public Service<Unlock_Levels> {
public:
    static constexpr const char* kServiceName = "unlock levels";
    virtual const Unlock_Level_Table& Levels() {
        Skipped("Levels");
        static const Unlock_Level_Table defaults;
        return defaults;
    }
};

// The shipped levels (the defaults where the file or a key is missing or bad, with the
// setting error of the bad one). A scene without a lobby fills the slot from this.
Unlock_Level_Table Read_Shipped_Unlock_Levels();
