// The rules object in the test world, over two kinds of tables:
//
// - RulesOnShippedTables: the shipped tables and caps (loaded once per test binary), a
//   fresh record per test, draws scripted on request (`script()`).
// - RulesOnTablesInCode: small tables a test fills row by row, texts that name their id
//   ("L<id>", "N<id>"), the event flags, and every draw scripted.
//
// Rows are built with designated initialisers: t.refEq_sp.add(5, {.S_VALUE = 10}).
#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/data_manager.h"
#include "data/globals/event_main.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "support/world.h"

namespace test_support {

// The shipped tables and caps of the source assets, loaded on first use.
DataTableManager& shipped_tables();
const nlohmann::json& shipped_caps();

class RulesOnShippedTables : public ::testing::Test {
protected:
    void SetUp() override {
        DataTableManager::Instance = &shipped_tables();
        std::string error;
        ASSERT_TRUE(db_.Apply_Caps(shipped_caps(), error)) << error;
        // The save-record owner appears on first use, as in a scene without one.
        ASSERT_NE(DataManager::Instance(), nullptr);
        record() = GameData{};
    }
    void TearDown() override { DataTableManager::Instance = nullptr; }

    // Draws come from `random_` from here on.
    void script() { world_.script_random(); }
    static GameData& record() { return DataManager::Instance()->gameData; }
    static const DataTableManager& tables() { return shipped_tables(); }
    // The language's text of an interface text id and of a name id.
    static std::string lang(int id) { return shipped_tables().GetLanguageData(id); }
    static std::string name(int id) { return shipped_tables().Get_Name_Data(id); }

    World world_;
    DataBaseScript db_;
    ScriptedRandom& random_ = world_.random;
    eh::ScriptedDevice& device_ = world_.device;
};

class RulesOnTablesInCode : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static GameData& rec() { return DataManager::Instance()->gameData; }

    World world_;
    DataTableManager t;
    DataBaseScript db;
    Event_Main events;
    ScriptedRandom& random = world_.random;

private:
    DataTableManager* old_tables_ = nullptr;
};

}  // namespace test_support
