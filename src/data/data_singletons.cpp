/*
 * Makes the long-lived data objects that are not there yet, in the order flag holder, record
 * owner, shared core, and marks each one to outlive the scene. Each has its own check, so a later
 * scene's call passes over what already exists and adds just a fresh Data_Chanage.
 */
#include "data/data_singletons.h"

#include "data/clock/data_stream_manager.h"
#include "data/clock/time_manager_main.h"
#include "data/data_manager.h"
#include "data/globals/auto_backup.h"
#include "data/globals/data_chanage.h"
#include "data/globals/event_main.h"
#include "data/globals/get_country_code.h"
#include "data/globals/global_gamedata.h"
#include "data/random_manager.h"
#include "data/state_main.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"

void AssembleDataSingletons(eh::Engine& engine) {
    if (!State_Main::instance) {
        auto& flags = engine.create("State_Main");
        flags.add_component<State_Main>();
        engine.dont_destroy_on_load(&flags);
    }
    const eh::Settings settings = eh::Settings::of_scene(engine);
    if (!engine.find_object_of_type<DataManager>()) {
        auto& owner = engine.create("_DataManager");
        auto* manager = owner.add_component<DataManager>();
        const eh::Settings own = settings.section("DataManager");
        manager->ThisScene = own.text("ThisScene");
#if EH_DEV_TOOLS
        manager->TestMode = own.flag("TestMode", false);
#endif
        engine.dont_destroy_on_load(&owner);
    }
    // DataStreamManager alone decides for the whole object: while it lives, none of the seven
    // components below is added again.
    if (!DataStreamManager::instance) {
        auto& core = engine.create("DataCore");
        core.add_component<Time_Manager_Main>();
        core.add_component<DataStreamManager>();
        core.add_component<Random_Manager>();
        core.add_component<Event_Main>();
        core.add_component<Global_GameData>();
        auto* country = core.add_component<GetCountryCode>();
#if EH_DEV_TOOLS
        country->TestMode = settings.section("GetCountryCode").flag("TestMode", false);
#else
        (void)country;
#endif
        core.add_component<AutoBackup>();
        engine.dont_destroy_on_load(&core);
    }
    // Made without a check and not kept across loads, so it goes with its scene and the next one
    // reads its own settings.
    engine.create("Data_Chanage").add_component<Data_Chanage>();
}
