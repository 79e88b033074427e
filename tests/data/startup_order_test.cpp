// The data core wakes and starts in its fixed order whatever order the scene creates it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

#include "data/rules/DataBaseScript.h"
#include "data/tables/DataTableManager.h"
#include "support/data_world.h"

namespace {

using test_support::DataCoreWorld;

TEST(StartupOrder, DataSingletonsCreatedInAnyOrderWakeAndStartInTheirOwn) {
    // Each maker adds one data singleton; the flag holder among them.
    std::vector<std::function<void(eh::Engine&)>> makers = {
        [](eh::Engine& e) { e.create("State_Main").add_component<State_Main>(); },
        [](eh::Engine& e) {
            auto& o = e.create("DataManager");
            o.add_component<DataManager>()->ThisScene = DataCoreWorld::kBoot;
            e.dont_destroy_on_load(&o);
        },
        [](eh::Engine& e) { e.create("Time_Manager_Main").add_component<Time_Manager_Main>(); },
        [](eh::Engine& e) { e.create("DataStreamManager").add_component<DataStreamManager>(); },
        [](eh::Engine& e) { e.create("DataBaseScript").add_component<DataBaseScript>(); },
        [](eh::Engine& e) { e.create("DataTableManager").add_component<DataTableManager>(); },
        [](eh::Engine& e) { e.create("Random_Manager").add_component<Random_Manager>(); },
    };
    std::mt19937 rng(11);
    for (int round = 0; round < 6; ++round) {
        std::shuffle(makers.begin(), makers.end(), rng);
        DataCoreWorld h;
        h.device.now.month = 7;
        h.engine = std::make_unique<eh::Engine>();
        RegisterDataScriptOrder(*h.engine);
        h.engine->register_scene(DataCoreWorld::kBoot, [&](eh::Engine& e) {
            for (auto& make : makers) make(e);
        });
        h.engine->load_scene_now(DataCoreWorld::kBoot);

        // Wake: the flag holder first, so the flags the others raise are not cleared again.
        ASSERT_TRUE(State_Main::instance) << "round " << round;
        EXPECT_TRUE(State_Main::instance->ON_DataManager) << "round " << round;
        EXPECT_TRUE(State_Main::instance->ON_DataStreamManager) << "round " << round;
        EXPECT_TRUE(State_Main::instance->ON_DataBase) << "round " << round;
        EXPECT_TRUE(EncryptedPrefs::IsKeyed()) << "round " << round;

        // Start: the record is made before the countdowns read it, the clock writes "MONTH"
        // before the countdowns copy it into the season, and the tables load.
        h.frames(0);
        EXPECT_STREQ(DataManager::LastLoadOutcome(), "created") << "round " << round;
        EXPECT_EQ(eh::Prefs::GetInt("MONTH"), 7) << "round " << round;
        EXPECT_EQ(h.record().Season, 7) << "round " << round;
        ASSERT_TRUE(DataTableManager::Instance) << "round " << round;
        EXPECT_TRUE(DataTableManager::Instance->Loaded()) << "round " << round;
    }
}

}  // namespace
