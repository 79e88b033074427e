// Shared set-up of the stat-rule tests: a rules object over small tables built in code, a
// fresh record, texts that name their id, the event flags and a scripted random source.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "data/data_manager.h"
#include "data/globals/event_main.h"
#include "data/record/game_data.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/rules_access.h"
#include "data/tables/DataTableManager.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"

namespace stats_test {

// Hands out the values a test queued; a draw with nothing queued fails the test.
class ScriptedRandom final : public eh::RandomSource {
public:
    std::deque<float> floats;
    std::deque<int> ints;
    int float_draws = 0, int_draws = 0;

    float range_float(float lo, float hi) override {
        ++float_draws;
        if (floats.empty()) {
            ADD_FAILURE() << "unscripted float draw in [" << lo << ", " << hi << "]";
            return lo;
        }
        const float v = floats.front();
        floats.pop_front();
        return v;
    }
    int range_int(int lo, int hi) override { return next_int(lo, hi - 1); }
    int range_inclusive(int lo, int hi) override { return next_int(lo, hi); }
    size_t index(size_t n) override { return static_cast<size_t>(next_int(0, static_cast<int>(n) - 1)); }

private:
    int next_int(int lo, int hi) {
        ++int_draws;
        if (ints.empty()) {
            ADD_FAILURE() << "unscripted int draw in [" << lo << ", " << hi << "]";
            return lo;
        }
        const int v = ints.front();
        ints.pop_front();
        EXPECT_GE(v, lo);
        EXPECT_LE(v, hi);
        return v;
    }
};

class StatsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store_ = eh::make_memory_store();
        eh::Prefs::install(store_.get());
        eh::Prefs::SetInt("Language", 0);
        eh::Device::install(&device_);
        // The save-record owner appears on first use, as in a scene without one.
        engine_ = std::make_unique<eh::Engine>();
        ASSERT_NE(DataManager::Instance(), nullptr);
        old_tables_ = DataTableManager::Instance.get();
        DataTableManager::Instance = &t;
        DataBaseScript::instance = &db;
        Event_Main::instance = &events;
        old_random_ = eh::Random::install(&random);
        rec() = GameData{};
        // Texts read "L<id>" and names "N<id>", so a test sees which id a rule used.
        for (int id = 1; id <= 1100; ++id) {
            RefLanguage l;
            l.EN = "L" + std::to_string(id);
            t.refLanguage.add(id, l);
            RefInforText n;
            n.EN = "N" + std::to_string(id);
            t.refInforText.add(id, n);
        }
        // The worn key 1 of every kind a new record wears must have a row.
        t.refWeapon.add(1, RefWeapon{});
        t.refShield.add(1, Ref2Shield{});
        t.refHelmet.add(1, Ref3Helmet{});
        t.refArmor.add(1, Ref4Armor{});
        t.refRing.add(1, Ref5Ring{});
        t.refBelt.add(1, Ref6Belt{});
        t.refShoes.add(1, Ref7Shoes{});
        t.ref9Necklace.add(1, Ref9Necklace{});
        t.refSkin.add(1, RefSkin{});
    }
    void TearDown() override {
        EXPECT_TRUE(random.floats.empty()) << "scripted floats left over";
        EXPECT_TRUE(random.ints.empty()) << "scripted ints left over";
        eh::Random::install(old_random_);
        Event_Main::instance = nullptr;
        DataBaseScript::instance = nullptr;
        DataTableManager::Instance = old_tables_;
        engine_.reset();
        eh::Device::install(nullptr);
        eh::Prefs::install(nullptr);
    }

    static GameData& rec() { return DataManager::Instance()->gameData; }

    DataTableManager t;
    DataBaseScript db;
    Event_Main events;
    ScriptedRandom random;

private:
    std::unique_ptr<eh::PrefStore> store_;
    std::unique_ptr<eh::Engine> engine_;
    eh::ScriptedDevice device_;
    DataTableManager* old_tables_ = nullptr;
    eh::RandomSource* old_random_ = nullptr;
};

}  // namespace stats_test
