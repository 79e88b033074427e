// The data core wakes and starts in its fixed order whatever order the scene creates it in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <string_view>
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
        // What really runs, in the order it runs.
        std::vector<std::string> woke, started;
        h.engine->set_life_observer([&](const eh::Component& c, std::string_view phase) {
            (phase == "awake" ? woke : started).push_back(c.type_name());
        });
        h.engine->register_scene(DataCoreWorld::kBoot, [&](eh::Engine& e) {
            for (auto& make : makers) make(e);
        });
        h.engine->load_scene_now(DataCoreWorld::kBoot);
        h.frames(0);
        auto at = [](const std::vector<std::string>& order, const char* name) {
            auto it = std::find(order.begin(), order.end(), name);
            EXPECT_NE(it, order.end()) << name << " never ran";
            return it - order.begin();
        };

        // Wake: the flag holder first (it clears the readiness flags the others raise); the
        // owner keys the store before the countdowns and the rules object raise theirs, and
        // the rules object comes before the tables and the pre-rolled numbers.
        EXPECT_EQ(at(woke, "State_Main"), 0) << "round " << round;
        EXPECT_LT(at(woke, "DataManager"), at(woke, "DataStreamManager")) << "round " << round;
        EXPECT_LT(at(woke, "DataStreamManager"), at(woke, "DataBaseScript")) << "round " << round;
        EXPECT_LT(at(woke, "DataBaseScript"), at(woke, "DataTableManager")) << "round " << round;
        EXPECT_LT(at(woke, "DataBaseScript"), at(woke, "Random_Manager")) << "round " << round;

        // Start: the record is loaded or made first, the clock writes "MONTH", the countdowns
        // read both, and the tables load last of the four.
        EXPECT_LT(at(started, "DataManager"), at(started, "Time_Manager_Main")) << "round " << round;
        EXPECT_LT(at(started, "Time_Manager_Main"), at(started, "DataStreamManager")) << "round " << round;
        EXPECT_LT(at(started, "DataStreamManager"), at(started, "DataTableManager")) << "round " << round;

        // And what the order is for.
        ASSERT_TRUE(State_Main::instance) << "round " << round;
        EXPECT_TRUE(State_Main::instance->ON_DataManager && State_Main::instance->ON_DataStreamManager &&
                    State_Main::instance->ON_DataBase)
            << "round " << round;
        EXPECT_STREQ(DataManager::LastLoadOutcome(), "created") << "round " << round;
        EXPECT_EQ(h.record().Season, 7) << "round " << round;
        ASSERT_TRUE(DataTableManager::Instance) << "round " << round;
        EXPECT_TRUE(DataTableManager::Instance->Loaded()) << "round " << round;
    }
}

}  // namespace
