#include "data/rules/rules_access.h"

#include "data/data_manager.h"
#include "data/record/game_data.h"
#include "data/tables/DataTableManager.h"
#include "platform/core/log.h"

namespace rules {

GameData& Record() {
    if (DataManager* owner = DataManager::Instance()) return owner->gameData;
    // Only outside a running engine is there no owner; the rules then read a blank record.
    static GameData blank;
    static bool told = false;
    if (!told) {
        told = true;
        eh::log::error("rules: no save-record owner; reading a blank record");
    }
    return blank;
}

const DataTableManager& Tables() {
    if (DataTableManager::Instance) return *DataTableManager::Instance;
    static const DataTableManager empty;
    return empty;
}

}  // namespace rules
