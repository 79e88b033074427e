// The shipped pictures: loading every one cold (read and rasterised at the default size), and
// a full screen of item cells drawn with the pictures against the same screen drawn with
// placeholders, with the software renderer at 1280 x 720.
//
// The screen: a full-screen panel, six tabs, four buttons and a grid of 12 x 6 item cells of
// 88 x 88, each a frame tinted by rarity, the item's icon, a star mark and on every fifth a
// lock: 300 sprites.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/render/canvas.h"
#include "platform/render/sprite_library.h"
#include "platform/ui/sprite.h"
#include "platform/theme/theme.h"
#include "platform/ui/ui_root.h"
#include "platform/runner/presenter.h"

namespace {

using namespace eh;

void quiet() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    log::set_min_level(log::Level::Error);  // every placeholder name logs once
}

std::vector<std::string> shipped_names() {
    std::vector<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(Assets::path("sprites")))
        if (f.path().extension() == ".svg" || f.path().extension() == ".png") names.push_back(f.path().stem().string());
    return names;
}

void BM_ColdLoadEveryPicture(benchmark::State& state) {
    quiet();
    const std::vector<std::string> names = shipped_names();
    SpriteLibrary& lib = SpriteLibrary::get();
    for (auto _ : state) {
        lib.clear();
        for (const std::string& n : names) benchmark::DoNotOptimize(lib.picture(n).width());
    }
    state.counters["pictures"] = static_cast<double>(names.size());
    lib.clear();
}
BENCHMARK(BM_ColdLoadEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

// The rarity colours of the cells, white to orange.
const Color kRarity[] = {{1, 1, 1, 1}, {0, 1, 0, 1}, {0, 160 / 255.0f, 1, 1}, {1, 0, 0, 1}, {1, 0, 1, 1},
                         {253 / 255.0f, 146 / 255.0f, 71 / 255.0f, 1}};

// The screen; with `suffix` every name is one with no picture, so placeholders draw instead.
void build_screen(Engine& engine, const std::string& suffix) {
    GameObject& ui = engine.create("UI Root");
    ui.add_component<UiRoot>();
    auto sprite = [&](const std::string& name, Vec2 at, Vec2 size, Color c) {
        GameObject& o = engine.create(name, &ui);
        o.transform().set_local_position({at.x, at.y, 0});
        auto* s = o.add_component<Sprite>(name + suffix);
        s->set_size(size);
        s->set_color(c);
    };
    sprite("panel", {0, 0}, {kCanvasWidth, kCanvasHeight}, {0.11f, 0.13f, 0.17f, 1});
    for (int t = 0; t < 6; ++t) sprite(t == 0 ? "BTN_ON" : "BTN_OFF", {-500.0f + t * 140, 320}, {130, 52}, {1, 1, 1, 1});
    for (int b = 0; b < 4; ++b) sprite("button", {-390.0f + b * 260, -320}, {240, 64}, {1, 1, 1, 1});
    for (int i = 0; i < 72; ++i) {
        int col = i % 12, row = i / 12;
        Vec2 at{-550.0f + col * 100, 230.0f - row * 96};
        // Kinds whose icon goes by key (charms and totems share one per rarity).
        const int kinds[] = {1, 2, 3, 4, 5, 6, 7, 9, 11};
        int kind = kinds[i % 9], key = i / 9 * 4 + 1;
        Color rarity = kRarity[(key - 1) / 6 % 6];
        sprite("cell", at, {88, 88}, rarity);
        sprite("e_" + std::to_string(kind) + "_" + std::to_string(key), at, {72, 72}, {1, 1, 1, 1});
        sprite("mark_star", {at.x - 30, at.y - 30}, {22, 22}, rarity);
        if (i % 5 == 0) sprite("mark_lock", {at.x + 30, at.y + 30}, {24, 24}, {1, 1, 1, 1});
    }
}

struct Screen {
    Engine engine;
    Presenter presenter{Presenter::Mode::Offscreen};
    explicit Screen(const std::string& suffix) {
        build_screen(engine, suffix);
        presenter.draw(engine);  // pictures rasterise and upload once, here
    }
};

void BM_ItemGridWithPictures(benchmark::State& state) {
    quiet();
    Screen s("");
    for (auto _ : state) s.presenter.draw(s.engine);
    // EH_BENCH_SCREENSHOT=FILE.png keeps the frame, to look at.
    if (const char* file = std::getenv("EH_BENCH_SCREENSHOT")) s.presenter.save_screenshot(file);
}
BENCHMARK(BM_ItemGridWithPictures)->Unit(benchmark::kMicrosecond);

void BM_ItemGridWithPlaceholders(benchmark::State& state) {
    quiet();
    Screen s("_without_picture");
    for (auto _ : state) s.presenter.draw(s.engine);
}
BENCHMARK(BM_ItemGridWithPlaceholders)->Unit(benchmark::kMicrosecond);

// Both in one run, alternating, so the machine's state is the same for each; the counter
// "overhead_pct" is the goal's figure (at most 20).
void BM_PicturesOverPlaceholders(benchmark::State& state) {
    quiet();
    Screen pictures(""), placeholders("_without_picture");
    using clock = std::chrono::steady_clock;
    double with = 0, without = 0;
    for (auto _ : state) {
        auto t0 = clock::now();
        pictures.presenter.draw(pictures.engine);
        auto t1 = clock::now();
        placeholders.presenter.draw(placeholders.engine);
        auto t2 = clock::now();
        with += std::chrono::duration<double, std::micro>(t1 - t0).count();
        without += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    state.counters["pictures_us"] = with / static_cast<double>(state.iterations());
    state.counters["placeholders_us"] = without / static_cast<double>(state.iterations());
    state.counters["overhead_pct"] = without > 0 ? (with / without - 1) * 100 : 0;
}
BENCHMARK(BM_PicturesOverPlaceholders)->Unit(benchmark::kMicrosecond);

}  // namespace
