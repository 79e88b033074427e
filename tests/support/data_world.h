// The test world with the data core in it: the shipped pass phrase, the flag holder, and a
// data core run against a real SQLite store in a temporary directory.
//
//     test_support::DataCoreWorld h;
//     h.start();                      // the data singletons wake and start in the boot scene
//     h.record().gem = 77;
//     h.restart();                    // the engine goes, the store stays: closing and reopening
#pragma once
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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
#include "data/services/reward_ads.h"
#include "data/services/stage_sheet_download.h"
#include "data/services/startup_failure.h"
#include "data/state_main.h"
#include "frontend/sleep/sleep_hooks.h"
#include "frontend/popups/popup_hooks.h"
#include "data/services/item_feed.h"
#include "online/social/Analy_Events.h"
#include "online/social/SocialManager.h"
#include "data/store/encrypted_prefs.h"
#include "data/store/store_settings.h"
#include "platform/engine/object.h"
#include "support/temp_dir.h"
#include "support/world.h"

namespace test_support {

inline std::string pass_phrase() { return StoreSettings::Load().pass_phrase; }

// The persistent flag holder, as the boot scene makes it (once per run).
inline void add_flags(eh::Engine& e) {
    if (State_Main::instance) return;
    auto& o = e.create("State_Main");
    o.add_component<State_Main>();
    e.dont_destroy_on_load(&o);
}

// A world for scene flows: the scenes a flow may go on to are stubs that count their loads,
// each with the persistent flag holder as the boot scene leaves it.
class SceneFlowWorld : public World {
public:
    SceneFlowWorld() { stub_scenes({"Start", "GAME_Lobby", "GAME_M_1", "1_Check_GDPR", "2_Start", "Target", "Back"}, add_flags); }
};

// Every service slot empty: each test starts without another's implementations.
inline void empty_service_slots() {
    PlayerNotices::Clear();
    LobbyHooks::Install(nullptr);
    CloudSaveServices::Install(nullptr);
    DailyShopDraw::Install(nullptr);
    StageSheetDownload::Install(nullptr);
    StartupFailure::Install(nullptr);
    SleepModeHooks::Install(nullptr);
    Item_Feed::Install(nullptr);
    Popup_Hooks::Install(nullptr);
    SocialManager::Install(nullptr);
    Analy_Events::Install(nullptr);
    Reward_Ads::Install(nullptr);
    Sleep_Mode::ON_SleepMode = false;
}

// The records a RecordingStore saw written. The record is written on the store's background
// writer: every look first waits for the writes given so far, so a test sees what it saved.
class SavesSeen {
public:
    size_t size() const { return settled().size(); }
    bool empty() const { return settled().empty(); }
    const GameData& back() const { return settled().back(); }
    const GameData& operator[](size_t i) const { return settled()[i]; }
    void clear() { settled().clear(); }
    void push_back(GameData d) {
        std::lock_guard<std::mutex> l(m_);
        saves_.push_back(std::move(d));
    }

private:
    std::vector<GameData>& settled() const {
        eh::Prefs::WaitForBackgroundWrites();
        return saves_;
    }
    mutable std::mutex m_;
    mutable std::vector<GameData> saves_;
};

// Passes every call to the real store and keeps a copy of each record written, decoded.
// With `refuse_record` set, writes of the record entry fail as a full disk's would; with
// `record_write_ms`, each write of the record takes that long first (a slow disk).
class RecordingStore : public eh::PrefStore {
public:
    explicit RecordingStore(std::unique_ptr<eh::PrefStore> inner) : inner_(std::move(inner)) {}
    SavesSeen saves;
    std::atomic<bool> refuse_record = false;
    std::atomic<int> record_write_ms = 0;
    // The store underneath, read without waiting for the background writer.
    eh::PrefStore& inner() { return *inner_; }

    bool set_int(std::string_view k, int32_t v) override { return inner_->set_int(k, v); }
    bool set_float(std::string_view k, float v) override { return inner_->set_float(k, v); }
    bool set_string(std::string_view k, std::string_view v) override {
        if (k == EncryptedPrefs::EntryName("gameData") && record_write_ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(record_write_ms.load()));
        if (refuse_record && k == EncryptedPrefs::EntryName("gameData")) return false;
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
    bool copy_entry(std::string_view from, std::string_view to) override { return inner_->copy_entry(from, to); }
    bool same_entry(std::string_view a, std::string_view b) const override { return inner_->same_entry(a, b); }
    bool checkpoint_due() const override { return inner_->checkpoint_due(); }
    void checkpoint() override { inner_->checkpoint(); }

private:
    std::unique_ptr<eh::PrefStore> inner_;
};

// A data core run headless on a real store with a scripted device clock.
class DataCoreWorld : public World {
public:
    static constexpr const char* kBoot = "0_Logo";

    eh::test::TempDir dir;
    RecordingStore* recording = nullptr;  // the world's store
    // Extra objects a test wants in every scene it starts.
    std::function<void(eh::Engine&)> extra;
    bool with_countdowns = true;

    DataCoreWorld() {
        auto s = std::make_unique<RecordingStore>(eh::open_sqlite_store(dir.file("prefs.sqlite3")));
        recording = s.get();
        use_store(std::move(s));
        empty_service_slots();
    }
    ~DataCoreWorld() {
        engine.reset();
        EncryptedPrefs::Reset();
        empty_service_slots();
        // The store closes before its directory goes.
        eh::Prefs::install(nullptr);
        store.reset();
    }

    // Starts a run in `scene`: the data singletons wake and start; no frame runs yet.
    void start(const std::string& scene = kBoot) {
        restart_engine();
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
        frames(0);
    }
    void restart(const std::string& scene = kBoot) { start(scene); }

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
    void store_json(const std::string& json) {
        EncryptedPrefs::Init(pass_phrase());
        eh::Prefs::SetString(EncryptedPrefs::EntryName("gameData"), EncryptedPrefs::EncryptText(json));
    }
};

}  // namespace test_support
