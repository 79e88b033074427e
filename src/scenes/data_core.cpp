#include "scenes/data_core.h"

#include "app/startup_status.h"
#include "data/data_manager.h"
#include "data/data_script_order.h"
#include "data/data_singletons.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "platform/engine/object.h"

namespace emberhunt {

void assemble_data_core(eh::Engine& engine) {
    AssembleDataSingletons(engine);
    auto& rules = engine.create("DataBase");
    rules.add_component<DataBaseScript>();
    auto& tables = engine.create("DataTableManager");
    tables.add_component<DataTableManager>();
}

void register_script_order(eh::Engine& engine) {
    RegisterDataScriptOrder(engine);
    add_summary_field("record", [] { return std::string(DataManager::LastLoadOutcome()); });
}

}  // namespace emberhunt
