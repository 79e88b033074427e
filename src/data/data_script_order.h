// The engine's order of the data singletons, so that they wake and start as start-up needs:
// the flag holder first (it clears the readiness flags), the record owner next (it keys the
// store, then loads the record), the clock before the countdowns (it writes "MONTH" that
// they read), the rules object, then the table manager and the other data singletons.
// Every other component keeps the default order 0 and so runs after the tables are loaded.
#pragma once
#include "platform/engine/engine.h"

namespace data_order {
inline constexpr int kState_Main = -100;
inline constexpr int kDataManager = -90;
inline constexpr int kTime_Manager_Main = -85;
inline constexpr int kDataStreamManager = -80;
inline constexpr int kDataBaseScript = -70;
inline constexpr int kRest = -60;  // DataTableManager, Random_Manager, Event_Main, Global_GameData, GetCountryCode
}  // namespace data_order

void RegisterDataScriptOrder(eh::Engine& engine);
