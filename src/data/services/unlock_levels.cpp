/*
 * Fills a table of unlock levels from settings and answers lookups in it. Read_Unlock_Levels goes
 * through the fields one by one, and what the table already holds serves as the default;
 * Read_Shipped_Unlock_Levels runs it on a fresh table. The lookups answer 0 for an index out of
 * range, which leaves the feature open.
 */
#include "data/services/unlock_levels.h"

#include <string>

#include "platform/settings/settings.h"

namespace {
constexpr int64_t kMaxLevel = 10000;
}

int32_t Unlock_Level_Table::At(const std::vector<int32_t>& levels, int i) {
    return i >= 0 && static_cast<size_t>(i) < levels.size() ? levels[static_cast<size_t>(i)] : 0;
}

int32_t Unlock_Level_Table::Bottom_Button(int button) const {
    // Entry 0 is filler that lets the button number serve directly as the index.
    const int32_t levels[] = {0,           BTN_1_UPGRADE,  BTN_2_EQUIPMENT, BTN_3_DUNGEON,        BTN_4_QUEST,
                              BTN_5_SHOP,  BTN_6_OPTION,   BTN_7_COLLECTION, BTN_8_HUNTING_GROUND, BTN_9_ARTIFACT,
                              BTN_10_EVENT, BTN_11_INFOR,  BTN_12_BAG,      BTN_13_HERO,          BTN_14_POTION,
                              BTN_15_CRAFT};
    return button >= 1 && button <= 15 ? levels[button] : 0;
}

void Read_Unlock_Levels(const eh::Settings& s, Unlock_Level_Table& out) {
    auto one = [&](const char* key, int32_t& v) { v = s.whole(key, v, 0, kMaxLevel); };
    auto list = [&](const char* key, std::vector<int32_t>& v) {
        if (!s.has(key)) return;
        const nlohmann::json& j = s.raw(key);
        // Read into a spare list so that one bad entry leaves the target whole: [0, 5, 10001]
        // stops at the third entry and v keeps its old levels, not a half-read 0, 5.
        std::vector<int32_t> read;
        bool good = j.is_array();
        for (size_t i = 0; good && i < j.size(); ++i) {
            // The range is checked in 64 bits before the entry is narrowed to 32; a number written
            // as 5.0 is not an integer here and is refused.
            good = j[i].is_number_integer() && j[i].get<int64_t>() >= 0 && j[i].get<int64_t>() <= kMaxLevel;
            if (good) read.push_back(j[i].get<int32_t>());
        }
        if (!good) {
            s.fail(key, "must be a list of levels from 0 to " + std::to_string(kMaxLevel));
            return;
        }
        v = std::move(read);
    };
// The field name doubles as the settings key, so renaming a field also changes the key looked up.
#define EH_UNLOCK_ONE(name) one(#name, out.name);
#define EH_UNLOCK_LIST(name) list(#name, out.name);
    EH_UNLOCK_ONE(BTN_1_UPGRADE)
    EH_UNLOCK_LIST(BTN_1_UPGRADE_TAP)
    EH_UNLOCK_LIST(BTN_1_0_UPGRADE_TAP)
    EH_UNLOCK_ONE(BTN_2_EQUIPMENT)
    EH_UNLOCK_ONE(BTN_3_DUNGEON)
    EH_UNLOCK_LIST(BTN_3_DUNGEON_TAP)
    EH_UNLOCK_ONE(BTN_4_QUEST)
    EH_UNLOCK_ONE(BTN_5_SHOP)
    EH_UNLOCK_LIST(BTN_5_SHOP_TAP)
    EH_UNLOCK_ONE(BTN_6_OPTION)
    EH_UNLOCK_ONE(BTN_7_COLLECTION)
    EH_UNLOCK_ONE(BTN_8_HUNTING_GROUND)
    EH_UNLOCK_ONE(BTN_9_ARTIFACT)
    EH_UNLOCK_LIST(BTN_9_ARTIFACT_TAP)
    EH_UNLOCK_ONE(BTN_10_EVENT)
    EH_UNLOCK_ONE(BTN_11_INFOR)
    EH_UNLOCK_ONE(BTN_12_BAG)
    EH_UNLOCK_ONE(BTN_13_HERO)
    EH_UNLOCK_ONE(BTN_14_POTION)
    EH_UNLOCK_ONE(BTN_15_CRAFT)
    EH_UNLOCK_LIST(BTN_Skill_Use)
    EH_UNLOCK_ONE(LV_REVIEW)
    EH_UNLOCK_ONE(LV_BTN_AUTO_BOSS_LOCK)
    EH_UNLOCK_ONE(LV_BTN_AUTO_BOSS)
    EH_UNLOCK_ONE(LV_BTN_SLEEPMODE)
    EH_UNLOCK_ONE(BTN_BREAK)
    EH_UNLOCK_ONE(LV_BTN_RESTART)
    EH_UNLOCK_ONE(LV_BTN_10X_PLAY)
#undef EH_UNLOCK_ONE
#undef EH_UNLOCK_LIST
}

Unlock_Level_Table Read_Shipped_Unlock_Levels() {
    Unlock_Level_Table t;
    Read_Unlock_Levels(eh::Settings::file(kUnlockLevelsFile), t);
    return t;
}
