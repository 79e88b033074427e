#include "app/game.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <utility>

#include "app/asset_dir.h"
#include "app/play_runs.h"
#include "app/shipped_files.h"
#include "app/startup_status.h"
#include "battle/monsters/monster_roster.h"
#include "data/data_manager.h"
#include "data/record/record_json.h"
#include "data/store/encrypted_prefs.h"
#include "data/store/store_settings.h"
#include "data/services/startup_failure.h"
#include "data/tables/DataTableManager.h"
#include "online/online_services.h"
#include "online/online_hosts.h"
#include "platform/core/log.h"
#include "platform/net/web_request.h"
#include "platform/services/service_replies.h"
#include "platform/audio/audio.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/random/random.h"
#include "platform/settings/settings.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "platform/runner/presenter.h"
#include "platform/store/prefs.h"
#include "scenes/data_core.h"
#include "scenes/scene_list.h"

namespace emberhunt {

namespace {

// In a window the game does not just vanish when it cannot run: it shows why until the
// player closes the window.
void show_error_screen(eh::Engine& engine, eh::Presenter& presenter, const std::string& title,
                       const std::string& message) {
    engine.register_scene("Error", [title, message](eh::Engine& e) {
        auto& root = e.create("UI Root");
        root.add_component<eh::UiRoot>();
        auto& o = e.create("Message", &root);  // widgets under a root are placed from the canvas centre
        std::string text = message;
        if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        auto* label = o.add_component<eh::Label>("[FF6060]" + title + "[-]\n\n" + text + ".");
        label->set_size({1100, 500});
        label->set_wrap(true);
        label->set_align(eh::HAlign::Center);
    });
    engine.load_scene_now("Error");
    while (presenter.frame(engine)) {
    }
}

// A start-up failure of the game ends this run with its message.
class StartupFailureToRun : public StartupFailure {
public:
    void Stop_Start_Up(const std::string& message) override { report_startup_failure(message); }
};

// The game data the run needs before anything is written: the folders of the assets, the
// store's settings, every table (loaded once here with the boot scene's table settings) and
// the monster roster, which must cover every monster the tables name. A failure is
// reported through the start-up failure handler.
void check_game_data(const std::string& assets_dir) {
    for (const char* folder : {"scenes", "tables", "settings", "ui"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(std::filesystem::path(assets_dir) / folder, ec)) {
            report_startup_failure("the assets folder " + assets_dir + " has no " + folder +
                                   " folder: the game's data is missing");
            return;
        }
    }
    StoreSettings::Load();
    if (startup_failed()) return;
    if (!check_shipped_files() || startup_failed()) return;
    DataTableManager probe;
    if (!probe.Apply_Scene_Settings(eh::Settings::file(std::string("scenes/") + kBootScene + ".json"))) return;
    probe.Down_By_Server = false;  // only the bundled tables are checked here
    if (!probe.Initialize()) return;
    const Monster_Roster roster = Monster_Roster::Read_Shipped();
    if (!startup_failed()) roster.Check_At_Start_Up(probe);
}

// What the player is told when the store cannot be used.
std::string store_problem(const eh::StoreError& e, const std::string& data_dir) {
    using Kind = eh::StoreError::Kind;
    switch (e.kind()) {
        case Kind::InUse:
            return "the data folder " + data_dir + " is in use by another copy of the game: close it, or pass another --data-dir";
        case Kind::ReadOnly:
            return "the saved game in " + data_dir + " cannot be written (its file is read-only): the game does not run without saving";
        case Kind::NotOurs:
            return std::string(e.what()) + ": it is left as it is; move it away, or pass another --data-dir";
        case Kind::Open: break;
    }
    return e.what();
}

// A record double as a whole number for the summary: truncated, saturating at the ends of
// the 64-bit range, NaN as 0 (an edited record may hold any of them).
long long summary_whole(double v) {
    if (std::isnan(v)) return 0;
    if (v >= 9.2e18) return std::numeric_limits<long long>::max();
    if (v <= -9.2e18) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

// How far the hunting ground got, as the store holds it (what a save that failed never wrote
// is not told): chapter, stage, lifetime kills and gold (whole).
void add_hunting_ground_summary() {
    auto from_store = [](auto read) {
        return [read] {
            if (!eh::Prefs::store() || !EncryptedPrefs::IsKeyed() || !EncryptedPrefs::HasKey("gameData"))
                return std::string("none");
            auto stored = EncryptedPrefs::GetClass<GameData>("gameData");
            return stored ? std::to_string(read(*stored.value)) : std::string("none");
        };
    };
    add_summary_field("chapter", from_store([](const GameData& r) { return r.Now_Lobby_Chapter; }));
    add_summary_field("stage", from_store([](const GameData& r) { return r.Now_Lobby_Stage; }));
    add_summary_field("kills", from_store([](const GameData& r) { return summary_whole(r.Infor_Kill_Monster); }));
    add_summary_field("gold", from_store([](const GameData& r) { return summary_whole(r.gold); }));
}

// The run itself: the boot scene's data core first, then the scene asked for, then frames
// until the budget or the player ends it. Returns the exit code.
int play(eh::Engine& engine, eh::Presenter& presenter, const Options& options, const std::string& scene) {
    using Mode = eh::Presenter::Mode;
    engine.load_scene_now(kBootScene);
    long frames = 0;
    bool open = true;
    if (options.play) {
        if (!startup_failed()) presenter.frame(engine);
        const int code = startup_failed() ? 3 : play_runs(engine, presenter, options);
        if (startup_failed()) {
            std::fprintf(stderr, "emberhunt: %s\n", startup_error().c_str());
            return 3;
        }
        return code;
    }
    if (!startup_failed()) {
        open = presenter.frame(engine);
        ++frames;
        if (!startup_failed() && scene != kBootScene) engine.load_scene_now(scene);
    }
    std::string last_scene = engine.active_scene();
    const bool windowed = presenter.mode() == Mode::Window;
    const long budget = options.frames >= 1 ? options.frames : windowed ? -1 : 3600;
    if (presenter.fell_back())
        std::printf("emberhunt: no display could be opened: playing headless for %ld frames\n", budget);
    // Offscreen runs exist for their last frame: only that one is drawn.
    const bool draw_every_frame = presenter.mode() != Mode::Offscreen;
    while (open && (budget < 0 || frames < budget) && !eh::Device::get().quit_requested() && !startup_failed()) {
        open = presenter.frame(engine, 1.0f / 60.0f, draw_every_frame || frames + 1 >= budget);
        ++frames;
        if (engine.active_scene() != last_scene) {
            last_scene = engine.active_scene();
            // A run without a window tells where it has got to.
            if (options.verbose || !windowed) std::printf("frame %ld: scene %s\n", frames, last_scene.c_str());
        }
    }
    if (startup_failed()) {
        std::fprintf(stderr, "emberhunt: %s\n", startup_error().c_str());
        if (windowed) show_error_screen(engine, presenter, "The game data could not be loaded.", startup_error());
        return 3;
    }
    // The game quits before the summary, so what it tells is what the quit saved.
    engine.app_quit();
    std::printf("emberhunt: frames=%ld scene=%s%s\n", frames, engine.active_scene().c_str(), summary_fields().c_str());
    if (!options.screenshot.empty() && !presenter.save_screenshot(options.screenshot)) {
        std::fprintf(stderr, "emberhunt: could not write the screenshot %s\n", options.screenshot.c_str());
        return 2;
    }
    return 0;
}

}  // namespace

int run_game(const Options& options) {
    const AssetLookup assets = find_assets({options.assets_dir, executable_dir(), EH_INSTALLED_ASSETS_FROM_BIN,
#ifdef EH_SOURCE_ASSET_DIR
                                            EH_SOURCE_ASSET_DIR
#endif
    });
    if (assets.dir.empty()) {
        std::string looked;
        for (const std::string& dir : assets.looked) looked += (looked.empty() ? "" : ", ") + dir;
        if (!options.assets_dir.empty()) {
            std::error_code ec;
            const bool exists = std::filesystem::exists(options.assets_dir, ec);
            std::fprintf(stderr, "emberhunt: --assets %s %s\n", options.assets_dir.c_str(),
                         exists ? "is not a folder" : "names no folder: it does not exist");
            return 2;
        }
        std::fprintf(stderr, "emberhunt: no assets folder found (looked in %s): pass --assets DIR\n", looked.c_str());
        return 3;
    }
    eh::Assets::set_root(assets.dir);
    if (options.verbose) std::printf("emberhunt: assets in %s\n", assets.dir.c_str());

    std::string data_dir = options.data_dir;
    if (data_dir.empty()) {
        if (std::getenv("EH_NO_USER_DATA")) {
            std::fprintf(stderr, "emberhunt: this run must not use the per-user data directory: pass --data-dir\n");
            return 2;
        }
        data_dir = eh::user_data_dir("Emberhunt", "Emberhunt");
        if (data_dir.empty()) {
            std::fprintf(stderr, "emberhunt: no per-user data directory: pass --data-dir\n");
            return 2;
        }
    }
    if (!options.verbose) eh::log::set_min_level(eh::log::Level::Warning);

    int code = 0;
    // The store and the device outlive the engine, whose objects may use them to the end.
    std::unique_ptr<eh::PrefStore> store;
    std::unique_ptr<eh::DeviceFacilities> device;
    {
        // The online screens' server, when the command line names one (else the settings').
        Online_Hosts::Set_Server(options.server);
        // Every online service of the run (the stage sheet over the web, the game services with
        // the saved-game slot's folder, the analytics file, the reward dispatch), put back when
        // the run ends. Their replies come on the main loop, beside the web requests.
        Online_Services online(Online_Services::Desktop{data_dir, options.cloud_dir});
        eh::Engine engine;
        engine.add_frame_hook([] {
            eh::WebRequests::poll();
            eh::ServiceReplies::poll();
        });
        // A table that fails to load, or any other start-up failure the game reports, stops
        // the game with its message.
        auto previous_handler = DataTableManager::Set_Failure_Handler(
            [](const TableLoadError& e) { report_startup_failure(e.message()); });
        StartupFailureToRun to_run;
        StartupFailure* previous_failure_handler = StartupFailure::Install(&to_run);
        add_summary_field("record", [] { return std::string(DataManager::LastLoadOutcome()); });
        add_hunting_ground_summary();
        // So does a shipped setting that is missing, mistyped or out of range.
        auto previous_settings_handler =
            eh::Settings::set_failure_handler([](const eh::SettingError& e) { StartupFailure::Report(e.message()); });
        register_script_order(engine);
        register_scenes(engine);
        std::string scene = options.scene.empty() ? kBootScene : options.scene;
        if (!engine.has_scene(scene)) {
            std::fprintf(stderr, "emberhunt: unknown scene '%s'\n", scene.c_str());
            code = 2;
        } else {
            using Mode = eh::Presenter::Mode;
            Mode mode = !options.screenshot.empty() ? Mode::Offscreen : options.headless ? Mode::Headless : Mode::Window;
            eh::Presenter presenter(mode);
            const bool windowed = presenter.mode() == Mode::Window;
            // A run without a window is heard by nobody: it opens no sound device (and so
            // prints nothing about one), while the music and sounds still keep their state.
            if (!windowed) eh::Audio::get().install(std::make_unique<eh::HeadlessAudioDevice>());
            // Its fixed clock waits for the web: each frame comes once the requests open
            // before it have their answers (at most a second), so a headless start shows what
            // the servers sent.
            if (!windowed) engine.add_frame_hook([] { eh::WebRequests::settle(1.0f); });
            presenter.set_screenshot_key_path(data_dir + "/screenshot.png");
            // Until the game data is known to load, nothing is written: not the data folder,
            // not the store.
            check_game_data(assets.dir);
            std::string store_error;
            if (!startup_failed()) {
                std::error_code ec;
                std::filesystem::create_directories(data_dir, ec);
                if (ec) store_error = "cannot create data directory " + data_dir + ": " + ec.message();
            }
            if (!startup_failed() && store_error.empty()) {
                // A store that cannot be written stops the game here: a game that saves
                // nothing would lose everything the player does.
                try {
                    store = eh::open_sqlite_store(data_dir + "/prefs.sqlite3");
                } catch (const eh::StoreError& e) {
                    store_error = store_problem(e, data_dir);
                }
            }
            if (!store_error.empty()) {
                std::fprintf(stderr, "emberhunt: %s\n", store_error.c_str());
                code = 2;
                if (windowed) show_error_screen(engine, presenter, "The game cannot save.", store_error);
            } else if (startup_failed()) {
                std::fprintf(stderr, "emberhunt: %s\n", startup_error().c_str());
                code = 3;
                if (windowed) show_error_screen(engine, presenter, "The game data could not be loaded.", startup_error());
            } else {
                device = eh::make_desktop_device(data_dir, options.language, options.country);
                eh::Device::install(device.get());
                eh::Prefs::install(store.get());
                eh::Random::seed(options.seed ? *options.seed
                                              : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
                code = play(engine, presenter, options, scene);
            }
        }
        StartupFailure::Install(previous_failure_handler);
        DataTableManager::Set_Failure_Handler(previous_handler);
        eh::Settings::set_failure_handler(previous_settings_handler);
    }
    eh::WebRequests::shutdown();
    eh::ServiceReplies::clear();
    eh::Device::install(nullptr);
    eh::Prefs::install(nullptr);
    return code;
}

}  // namespace emberhunt
