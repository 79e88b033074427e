// The shared test world: everything a test of the game runs in, installed on construction
// and taken down on destruction.
//
//     test_support::World w;                 // a store in memory, a scripted device, input,
//     w.device.language = "Korean";          // and a fresh engine on the shipped assets
//     w.engine->load_scene_now("1_Check_GDPR");
//     w.frames(1);
//     w.click("UI Root/Canvas/UI_0_ALL/UI_CHECKIMG_KOREA/Box");
//
// Random draws come from the world's scripted source once `script_random()` is called: a
// draw with nothing queued fails the test, and so do numbers left over at the end. Log lines
// are kept once `capture_log()` is called.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"

namespace test_support {

// Hands out the numbers a test queues, in order, each checked against the range asked for.
class ScriptedRandom final : public eh::RandomSource {
public:
    std::deque<float> floats;
    std::deque<int> ints;  // integer draws and list indices
    int float_draws = 0, int_draws = 0;
    int draws() const { return float_draws + int_draws; }

    float range_float(float lo, float hi) override;
    int range_int(int lo, int hi) override { return next_int(lo, hi - 1LL); }
    int range_inclusive(int lo, int hi) override { return next_int(lo, hi); }
    size_t index(size_t n) override { return static_cast<size_t>(next_int(0, static_cast<long long>(n) - 1)); }

private:
    int next_int(long long lo, long long hi_inclusive);
};

// Keeps every log line written while it lives (the lines still pass the level filter).
class LogCapture {
public:
    struct Line {
        eh::log::Level level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines;
    // Whether a line starts with `start`.
    bool has(std::string_view start) const;
    int count(eh::log::Level level) const;
    void clear() { lines.clear(); }

private:
    eh::log::Sink old_;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    eh::ScriptedDevice device;
    eh::Input input;
    ScriptedRandom random;
    std::unique_ptr<eh::PrefStore> store = eh::make_memory_store();
    std::unique_ptr<eh::Engine> engine = std::make_unique<eh::Engine>();

    // A store of the test's own (a real SQLite file, a recording one) in place of memory.
    void use_store(std::unique_ptr<eh::PrefStore> s);
    // A fresh engine: the objects of the last one are gone, the store and device stay.
    eh::Engine& restart_engine();
    // Assets from `root` until the world goes (the shipped ones otherwise).
    void set_asset_root(const std::string& root);
    // Draws come from `random` from here on.
    void script_random();
    LogCapture& capture_log();

    // Registers scenes that only count how often they were assembled (in `loads`); `each`
    // runs in every one of them. They go with the engine.
    void stub_scenes(std::initializer_list<const char*> names, std::function<void(eh::Engine&)> each = {});
    std::map<std::string, int> loads;

    // Runs frames of `dt` seconds, beginning each input frame as the window does, each one
    // followed by the store's background writes it gave (a real frame outlasts them); 0 frames
    // runs one step of no time (the pending wakes and starts).
    void frames(int n, float dt = 1.0f / 60.0f);

    // An active object by its path of names from a root ("UI Root/Canvas/Panel/Btn_OK");
    // "Name[i]" picks the i-th (from 0) of several children of one name. Null when absent.
    eh::GameObject* find(std::string_view path) const;
    // Taps the widget at `path` in its middle, as a finger would (down one frame, up the next).
    // Fails the test when the path leads nowhere or to no widget.
    void click(std::string_view path);

private:
    std::optional<std::string> old_root_;
    std::optional<LogCapture> log_;
    eh::RandomSource* old_random_ = nullptr;
    bool scripted_ = false;
};

}  // namespace test_support
