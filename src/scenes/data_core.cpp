#include "scenes/data_core.h"

#include "data/tables/DataTableManager.h"

namespace emberhunt {

void assemble_data_core(eh::Engine& engine) {
    auto& tables = engine.create("DataTableManager");
    tables.add_component<DataTableManager>();
}

void register_script_order(eh::Engine&) {}

}  // namespace emberhunt
