#include "scenes/data_core.h"

#include "battle/battle_script_order.h"
#include "character/character_rules.h"
#include "economy/economy_rules.h"
#include "economy/mine/MineManager.h"
#include "data/data_script_order.h"
#include "lobby/lobby_script_order.h"
#include "data/data_singletons.h"
#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "platform/engine/object.h"
#include "scenes/developer_overlay.h"

namespace emberhunt {

void assemble_data_core(eh::Engine& engine) {
    AssembleDataSingletons(engine);
    // The rules object's families that the character build and the economy define.
    Install_Character_Rules();
    Install_Economy_Rules();
    auto& rules = engine.create("DataBase");
    rules.add_component<DataBaseScript>();
    auto& tables = engine.create("DataTableManager");
    tables.add_component<DataTableManager>();
    // The gem mine works while the game runs, whichever scene stands.
    if (!MineManager::instance) {
        auto& mine = engine.create("MineManager");
        mine.add_component<MineManager>();
        engine.dont_destroy_on_load(&mine);
    }
    // A debug build's developer tools, when the boot scene's settings ask for them.
    assemble_developer_overlay(engine);
}

void register_script_order(eh::Engine& engine) {
    RegisterDataScriptOrder(engine);
    Register_Battle_Script_Order(engine);
    RegisterLobbyScriptOrder(engine);
}

}  // namespace emberhunt
