// A data core run headless against a real SQLite store in a temporary directory, with a
// scripted device clock. `Restart()` ends the run (the engine goes, the store stays) and
// starts the next, as closing and reopening the app would.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/clock/data_stream_manager.h"
#include "data/clock/time_manager_main.h"
#include "data/data_manager.h"
#include "data/data_script_order.h"
#include "data/globals/data_chanage.h"
#include "data/globals/event_main.h"
#include "data/globals/global_gamedata.h"
#include "data/random_manager.h"
#include "data/record/record_json.h"
#include "data/services/cloud_save_services.h"
#include "data/services/daily_shop_draw.h"
#include "data/services/lobby_hooks.h"
#include "data/services/player_notices.h"
#include "data/state_main.h"
#include "data/store/encrypted_prefs.h"
#include "data/store/store_settings.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/store/prefs.h"
#include "platform/temp_dir.h"

namespace test_support {

// Passes every call to the real store and keeps a copy of each record written, decoded.
class RecordingStore : public eh::PrefStore {
public:
    explicit RecordingStore(std::unique_ptr<eh::PrefStore> inner) : inner_(std::move(inner)) {}
    std::vector<GameData> saves;

    bool set_int(std::string_view k, int32_t v) override { return inner_->set_int(k, v); }
    bool set_float(std::string_view k, float v) override { return inner_->set_float(k, v); }
    bool set_string(std::string_view k, std::string_view v) override {
        const bool stored = inner_->set_string(k, v);
        if (k == EncryptedPrefs::EntryName("gameData")) {
            auto d = EncryptedPrefs::GetClass_String<GameData>("gameData", v);
            saves.push_back(d ? *d.value : GameData{});
        }
        return stored;
    }
    int32_t get_int(std::string_view k, int32_t f) const override { return inner_->get_int(k, f); }
    float get_float(std::string_view k, float f) const override { return inner_->get_float(k, f); }
    std::string get_string(std::string_view k, std::string_view f) const override { return inner_->get_string(k, f); }
    bool has_key(std::string_view k) const override { return inner_->has_key(k); }
    void delete_key(std::string_view k) override { inner_->delete_key(k); }
    void delete_all() override { inner_->delete_all(); }

private:
    std::unique_ptr<eh::PrefStore> inner_;
};

class DataCoreHarness {
public:
    static constexpr const char* kBoot = "0_Logo";

    eh::test::TempDir dir;
    eh::ScriptedDevice device;
    std::unique_ptr<RecordingStore> store;
    std::unique_ptr<eh::Engine> engine;
    // Extra objects a test wants in every scene it starts.
    std::function<void(eh::Engine&)> extra;
    bool with_countdowns = true;

    DataCoreHarness() {
        store = std::make_unique<RecordingStore>(eh::open_sqlite_store(dir.file("prefs.sqlite3")));
        eh::Prefs::install(store.get());
        eh::Device::install(&device);
        PlayerNotices::Clear();
        LobbyHooks::Install(nullptr);
        CloudSaveServices::Install(nullptr);
        DailyShopDraw::Install(nullptr);
    }
    ~DataCoreHarness() {
        engine.reset();
        eh::Device::install(nullptr);
        eh::Prefs::install(nullptr);
        EncryptedPrefs::Reset();
        PlayerNotices::Clear();
        LobbyHooks::Install(nullptr);
        CloudSaveServices::Install(nullptr);
        DailyShopDraw::Install(nullptr);
    }

    // Starts a run in `scene`: the data singletons wake and start; no frame runs yet.
    void Start(const std::string& scene = kBoot) {
        engine.reset();
        engine = std::make_unique<eh::Engine>();
        RegisterDataScriptOrder(*engine);
        engine->register_scene(scene, [this](eh::Engine& e) {
            e.create("State_Main").add_component<State_Main>();
            auto& owner = e.create("DataManager");
            owner.add_component<DataManager>()->ThisScene = kBoot;
            e.dont_destroy_on_load(&owner);
            if (with_countdowns) {
                e.create("Time_Manager_Main").add_component<Time_Manager_Main>();
                e.create("DataStreamManager").add_component<DataStreamManager>();
            }
            e.create("Random_Manager").add_component<Random_Manager>();
            e.create("Event_Main").add_component<Event_Main>();
            if (extra) extra(e);
        });
        engine->load_scene_now(scene);
        Frames(0);
    }
    void Restart(const std::string& scene = kBoot) { Start(scene); }

    // Runs frames of `dt` seconds (0 frames runs the pending starts only via one zero step).
    void Frames(int n, float dt = 1.0f / 60.0f) {
        if (n == 0) {
            engine->step(0.0f);
            return;
        }
        for (int i = 0; i < n; ++i) engine->step(dt);
    }

    DataManager& owner() { return *DataManager::Instance(); }
    GameData& record() { return owner().gameData; }
    DataStreamManager& countdowns() { return *DataStreamManager::instance; }

    std::string stored_text() { return eh::Prefs::GetString(EncryptedPrefs::EntryName("gameData")); }
    GameData stored_record() {
        auto d = EncryptedPrefs::GetClass<GameData>("gameData");
        EXPECT_TRUE(d) << d.detail;
        return d ? *d.value : GameData{};
    }
    // Stores JSON text as the record, encrypted as the game would.
    void StoreJson(const std::string& json) {
        EncryptedPrefs::Init(StoreSettings::Load().pass_phrase);
        eh::Prefs::SetString(EncryptedPrefs::EntryName("gameData"), EncryptedPrefs::EncryptText(json));
    }
};

}  // namespace test_support
