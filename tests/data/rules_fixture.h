// The rules tests' setting: the shipped tables loaded once, the shipped caps, a fresh save
// record per test, preferences in memory, an English device and a scripted random source.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/data_manager.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"

namespace rules_test {

// Hands out the numbers a test queues, in order; a draw with nothing queued fails the test.
class ScriptedRandom : public eh::RandomSource {
public:
    std::deque<float> floats;
    std::deque<int> ints;  // both integer draws and list indices
    int draws = 0;

    float range_float(float lo, float hi) override {
        ++draws;
        if (floats.empty()) {
            ADD_FAILURE() << "unscripted float draw in [" << lo << ", " << hi << "]";
            return lo;
        }
        const float v = floats.front();
        floats.pop_front();
        EXPECT_TRUE(v >= lo && v <= hi) << v << " outside [" << lo << ", " << hi << "]";
        return v;
    }
    int next_int(long long lo, long long hi_inclusive) {
        ++draws;
        if (ints.empty()) {
            ADD_FAILURE() << "unscripted int draw in [" << lo << ", " << hi_inclusive << "]";
            return static_cast<int>(lo);
        }
        const int v = ints.front();
        ints.pop_front();
        EXPECT_TRUE(v >= lo && v <= hi_inclusive) << v << " outside [" << lo << ", " << hi_inclusive << "]";
        return v;
    }
    int range_int(int lo, int hi) override { return next_int(lo, hi - 1LL); }
    int range_inclusive(int lo, int hi) override { return next_int(lo, hi); }
    size_t index(size_t n) override { return static_cast<size_t>(next_int(0, static_cast<long long>(n) - 1)); }
};

class Rules : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        store_ = eh::make_memory_store().release();
        eh::Prefs::install(store_);
        tables_ = new DataTableManager();
        std::string error;
        const std::string old_root = eh::Assets::root();
        eh::Assets::set_root(EH_SOURCE_ASSET_DIR);
        ASSERT_TRUE(tables_->Apply_Settings(eh::Assets::read_json("scenes/tables.json"), error)) << error;
        ASSERT_TRUE(tables_->Initialize()) << tables_->load_error->message();
        caps_ = new nlohmann::json(eh::Assets::read_json(DataBaseScript::kCapsFile));
        eh::Assets::set_root(old_root);
    }
    static void TearDownTestSuite() {
        delete tables_;
        delete caps_;
        eh::Prefs::install(nullptr);
        delete store_;
    }

    void SetUp() override {
        DataTableManager::Instance = tables_;
        eh::Prefs::DeleteAll();
        eh::Device::install(&device_);
        std::string error;
        ASSERT_TRUE(db_.Apply_Caps(*caps_, error)) << error;
        // The save-record owner appears on first use, as in a scene without one.
        engine_ = std::make_unique<eh::Engine>();
        ASSERT_NE(DataManager::Instance(), nullptr);
        record() = GameData{};
    }
    void TearDown() override {
        engine_.reset();
        eh::Random::install(nullptr);
        eh::Device::install(nullptr);
        DataTableManager::Instance = nullptr;
    }

    // Draws come from `random_` from here on.
    void script() { eh::Random::install(&random_); }
    static GameData& record() { return DataManager::Instance()->gameData; }
    static const DataTableManager& tables() { return *tables_; }
    // The language's text of an interface text id and of a name id.
    static std::string lang(int id) { return tables_->GetLanguageData(id); }
    static std::string name(int id) { return tables_->Get_Name_Data(id); }

    std::unique_ptr<eh::Engine> engine_;
    DataBaseScript db_;
    ScriptedRandom random_;
    eh::ScriptedDevice device_;

    static inline DataTableManager* tables_ = nullptr;
    static inline nlohmann::json* caps_ = nullptr;
    static inline eh::PrefStore* store_ = nullptr;
};

}  // namespace rules_test
