/*
 * Gives the data scripts their places in the engine's script order, using the data_order
 * constants. It has to run before the engine relies on that order.
 */
#include "data/data_script_order.h"

#include "data/clock/data_stream_manager.h"
#include "data/clock/time_manager_main.h"
#include "data/data_manager.h"
#include "data/globals/data_chanage.h"
#include "data/globals/event_main.h"
#include "data/globals/get_country_code.h"
#include "data/globals/global_gamedata.h"
#include "data/random_manager.h"
#include "data/rules/DataBaseScript.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"

void RegisterDataScriptOrder(eh::Engine& engine) {
    // DataManager sets its flag on State_Main's instance as it wakes and skips this when there is
    // none, so the relative place of these two matters.
    engine.set_script_order<State_Main>(data_order::kState_Main);
    engine.set_script_order<DataManager>(data_order::kDataManager);
    engine.set_script_order<Time_Manager_Main>(data_order::kTime_Manager_Main);
    engine.set_script_order<DataStreamManager>(data_order::kDataStreamManager);
    engine.set_script_order<DataBaseScript>(data_order::kDataBaseScript);
    // The last six share one value, so nothing here settles their order among themselves; a script
    // that needs another of them ready wants its own constant.
    engine.set_script_order<DataTableManager>(data_order::kRest);
    engine.set_script_order<Random_Manager>(data_order::kRest);
    engine.set_script_order<Event_Main>(data_order::kRest);
    engine.set_script_order<Global_GameData>(data_order::kRest);
    engine.set_script_order<GetCountryCode>(data_order::kRest);
    engine.set_script_order<Data_Chanage>(data_order::kRest);
}
